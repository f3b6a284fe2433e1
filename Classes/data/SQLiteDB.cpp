/*
 * Opens the player's writable SQLite file and runs the game's statements on that single
 * connection. Open picks the file: it copies the packaged seed when there is none, swaps a damaged
 * file for the seed, then sets full sync, attaches the seed and fills in what is missing. Queries
 * are prepared by ExcuteQuery, or by prepareBound when they carry values, then stepped and
 * finalized by the fetch and non-query methods. Open has to succeed first; without a connection
 * the fetches give empty or zero values and the other statements report failure.
 */
#include "SQLiteDB.h"

#include <sqlite3.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "DatabaseRepair.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

// The copy includes the terminating zero and is made with new[], which is why the SQLiteField
// destructor frees it with delete[].
char* copyText(const char* text) {
    size_t length = std::strlen(text);
    char* copy = new char[length + 1];
    std::memcpy(copy, text, length + 1);
    return copy;
}

// Writes the bytes to a fresh temporary file next to `target`, syncs it to the disk and then
// links it to the target name. Linking fails when the target exists, so a copy made
// meanwhile is never replaced, and a crash mid-copy never leaves a half database. Where the
// file system has no hard links, a rename does the same while the target is still absent.
bool writeNewFile(const std::string& target, const std::vector<unsigned char>& bytes) {
    // The temporary sits in the target's own directory because a hard link or rename works only
    // within one file system.
    std::string temporary = target + ".seed-tmp";
    FILE* file = std::fopen(temporary.c_str(), "wb+");
    if (!file) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fflush hands the stdio buffer to the system before fsync forces it to the disk. The calls
    // stand left of `written` so that they, and the fclose after them, run even when an earlier
    // step failed.
    written = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0 && written;
    written = std::fclose(file) == 0 && written;
    std::error_code ec;
    std::error_code ignored;
    if (written) {
        std::filesystem::create_hard_link(temporary, target, ec);
        // When the target exists, ec keeps the link error and the function returns false. Only a
        // failure with no target there is taken as missing link support and retried as a rename.
        if (ec && !std::filesystem::exists(target, ignored)) {
            ec.clear();
            std::filesystem::rename(temporary, target, ec);
        }
    }
    // After a link the data lives on under the target name and only its second name goes; after a
    // rename there is nothing left to remove, so that error is ignored.
    std::filesystem::remove(temporary, ignored);
    return written && !ec;
}

}  // namespace

SQLiteField::SQLiteField(int64_t v) : kind(SQLiteFieldKindInteger) { value.i = v; }
SQLiteField::SQLiteField(double v) : kind(SQLiteFieldKindReal) { value.d = v; }
// Null text becomes an empty string, so a field of the text kind owns an allocated buffer in every
// case and stringValue can read it unchecked.
SQLiteField::SQLiteField(const char* text) : kind(SQLiteFieldKindText) { value.s = copyText(text ? text : ""); }
SQLiteField::SQLiteField() : kind(SQLiteFieldKindNull) { value.i = 0; }

SQLiteField::~SQLiteField() {
    if (kind == SQLiteFieldKindText) delete[] value.s;
}

