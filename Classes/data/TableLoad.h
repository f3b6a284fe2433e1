#pragma once
// Reading a whole table into a fixed number of in-memory slots: columns are found by name,
// and a missing column (or a blob) reads as its zero value.

#include <string>

#include "SQLiteDB.h"
#include "engine/Log.h"

namespace TableLoad {

inline const SQLiteField* column(const SQLiteRow& row, const char* name) {
    auto it = row.find(name);
    return it == row.end() ? nullptr : it->second;
}

inline int readInt(const SQLiteRow& row, const char* name) {
    const SQLiteField* field = column(row, name);
    return field ? field->intValue() : 0;
}

inline double readDouble(const SQLiteRow& row, const char* name) {
    const SQLiteField* field = column(row, name);
    return field ? field->doubleValue() : 0.0;
}

inline std::string readText(const SQLiteRow& row, const char* name) {
    const SQLiteField* field = column(row, name);
    return field ? field->stringValue() : std::string();
}

// Runs the select and hands rows to `fill` from slot 0; rows beyond the capacity are dropped
// with one log line. Slots that no row reaches keep what they held.
template <class Record, class Fill>
void loadTable(const char* sql, Record* table, int capacity, Fill fill) {
    SQLiteResult* rows = SQLiteDB::sharedSQLiteDB()->FetchRows(sql);
    int slot = 0;
    for (SQLiteRow* row : *rows) {
        if (slot >= capacity) break;
        if (row) fill(*row, table[slot]);
        ++slot;
    }
    if (static_cast<int>(rows->size()) > capacity)
        engine::logWarning("%s: %d rows, only the first %d are used", sql, static_cast<int>(rows->size()), capacity);
    SQLiteDB::FreeResult(rows);
}

}  // namespace TableLoad
