/*
 * Moves recorded integer settings from the database into the settings store, and drops the record
 * only after the store's file is flushed. applyAtStart filters the table and hands the rest to
 * writeOut, which a fresh commit uses too. A stop between flush and delete only makes the next
 * start write the same values again.
 */
#include "PendingSettings.h"

#include "SQLiteDB.h"
#include "SettingsKeys.h"
#include "TableLoad.h"
#include "engine/Log.h"

namespace PendingSettings {

namespace {

bool isIntegerSetting(const std::string& key) {
    for (const engine::UserDefault::KnownKey& known : SettingsKeys::knownKeys()) {
        if (known.type != engine::UserDefault::ValueType::Integer) continue;
        // A prefix entry needs at least one more character after it; the bare prefix is not a key.
        if (known.prefix ? key.compare(0, known.name.size(), known.name) == 0 && key.size() > known.name.size()
                         : key == known.name)
            return true;
    }
    return false;
}

void clearRecord(const std::map<std::string, int>& values) {
    SQLiteDB* db = SQLiteDB::sharedSQLiteDB();
    bool cleared = db->BeginTransaction();
    // The value is matched too, so a record that by now holds another value for the key survives.
    // After the first failure the remaining deletes are skipped.
    for (const auto& [key, value] : values)
        cleared = cleared && db->ExcuteNonQuery("delete from pendingSettings where key=? and value=?",
                                                {key, std::to_string(value)});
    cleared = cleared && db->CommitTransaction();
    // A record left behind holds the values just written: the next start writes them again.
    if (!cleared) {
        engine::logWarning("settings written, but their record in the database stays: %s", db->GetLastErrorMsg().c_str());
        db->RollbackTransaction();
    }
}

}  // namespace

bool writeOut(const std::map<std::string, int>& values) {
    // This also keeps values.begin() in the error path below valid.
    if (values.empty()) return true;
    engine::UserDefault* store = SettingsKeys::store();
    for (const auto& [key, value] : values) store->setIntegerForKey(key, value);
    // The record keeps the values for the next start. A failed write is logged by the store;
    // a store that may not write at all was told once, at start, and is told here again.
    if (!store->flush()) {
        if (!store->canWrite())
            engine::logError("progress could not be saved: setting %s: %s cannot be written", values.begin()->first.c_str(),
                             store->getFilePath().c_str());
        return false;
    }
    clearRecord(values);
    return true;
}

void applyAtStart() {
    SQLiteDB* db = SQLiteDB::sharedSQLiteDB();
    if (!db->isOpen()) return;
    SQLiteResult* rows = db->FetchRows("select key, value from pendingSettings");
    std::map<std::string, int> values;
    for (const SQLiteRow* row : *rows) {
        if (!row) continue;
        std::string key = TableLoad::readText(*row, "key");
        const SQLiteField* value = TableLoad::column(*row, "value");
        // SQLite keeps text in an INTEGER column when it cannot convert it, so the kind of each
        // value is checked as well.
        if (!isIntegerSetting(key) || !value || value->kind != SQLiteFieldKindInteger) {
            engine::logWarning("recorded setting \"%s\" is not one the game keeps: dropped", key.c_str());
            db->ExcuteNonQuery("delete from pendingSettings where key=?", {key});
            continue;
        }
        values[key] = value->intValue();
    }
    SQLiteDB::FreeResult(rows);
    if (values.empty()) return;
    engine::logWarning("settings: %zu values stored with the last progress were not in settings.json yet: applied",
                       values.size());
    // The result needs no handling: after a failure the records stay for the next start.
    writeOut(values);
}

}  // namespace PendingSettings
