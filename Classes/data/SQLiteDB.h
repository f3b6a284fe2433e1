#pragma once
// The game's one connection to its SQLite database, and the column values it fetches.
//
// Rows and result sets returned here belong to the caller with every field in them;
// release them with FreeResult.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// SQLite's own column type codes; a blob (4) has no field.
enum SQLiteFieldKind {
    SQLiteFieldKindInteger = 1,
    SQLiteFieldKindReal = 2,
    SQLiteFieldKindText = 3,
    SQLiteFieldKindNull = 5,
};

class SQLiteField {
public:
    explicit SQLiteField(int64_t value);
    explicit SQLiteField(double value);
    explicit SQLiteField(const char* text);
    SQLiteField();
    ~SQLiteField();
    SQLiteField(const SQLiteField&) = delete;
    SQLiteField& operator=(const SQLiteField&) = delete;

    // Each accessor reads its own kind only and gives its zero value for any other kind; an
    // integer beyond the int range reads as INT_MIN or INT_MAX.
    int intValue() const;
    std::string stringValue() const;
    double doubleValue() const;

    int kind;
    union {
        int64_t i;
        double d;
        char* s;
    } value;
};

// Column name to field; the pointer is null for a blob value.
using SQLiteRow = std::map<std::string, SQLiteField*>;
using SQLiteResult = std::vector<SQLiteRow*>;

class SQLiteDB {
public:
    static SQLiteDB* sharedSQLiteDB();
    ~SQLiteDB();

    // Opens the writable copy of `name`, copying the packaged seed there first when no copy
    // exists. An existing copy is used as it is when it can be read (what it lacks of the seed
    // is added); one that SQLite says is damaged (not a database, failing the quick check) is
    // kept aside under a new name and replaced by the seed; one that another program holds
    // locked past the busy time-out is left as it is, and Open fails (wasUnreadable()). The
    // packaged seed stays attached, read-only, as the schema "seed".
    bool Open(const char* name);
    // True when the last Open found the saved data there but could not read it now (another
    // program holds it locked past the busy time-out): the game stops and the file is untouched.
    bool wasUnreadable() const { return m_unreadable; }
    // How long every statement waits for another connection's lock before it fails.
    static constexpr int kBusyTimeoutMilliseconds = 3000;
    // The one line the home screen shows about the last Open (damaged or read-only saved
    // data), then empty.
    std::string takeStartupNotice();
    void Close();
    std::string GetLastErrorMsg() const;

    // A prepared statement the caller finalizes, or null.
    sqlite3_stmt* ExcuteQuery(const char* sql);
    bool ExcuteNonQuery(const char* sql);
    // The same with every '?' of the statement bound, in order, to a text value: for values
    // that come from outside the code.
    bool ExcuteNonQuery(const char* sql, const std::vector<std::string>& textParams);

    SQLiteRow* FetchOne(sqlite3_stmt* statement);
    SQLiteRow* FetchOne(const char* sql);
    // Never null; empty when the query does not prepare.
    SQLiteResult* FetchRows(const char* sql);
    int FetchOneInt(const char* sql);
    int64_t FetchOneInt64(const char* sql);
    double FetchOneFloat(const char* sql);
    std::string FetchOneText(const char* sql);
    // The same with every '?' bound, in order, to a text value.
    std::string FetchOneText(const char* sql, const std::vector<std::string>& textParams);

    static void FreeResult(SQLiteRow* row);
    static void FreeResult(SQLiteResult* rows);

    // Rows changed by the last statement.
    int changes() const;

    bool BeginTransaction();
    bool CommitTransaction();
    bool RollbackTransaction();

    bool isOpen() const { return m_db != nullptr; }

private:
    SQLiteDB() = default;
    bool openTarget(const std::string& target);
    void replaceDamaged(const std::string& target, const std::string& damage, const std::string& source,
                        const std::vector<unsigned char>& seed);
    bool copyPackagedDatabase(const std::string& source, const std::vector<unsigned char>& bytes,
                              const std::string& target);
    bool execFixed(const char* sql);
    // Prepares `sql` with its '?' bound to the texts; null when it does not prepare or bind.
    sqlite3_stmt* prepareBound(const char* sql, const std::vector<std::string>& textParams);

    sqlite3* m_db = nullptr;
    std::string m_startupNotice;
    bool m_unreadable = false;
};