namespace {

// A 64-bit value beyond the int range reads as the nearest int, never as its low 32 bits.
int clampedToInt(int64_t value) {
    // For example 3000000000 reads as 2147483647, where a plain cast would give -1294967296.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

int SQLiteField::intValue() const {
    return kind == SQLiteFieldKindInteger ? clampedToInt(value.i) : 0;
}

std::string SQLiteField::stringValue() const {
    return kind == SQLiteFieldKindText ? std::string(value.s) : std::string();
}

double SQLiteField::doubleValue() const {
    return kind == SQLiteFieldKindReal ? value.d : 0.0;
}

SQLiteDB* SQLiteDB::sharedSQLiteDB() {
    // The instance is made on the first call and held by pointer, so no destructor closes it
    // automatically at program exit.
    static SQLiteDB* instance = new SQLiteDB();
    return instance;
}

SQLiteDB::~SQLiteDB() {
    Close();
}

bool SQLiteDB::Open(const char* name) {
    if (!name) return false;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string target = files->getWritablePath() + name;
    std::string source = files->fullPathForFilename(name);
    engine::log("pathdata:%s", target.c_str());
    engine::log("source:%s ", source.c_str());
    // An earlier connection is closed before its file may be moved or replaced, and the notice and
    // the unreadable flag are reset so that they describe this Open alone.
    Close();
    m_startupNotice.clear();
    m_unreadable = false;
    std::vector<unsigned char> seed;
    // The seed is read once here and serves the first copy, a replacement after damage and the
    // attached schema. It stays empty when no packaged file is found.
    if (!source.empty()) seed = files->getDataFromFile(source);
    std::error_code ec;
    bool copiedSeed = false;
    // symlink_status looks at the link itself, so a link whose destination is missing still counts
    // as present and no seed is copied over it.
    if (!std::filesystem::exists(std::filesystem::symlink_status(target, ec))) {
        engine::log("source db file not exit");
        copiedSeed = copyPackagedDatabase(source, seed, target);
    } else if (std::string damage = DatabaseRepair::fileDamage(target); !damage.empty()) {
        // copiedSeed stays false on this path, so the replacement still goes through the read
        // check and restoreMissing below. Whether a file is in place at all shows in openTarget.
        replaceDamaged(target, damage, source, seed);
    }
    if (!openTarget(target)) return false;
    // The copy just made holds the seed's very bytes: there is nothing in it to check.
    if (!copiedSeed) {
        DatabaseRepair::ReadCheck read = DatabaseRepair::checkReadable(m_db);
        if (read.result == DatabaseRepair::ReadCheck::Unreadable) {
            // Another program's lock is no damage: the file stays as it is for the next start.
            engine::logError("saved data %s cannot be read now (%s): nothing was changed; close the program that "
                             "holds it and start the game again", target.c_str(), read.why.c_str());
            Close();
            m_unreadable = true;
            return false;
        }
        if (read.result == DatabaseRepair::ReadCheck::Damaged) {
            // The connection must be closed before the move, or it would go on holding the file
            // that was set aside.
            Close();
            replaceDamaged(target, read.why, source, seed);
            if (!openTarget(target)) return false;
        }
    }
    // Every statement commits on its own; a full sync makes a balance change survive a
    // crash right after it.
    sqlite3_exec(m_db, "PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
    // Attached before restoreMissing, which is given only the connection. Later queries reach the
    // packaged rows through names such as seed.insectInfo.
    const bool seedAttached = DatabaseRepair::attachSeed(m_db, seed);
    // SQLite may open a write-protected file read-only although write access was asked for. Open
    // still returns true then, and this notice takes the place of one left by replaceDamaged.
    if (sqlite3_db_readonly(m_db, "main") == 1) {
        engine::logError("saved data %s is read-only: progress will not be saved", target.c_str());
        m_startupNotice = "Saved data is read-only: progress will not be saved";
    } else if (!(copiedSeed && seedAttached)) {
        // Skipped only when the file is a fresh copy of the seed and the seed is attached.
        DatabaseRepair::restoreMissing(m_db);
    }
    engine::log("open db success -- path %s", target.c_str());
    return true;
}

bool SQLiteDB::openTarget(const std::string& target) {
    // Never create a file here: an empty database in the player's place would stop the seed
    // from ever being copied.
    int rc = sqlite3_open_v2(target.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite usually hands out a handle even when opening fails, so the message is read from it
    // first and Close then releases it.
    if (rc != SQLITE_OK) {
        engine::logError("open error:%s", GetLastErrorMsg().c_str());
        Close();
        return false;
    }
    // Another program's short lock (a backup, a viewer) is waited for instead of failing at once.
    sqlite3_busy_timeout(m_db, kBusyTimeoutMilliseconds);
    return true;
}

void SQLiteDB::replaceDamaged(const std::string& target, const std::string& damage, const std::string& source,
                              const std::vector<unsigned char>& seed) {
    // The old file has to leave its name first, because writeNewFile refuses to replace an
    // existing target.
    std::string aside = DatabaseRepair::moveAside(target);
    if (aside.empty()) {
        engine::logError("saved data %s cannot be read (%s) and cannot be moved aside", target.c_str(), damage.c_str());
        m_startupNotice = "Saved data cannot be read: progress will not be saved";
        // The file stays where it was, and Open goes on to try it as it is.
        return;
    }
    engine::logWarning("saved data %s cannot be read (%s): kept as %s; starting again from the seed", target.c_str(),
                damage.c_str(), aside.c_str());
    m_startupNotice = "Saved data could not be read: kept as " + std::filesystem::path(aside).filename().string();
    copyPackagedDatabase(source, seed, target);
}

bool SQLiteDB::copyPackagedDatabase(const std::string& source, const std::vector<unsigned char>& bytes,
                                    const std::string& target) {
    // No bytes means that no seed was found, or that one was found but gave no data; the log line
    // tells the two apart by the source path.
    if (bytes.empty()) {
        engine::logError("read db file %s error", source.empty() ? "(no packaged seed found)" : source.c_str());
        return false;
    }
    if (!writeNewFile(target, bytes)) {
        engine::logError("write db file %s error", target.c_str());
        return false;
    }
    engine::log("copy db success");
    return true;
}

std::string SQLiteDB::takeStartupNotice() {
    std::string notice;
    // The swap empties the member, so a second call gives an empty text until another Open sets a
    // notice.
    notice.swap(m_startupNotice);
    return notice;
}

void SQLiteDB::Close() {
    if (m_db) {
        // Statements taken from ExcuteQuery must be finalized before this: sqlite3_close refuses
        // with SQLITE_BUSY while one is open. Clearing the pointer makes a second Close do
        // nothing.
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

std::string SQLiteDB::GetLastErrorMsg() const {
    if (!m_db) return "database not open";
    return sqlite3_errmsg(m_db);
}

sqlite3_stmt* SQLiteDB::ExcuteQuery(const char* sql) {
    if (!sql || !m_db) return nullptr;
    sqlite3_stmt* statement = nullptr;
    // Only the first statement of the text is compiled; whatever follows its semicolon is ignored.
    if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}

bool SQLiteDB::ExcuteNonQuery(const char* sql) {
    return ExcuteNonQuery(sql, {});
}

sqlite3_stmt* SQLiteDB::prepareBound(const char* sql, const std::vector<std::string>& textParams) {
    sqlite3_stmt* statement = ExcuteQuery(sql);
    if (!statement) return nullptr;
    // A wrong number of texts is refused, because SQLite would run an unbound '?' as NULL. Two '?'
    // with one text give null here.
    if (sqlite3_bind_parameter_count(statement) != static_cast<int>(textParams.size())) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    for (size_t i = 0; i < textParams.size(); ++i) {
        // SQLite counts parameters from 1. SQLITE_TRANSIENT makes it copy the text, so the
        // caller's vector need not outlive the statement.
        if (sqlite3_bind_text(statement, static_cast<int>(i) + 1, textParams[i].c_str(), -1, SQLITE_TRANSIENT) != SQLITE_OK) {
            sqlite3_finalize(statement);
            return nullptr;
        }
    }
    return statement;
}

bool SQLiteDB::ExcuteNonQuery(const char* sql, const std::vector<std::string>& textParams) {
    sqlite3_stmt* statement = prepareBound(sql, textParams);
    if (!statement) return false;
    // The step's result is not needed, since sqlite3_finalize returns the error of the last step.
    // An update that matches no row still counts as success; changes() tells that case.
    sqlite3_step(statement);
    return sqlite3_finalize(statement) == SQLITE_OK;
}

// Reads the row the statement stands on: the caller has stepped it to SQLITE_ROW and still
// finalizes it afterwards.
SQLiteRow* SQLiteDB::FetchOne(sqlite3_stmt* statement) {
    if (!statement) return nullptr;
    auto* row = new SQLiteRow();
    int columns = sqlite3_column_count(statement);
    for (int i = 0; i < columns; ++i) {
        const char* name = sqlite3_column_name(statement, i);
        SQLiteField* field = nullptr;
        switch (sqlite3_column_type(statement, i)) {
        case SQLITE_INTEGER:
            // The row fetch keeps the low 32 bits, sign-extended.
            field = new SQLiteField(static_cast<int64_t>(sqlite3_column_int64(statement, i)));
            break;
        case SQLITE_FLOAT:
            field = new SQLiteField(sqlite3_column_double(statement, i));
            break;
        case SQLITE_TEXT:
            field = new SQLiteField(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)));
            break;
        case SQLITE_NULL:
            field = new SQLiteField();
            break;
        default:
            break;
        }
        // The first column of a name wins.
        if (!row->emplace(name ? name : "", field).second) delete field;
    }
    return row;
}

SQLiteRow* SQLiteDB::FetchOne(const char* sql) {
    sqlite3_stmt* statement = ExcuteQuery(sql);
    if (!statement) return nullptr;
    // The fields are copied before the finalize, which invalidates the column texts SQLite handed
    // out.
    SQLiteRow* row = sqlite3_step(statement) == SQLITE_ROW ? FetchOne(statement) : nullptr;
    sqlite3_finalize(statement);
    return row;
}

SQLiteResult* SQLiteDB::FetchRows(const char* sql) {
    auto* rows = new SQLiteResult();
    sqlite3_stmt* statement = ExcuteQuery(sql);
    if (!statement) return rows;
    while (sqlite3_step(statement) == SQLITE_ROW) rows->push_back(FetchOne(statement));
    sqlite3_finalize(statement);
    return rows;
}

int SQLiteDB::FetchOneInt(const char* sql) {
    return clampedToInt(FetchOneInt64(sql));
}

int64_t SQLiteDB::FetchOneInt64(const char* sql) {
    sqlite3_stmt* statement = ExcuteQuery(sql);
    if (!statement) return 0;
    int64_t result = 0;
    // Nothing is converted: NULL, such as max() over no rows, a real or the text "12" gives 0,
    // just as a query without rows does.
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) == SQLITE_INTEGER)
        result = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return result;
}

double SQLiteDB::FetchOneFloat(const char* sql) {
    sqlite3_stmt* statement = ExcuteQuery(sql);
    if (!statement) return 0.0;
    double result = 0.0;
    // A value stored as the integer 5 gives 0.0 here; a column declared REAL stores it as 5.0 and
    // it is read.
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) == SQLITE_FLOAT)
        result = sqlite3_column_double(statement, 0);
    sqlite3_finalize(statement);
    return result;
}

