#include "ProgressWrite.h"

#include <climits>

#include "SQLiteDB.h"
#include "SceneManager.h"
#include "engine/Log.h"

namespace {

int clampToInt(long long value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

long long saturatingAdd(long long a, long long b) {
    long long sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? LLONG_MAX : LLONG_MIN;
    return sum;
}

bool isInsectProgressColumn(const std::string& column) {
    return column == "gotNum" || column == "lvSkill1" || column == "lvSkill2" || column == "lvSkill3" ||
           column == "lvSkill4";
}

}  // namespace

ProgressWrite& ProgressWrite::setInt(const std::string& key, int value) {
    std::string text = std::to_string(value);
    m_pendingKeys[key] = value;
    // The key is bound, never formatted into the statement.
    m_steps.push_back({key, "update keyValue set value=? where key=?", {text, key},
                       [key, text] { SceneManager::getInstance()->keepKeyValue(key, text); }});
    return *this;
}

ProgressWrite& ProgressWrite::addInt(const std::string& key, long long delta) {
    // An earlier step of this write on the same key counts: two adds to one balance both land.
    auto pending = m_pendingKeys.find(key);
    long long current = pending != m_pendingKeys.end() ? pending->second : SceneManager::getInstance()->getIntValue(key);
    return setInt(key, clampToInt(saturatingAdd(current, delta)));
}

ProgressWrite& ProgressWrite::setInsectValue(int insectId, const std::string& column, int value) {
    std::string what = "insect " + std::to_string(insectId) + " " + column;
    if (!isInsectProgressColumn(column)) {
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

bool ProgressWrite::commit() {
    // One line names what failed and why; the write then changes nothing.
    auto fail = [](const std::string& what, const std::string& error) {
        engine::logError("progress could not be saved: %s: %s", what.c_str(), error.c_str());
        return false;
    };
    if (!m_valid) return fail(m_invalidWhat, "not a stored value");
    if (m_steps.empty()) return true;
    SQLiteDB* db = SQLiteDB::sharedSQLiteDB();
    if (!db->BeginTransaction()) return fail(m_steps.front().what, db->GetLastErrorMsg());
    for (const Step& step : m_steps) {
        bool ran = db->ExcuteNonQuery(step.sql.c_str(), step.params);
        if (!ran || (step.needsRow && db->changes() == 0)) {
            std::string error = ran ? "no such row" : db->GetLastErrorMsg();
            db->RollbackTransaction();
            return fail(step.what, error);
        }
    }
    if (!db->CommitTransaction()) {
        std::string error = db->GetLastErrorMsg();
        db->RollbackTransaction();
        return fail(m_steps.front().what, error);
    }
    for (const Step& step : m_steps)
        if (step.applied) step.applied();
    return true;
}
