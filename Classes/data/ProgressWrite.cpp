/*
 * Collects changes to saved progress as steps and runs them in one transaction, so either all of
 * them land or none does. The other methods only queue work and return the object for chaining;
 * commit is what touches the database. Once the transaction is stored, it runs the steps'
 * callbacks to bring memory in line, then writes the settings through PendingSettings.
 */
#include "ProgressWrite.h"

#include "PendingSettings.h"
#include "SQLiteDB.h"
#include "SceneManager.h"
#include "StopAfterCommit.h"
#include "engine/Log.h"

namespace {

bool isInsectProgressColumn(const std::string& column) {
    return column == "gotNum" || column == "lvSkill1" || column == "lvSkill2" || column == "lvSkill3" ||
           column == "lvSkill4";
}

// Memory takes what the transaction stored, for a key it holds.
void keepStored(const std::string& key) {
    // Read back rather than computed, because the sum made by addInt exists only in the database.
    std::string stored = SQLiteDB::sharedSQLiteDB()->FetchOneText("select value from keyValue where key=?", {key});
    SceneManager::getInstance()->keepKeyValue(key, stored);
}

}  // namespace

ProgressWrite& ProgressWrite::setInt(const std::string& key, int value) {
    // The key is bound, never formatted into the statement.
    m_steps.push_back({key, "update keyValue set value=? where key=?", {std::to_string(value), key}, [key] { keepStored(key); }});
    return *this;
}

ProgressWrite& ProgressWrite::addInt(const std::string& key, long long delta) {
    // The stored text read as a leading number (0 when none), as the game reads it; the sum
    // clamps to the int range. Two adds to one key in one write both land.
    const char* sql =
        "update keyValue set value=cast(max(-2147483648, min(2147483647, "
        "max(-2147483648, min(2147483647, cast(value as integer))) + cast(? as integer))) as text) where key=?";
    // Both the stored number and the sum are clamped: 2147483000 plus 1000 is kept as 2147483647,
    // and a stored 99999999999 minus 1 becomes 2147483646.
    m_steps.push_back({key, sql, {std::to_string(delta), key}, [key] { keepStored(key); }});
    return *this;
}

ProgressWrite& ProgressWrite::setInsectValue(int insectId, const std::string& column, int value) {
    std::string what = "insect " + std::to_string(insectId) + " " + column;
    if (!isInsectProgressColumn(column)) {
        // A chained call cannot report an error, so the whole write is marked invalid and commit
        // refuses it before opening a transaction.
        m_valid = false;
        m_invalidWhat = what;
        return *this;
    }
    // Only the fixed column names above reach the statement text.
    std::string sql = "update insectInfo set " + column + "=? where insectId=?";
    m_steps.push_back({what, sql, {std::to_string(value), std::to_string(insectId)}, [insectId, column, value] {
                           SceneManager::getInstance()->keepInsectValue(insectId, column, value);
                       }});
    return *this;
}

ProgressWrite& ProgressWrite::statement(std::string what, std::string sql, std::vector<std::string> params,
                                        std::function<void()> applied) {
    m_steps.push_back({std::move(what), std::move(sql), std::move(params), std::move(applied)});
    return *this;
}

ProgressWrite& ProgressWrite::setSetting(const std::string& key, int value) {
    m_settings[key] = value;
    return *this;
}

bool ProgressWrite::commit() {
    m_landed = false;
    // One line names what failed and why; the write then changes nothing.
    auto fail = [](const std::string& what, const std::string& error) {
        engine::logError("progress could not be saved: %s: %s", what.c_str(), error.c_str());
        return false;
    };
    if (!m_valid) return fail(m_invalidWhat, "not a stored value");
    std::vector<Step> steps = m_steps;
    // Creating a table changes no row, so this step must not ask for one. Being in the same
    // transaction, the records exist exactly when the progress change does.
    if (!m_settings.empty()) steps.push_back({"pending settings", PendingSettings::CreateTable, {}, {}, false});
    for (const auto& [key, value] : m_settings)
        steps.push_back({"setting " + key, PendingSettings::Record, {key, std::to_string(value)}, {}, true});
    if (steps.empty()) return m_landed = true;
    SQLiteDB* db = SQLiteDB::sharedSQLiteDB();
    if (!db->BeginTransaction()) return fail(steps.front().what, db->GetLastErrorMsg());
    for (const Step& step : steps) {
        bool ran = db->ExcuteNonQuery(step.sql.c_str(), step.params);
        // An update that matches no row still succeeds in SQL; the change count is what reveals an
        // unknown key or insect.
        if (!ran || (step.needsRow && db->changes() == 0)) {
            std::string error = ran ? "no such row" : db->GetLastErrorMsg();
            db->RollbackTransaction();
            return fail(step.what, error);
        }
    }
    if (!db->CommitTransaction()) {
        std::string error = db->GetLastErrorMsg();
        db->RollbackTransaction();
        return fail(steps.front().what, error);
    }
    // Set before the settings are written: a false result with m_landed true means the database
    // change stands and only the settings file failed.
    m_landed = true;
    // Callbacks wait for the commit, so a rollback never leaves memory ahead of the database.
    for (const Step& step : steps)
        if (step.applied) step.applied();
    if (m_settings.empty()) return true;
    StopAfterCommit::here();
    return PendingSettings::writeOut(m_settings);
}