std::string SQLiteDB::FetchOneText(const char* sql) {
    return FetchOneText(sql, {});
}

std::string SQLiteDB::FetchOneText(const char* sql, const std::vector<std::string>& textParams) {
    sqlite3_stmt* statement = prepareBound(sql, textParams);
    if (!statement) return std::string();
    std::string result;
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) == SQLITE_TEXT)
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return result;
}

void SQLiteDB::FreeResult(SQLiteRow* row) {
    if (!row) return;
    // A blob column has a null pointer here, and deleting null does nothing.
    for (auto& column : *row) delete column.second;
    delete row;
}

void SQLiteDB::FreeResult(SQLiteResult* rows) {
    if (!rows) return;
    for (SQLiteRow* row : *rows) FreeResult(row);
    delete rows;
}

bool SQLiteDB::execFixed(const char* sql) {
    if (!m_db) return false;
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Read this straight after the insert, update or delete it is about; other statements leave the
// earlier count standing.
int SQLiteDB::changes() const { return m_db ? sqlite3_changes(m_db) : 0; }

// A plain BEGIN takes no lock until the first read or write, and it fails while a transaction is
// already open.
bool SQLiteDB::BeginTransaction() { return execFixed("BEGIN TRANSACTION;"); }
// When a commit fails because the database is busy, the transaction stays open and can be
// committed again or rolled back.
bool SQLiteDB::CommitTransaction() { return execFixed("COMMIT TRANSACTION;;"); }
bool SQLiteDB::RollbackTransaction() { return execFixed("ROLLBACK  TRANSACTION;"); }
