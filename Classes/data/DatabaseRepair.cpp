/*
 * Judges a SQLite file in two stages and fills its gaps from a packaged seed. fileDamage looks at
 * the raw bytes and needs no connection, while checkReadable asks SQLite through an open one.
 * attachSeed must succeed before restoreMissing, which finds the seed by its schema name, compares
 * it table by table with main and copies what is absent inside one transaction.
 */
#include "DatabaseRepair.h"

#include <sqlite3.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

constexpr char kHeader[] = "SQLite format 3";  // with its NUL, the first 16 bytes of every database
// SQLite's smallest page is 512 bytes, so a shorter file cannot hold even the first page.
constexpr std::uintmax_t kSmallestDatabase = 512;

// Names come from the seed, never from the player's file, but are quoted all the same.
std::string sqlName(const std::string& name) {
    // A quote inside the name is doubled, so that it cannot end the identifier early.
    std::string out = "\"";
    for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// Every row of a query, each column as text; `error` gets SQLite's message on a failure.
std::vector<std::vector<std::string>> rowsOf(sqlite3* db, const std::string& sql, std::string* error = nullptr) {
    std::vector<std::vector<std::string>> rows;
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    // The OK from prepare lets the loop begin and each ROW lets it go on. A failed prepare skips
    // it with the statement still null, which finalize accepts.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        if ((rc = sqlite3_step(statement)) != SQLITE_ROW) break;
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            // The text pointer lasts only until the next step, so it is copied. A NULL column
            // becomes an empty string and can no longer be told from one.
            const unsigned char* text = sqlite3_column_text(statement, i);
            row.push_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        rows.push_back(std::move(row));
    }
    // Any end but DONE is a failure, even after some rows were read, so callers that care must
    // pass error.
    if (rc != SQLITE_DONE && error) *error = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return rows;
}

bool run(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) engine::logWarning("saved data repair: %s: %s", sql.c_str(), error ? error : sqlite3_errmsg(db));
    sqlite3_free(error);
    return rc == SQLITE_OK;
}

std::vector<std::string> tablesOf(sqlite3* db, const char* schema, std::string* error = nullptr) {
    std::vector<std::string> names;
    for (const auto& row : rowsOf(db, std::string("select name from ") + schema + ".sqlite_master where type='table'", error))
        names.push_back(row[0]);
    return names;
}

bool hasSeed(sqlite3* db) {
    for (const auto& row : rowsOf(db, "PRAGMA database_list"))
        if (row.size() > 1 && row[1] == "seed") return true;
    return false;
}

// Column name and declared type, in the table's order.
std::vector<std::pair<std::string, std::string>> columnsOf(sqlite3* db, const char* schema, const std::string& table) {
    std::vector<std::pair<std::string, std::string>> columns;
    // table_info gives cid, name and type first, hence columns 1 and 2. An unknown table gives no
    // rows and so an empty list.
    for (const auto& row : rowsOf(db, std::string("PRAGMA ") + schema + ".table_info(" + sqlName(table) + ")"))
        columns.emplace_back(row[1], row[2]);
    return columns;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& n : names)
        if (n == name) return true;
    return false;
}

// Counts only the latest insert, update or delete, so it must be read before the next one runs.
int changes(sqlite3* db) { return sqlite3_changes(db); }

// The seed's stored create text carries no schema name, so the table is made in main, with the
// same column order that select * relies on.
bool restoreTable(sqlite3* db, const std::string& table, const std::string& createSql) {
    if (!run(db, createSql) || !run(db, "insert into main." + sqlName(table) + " select * from seed." + sqlName(table)))
        return false;
    engine::logWarning("saved data: table %s was missing: restored from the seed (%d rows)", table.c_str(), changes(db));
    return true;
}

// Columns come before rows, because the inserts name every seed column and would fail on one that
// main still lacks.
bool restoreColumnsAndRows(sqlite3* db, const std::string& table) {
    auto seedColumns = columnsOf(db, "seed", table);
    if (seedColumns.empty()) return true;
    std::vector<std::string> have;
    for (const auto& column : columnsOf(db, "main", table)) have.push_back(column.first);
    const std::string t = sqlName(table);
    // Rows are told apart by the seed's first column (the key or the id).
    const std::string key = sqlName(seedColumns.front().first);
    for (const auto& [name, type] : seedColumns) {
        if (contains(have, name)) continue;
        // The new column starts as null and is then filled by matching keys; a player's row whose
        // key the seed lacks keeps null.
        if (!run(db, "alter table main." + t + " add column " + sqlName(name) + " " + type) ||
            !run(db, "update main." + t + " set " + sqlName(name) + " = (select s." + sqlName(name) + " from seed." + t +
                         " s where s." + key + " = main." + t + "." + key + ")"))
            return false;
        engine::logWarning("saved data: column %s.%s was missing: filled from the seed", table.c_str(), name.c_str());
    }
    std::string columns;
    for (const auto& column : seedColumns) columns += (columns.empty() ? "" : ", ") + sqlName(column.first);
    // Without the null filter, a single null key in main would make "not in" yield null for every
    // absent key, and nothing would be restored.
    const std::string absent = " from seed." + t + " s where s." + key + " not in (select " + key + " from main." + t +
                               " where " + key + " is not null)";
    // A missing row goes back to its place in the seed's order when that place is free.
    if (!run(db, "insert into main." + t + " (rowid, " + columns + ") select s.rowid, " + columns + absent +
                     " and s.rowid not in (select rowid from main." + t + ")"))
        return false;
    int restored = changes(db);
    // Rows still absent here found their rowid taken and get a new one. If the seed holds key 5 at
    // rowid 2 and main uses rowid 2 for key 9, the first insert skips key 5 and this one adds it.
    if (!run(db, "insert into main." + t + " (" + columns + ") select " + columns + absent)) return false;
    restored += changes(db);
    if (restored > 0) engine::logWarning("saved data: %d rows of %s were missing: restored from the seed", restored, table.c_str());
    return true;
}

}  // namespace

