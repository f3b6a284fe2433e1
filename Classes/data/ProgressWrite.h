#pragma once
// One change of the player's progress (balances, item counts, insect levels and skills,
// achievement tiers, and the settings that go with them: a win's cleared level and stars, a
// spin's date) that lands whole or not at all. The in-memory tables change only once the
// transaction has committed, so what a screen shows is what is stored.
//
//     bool paid = ProgressWrite().addInt("keldor", -price).addInt("magnet", 1).commit();

#include <functional>
#include <map>
#include <string>
#include <vector>

class ProgressWrite {
public:
    // The keyValue row `key` becomes `value` (kept as text, as the table stores it).
    ProgressWrite& setInt(const std::string& key, int value);
    // The keyValue row `key` changes by `delta` from its stored value, inside the transaction
    // (never from the copy in memory, which may lack the key), clamped to the int range instead
    // of wrapping.
    ProgressWrite& addInt(const std::string& key, long long delta);
    // Column "gotNum" or "lvSkill1".."lvSkill4" of every insect row with the id becomes `value`;
    // any other column makes the whole write fail.
    ProgressWrite& setInsectValue(int insectId, const std::string& column, int value);
    // Any other statement of the write, each '?' bound in order to a text value. `what` names it
    // in the failure line; `applied` runs once the transaction has committed.
    ProgressWrite& statement(std::string what, std::string sql, std::vector<std::string> params,
                             std::function<void()> applied = {});

    // The integer setting `key` becomes `value` with the database change: recorded in the same
    // transaction, then written to the settings file (PendingSettings.h).
    ProgressWrite& setSetting(const std::string& key, int value);

    // Runs every statement in one transaction, then writes the settings. True: all landed and
    // memory now matches. False: one log line names what failed; either nothing landed and memory
    // is unchanged, or (landed() true) the database change and memory did but the settings file
    // could not be written, and the settings wait in the database for the next start.
    // A write with nothing in it succeeds.
    bool commit();
    // Whether the database part of the last commit landed.
    bool landed() const { return m_landed; }

private:
    struct Step {
        std::string what;
        std::string sql;
        std::vector<std::string> params;
        std::function<void()> applied;
        // An update that changes no row failed to store its value.
        bool needsRow = true;
    };
    std::vector<Step> m_steps;
    std::map<std::string, int> m_settings;
    bool m_landed = false;
    bool m_valid = true;
    std::string m_invalidWhat;
};
