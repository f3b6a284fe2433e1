#pragma once
// One change of the player's progress (balances, item counts, insect levels and skills,
// achievement tiers) that reaches the database whole or not at all. The in-memory tables
// change only once the transaction has committed, so what a screen shows is what is stored.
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
    // The keyValue row `key` changes by `delta` from its value when commit runs, clamped to the
    // int range instead of wrapping.
    ProgressWrite& addInt(const std::string& key, long long delta);
    // Column "gotNum" or "lvSkill1".."lvSkill4" of every insect row with the id becomes `value`;
    // any other column makes the whole write fail.
    ProgressWrite& setInsectValue(int insectId, const std::string& column, int value);
    // Any other statement of the write, each '?' bound in order to a text value. `what` names it
    // in the failure line; `applied` runs once the transaction has committed.
    ProgressWrite& statement(std::string what, std::string sql, std::vector<std::string> params,
                             std::function<void()> applied = {});

    // Runs every statement in one transaction. True: all landed and memory now matches.
    // False: nothing landed, memory is unchanged, and one log line names the failed value and
    // SQLite's error. A write with nothing in it succeeds.
    bool commit();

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
    std::map<std::string, int> m_pendingKeys;
    bool m_valid = true;
    std::string m_invalidWhat;
};