std::string DatabaseRepair::fileDamage(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return "it is not a file";
    std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return "its size cannot be read";
    if (size == 0) return "it is empty";
    char header[sizeof kHeader] = {};
    std::ifstream in(path, std::ios::binary);
    in.read(header, sizeof header);
    // A file of 10 bytes fails the read, and one of 300 bytes fails on size even when its header
    // matches.
    if (size < kSmallestDatabase || !in || std::memcmp(header, kHeader, sizeof header) != 0)
        return "it is not a SQLite database";
    return std::string();
}

DatabaseRepair::ReadCheck DatabaseRepair::checkReadable(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA main.quick_check", -1, &statement, nullptr);
    std::vector<std::string> problems;
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        if ((rc = sqlite3_step(statement)) != SQLITE_ROW) break;
        const unsigned char* text = sqlite3_column_text(statement, 0);
        std::string line = text ? reinterpret_cast<const char*>(text) : "";
        // A sound database yields the single row "ok"; any other row describes a problem.
        if (line != "ok") problems.push_back(line);
    }
    std::string error = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    // The low byte of an extended code is its primary code: 267 & 255 is 11, SQLITE_CORRUPT. A
    // busy file matches neither code below and ends as Unreadable, so it is not taken for a
    // damaged one.
    const int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
        return {ReadCheck::Damaged, "it fails SQLite's quick check: " + error};
    if (rc != SQLITE_DONE) return {ReadCheck::Unreadable, error};
    if (!problems.empty()) return {ReadCheck::Damaged, "it fails SQLite's quick check: " + problems.front()};
    return {};
}

std::string DatabaseRepair::moveAside(const std::string& path) {
    std::error_code ec;
    std::string base = path + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string aside = base;
    // The time has whole seconds, so two moves within one second would collide; the endings -1 to
    // -1000 are then tried in turn. A leftover journal also rules a name out, since SQLite would
    // pair it with the moved file.
    for (int attempt = 1; fs::exists(aside, ec) || fs::exists(aside + "-journal", ec); ++attempt) {
        if (attempt > 1000) return std::string();
        aside = base + "-" + std::to_string(attempt);
    }
    fs::rename(path, aside, ec);
    if (ec) return std::string();
    // A journal left by the damaged file belongs to it, never to the fresh copy.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(path + suffix, ignored)) fs::rename(path + suffix, aside + suffix, ignored);
    }
    return aside;
}

bool DatabaseRepair::attachSeed(sqlite3* db, const std::vector<unsigned char>& seed) {
    if (seed.empty() || !run(db, "attach database ':memory:' as seed")) return false;
    // FREEONCLOSE hands this buffer to SQLite, which releases it with sqlite3_free even when
    // deserialize fails. It must therefore come from sqlite3_malloc64, and the failure path below
    // does not free it.
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(seed.size()));
    if (!copy) return false;
    std::memcpy(copy, seed.data(), seed.size());
    int rc = sqlite3_deserialize(db, "seed", copy, sqlite3_int64(seed.size()), sqlite3_int64(seed.size()),
                                 SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
    std::string error;
    // Deserialize takes the bytes without parsing them; listing the tables is the first real read
    // and shows whether they form a database.
    if (rc == SQLITE_OK) tablesOf(db, "seed", &error);
    if (rc != SQLITE_OK || !error.empty()) {
        engine::logWarning("the packaged seed database cannot be read: %s", error.empty() ? sqlite3_errstr(rc) : error.c_str());
        run(db, "detach database seed");
        return false;
    }
    return true;
}

bool DatabaseRepair::restoreMissing(sqlite3* db) {
    if (!hasSeed(db)) return false;
    std::vector<std::string> present = tablesOf(db, "main");
    auto seedTables = rowsOf(db, "select name, sql from seed.sqlite_master where type='table'");
    if (!run(db, "begin")) return false;
    bool ok = true;
    // A table that main lacks is copied whole, while one it has gets only its absent columns and
    // rows. The first failure ends the work, and the rollback also undoes the tables already
    // restored.
    for (const auto& row : seedTables) {
        if (!ok) break;
        ok = contains(present, row[0]) ? restoreColumnsAndRows(db, row[0]) : restoreTable(db, row[0], row[1]);
    }
    if (ok && run(db, "commit")) return true;
    run(db, "rollback");
    engine::logError("saved data: what was missing could not be restored from the seed");
    return false;
}
