/*
 * Drives the shared SQLiteDB against real files in two temporary folders: a seed folder on the
 * search path and the writable folder that holds the player's copy. Each test lays out files with
 * the sqlitetest helpers, calls Open, then checks the result, the log and what is on disk.
 * Start-up tests cover copying, retrying and setting a damaged file aside; the query tests skip
 * the seed through openWritable. All of them use one database object, so each test must leave it
 * closed.
 */
#include "SQLiteDB.h"

#include <climits>
#include <filesystem>

#include "EngineTestEnv.h"
#include "SqliteTestFile.h"
#include "engine/FileUtils.h"

namespace {

class SQLiteDBTest : public testenv::EngineTest {
protected:
    void SetUp() override {
        testenv::EngineTest::SetUp();
        m_seedDir = testenv::makeTempDir();
        engine::FileUtils::getInstance()->setSearchPaths({m_seedDir});
    }
    void TearDown() override {
        // The shared object outlives the test, so its connection is closed before the folders go;
        // left open, it would carry over into the next test.
        SQLiteDB::sharedSQLiteDB()->Close();
        // With an error code remove_all reports failure instead of throwing, so a leftover folder
        // cannot fail the test.
        std::error_code ec;
        std::filesystem::remove_all(m_seedDir, ec);
        testenv::EngineTest::TearDown();
    }
    // Both paths are joined without a separator, so m_dataDir and m_seedDir must end in a slash.
    std::string writable() const { return m_dataDir + "db.db"; }
    std::string seed() const { return m_seedDir + "db.db"; }
    // The database opened directly from the writable folder, no seed involved.
    SQLiteDB* openWritable(const std::string& sql) {
        // Runs before Open, so the file already exists and Open has nothing to copy.
        sqlitetest::exec(writable(), sql);
        SQLiteDB* db = SQLiteDB::sharedSQLiteDB();
        EXPECT_TRUE(db->Open("db.db"));
        return db;
    }

    std::string m_seedDir;
};

TEST_F(SQLiteDBTest, FirstOpenCopiesTheSeedAndLaterOpensKeepThePlayersCopy) {
    sqlitetest::exec(seed(), "create table t (v INTEGER); insert into t values (1);");
    SQLiteDB* db = SQLiteDB::sharedSQLiteDB();
    ASSERT_TRUE(db->Open("db.db"));
    EXPECT_TRUE(logContains("source db file not exit"));
    EXPECT_TRUE(logContains("copy db success"));
    EXPECT_TRUE(logContains("open db success -- path " + writable()));
    EXPECT_TRUE(db->ExcuteNonQuery("update t set v=2"));
    db->Close();

    // A newer seed must not replace what the player has.
    sqlitetest::exec(seed(), "update t set v=3;");
    // The log accumulates: the first Open's lines would make the two EXPECT_FALSE checks below
    // fail.
    m_log.clear();
    ASSERT_TRUE(db->Open("db.db"));
    EXPECT_FALSE(logContains("source db file not exit"));
    EXPECT_FALSE(logContains("copy db success"));
    // The seed gave 1, the player's update made it 2 and the newer seed holds 3, so 2 shows that
    // the player's file was read.
    EXPECT_EQ(db->FetchOneInt("select v from t"), 2);
    EXPECT_FALSE(std::filesystem::exists(writable() + ".seed-tmp"));
}

TEST_F(SQLiteDBTest, MissingSeedCreatesNoFileSoALaterStartCanStillCopyIt) {
    SQLiteDB* db = SQLiteDB::sharedSQLiteDB();
    EXPECT_FALSE(db->Open("db.db"));
    EXPECT_TRUE(logContains("read db file"));
    EXPECT_TRUE(logContains("open error:"));
    // SQLite's default open creates a missing file, and an empty one here could pass for the
    // player's copy and block the seed.
    EXPECT_FALSE(std::filesystem::exists(writable()));
    EXPECT_FALSE(db->isOpen());
    EXPECT_FALSE(db->Open(nullptr));

    sqlitetest::exec(seed(), "create table t (v INTEGER); insert into t values (7);");
    ASSERT_TRUE(db->Open("db.db"));
    EXPECT_EQ(db->FetchOneInt("select v from t"), 7);
}

TEST_F(SQLiteDBTest, ACopyThatCannotBeWrittenIsReportedAndTriedAgainNextStart) {
    sqlitetest::exec(seed(), "create table t (v INTEGER); insert into t values (4);");
    // A folder where the temporary copy goes makes the write fail.
    std::filesystem::create_directory(writable() + ".seed-tmp");
    SQLiteDB* db = SQLiteDB::sharedSQLiteDB();
    EXPECT_FALSE(db->Open("db.db"));
    // The message names the final path, although it is the temporary one that is blocked.
    EXPECT_TRUE(logContains("write db file " + writable() + " error"));
    EXPECT_FALSE(logContains("copy db success"));
    EXPECT_FALSE(std::filesystem::exists(writable()));

    std::filesystem::remove(writable() + ".seed-tmp");
    ASSERT_TRUE(db->Open("db.db"));
    EXPECT_EQ(db->FetchOneInt("select v from t"), 4);
}

TEST_F(SQLiteDBTest, AFileThatIsNotADatabaseIsKeptAsideUnchanged) {
    // The 20 characters put in replace 20, so the size stays 4096, and the start differs from
    // SQLite's 16-byte header.
    std::string garbage(4096, 'x');
    garbage.replace(0, 20, "not a database file ");
    sqlitetest::writeBytes(writable(), garbage);
    SQLiteDB* db = SQLiteDB::sharedSQLiteDB();
    db->Open("db.db");
    EXPECT_TRUE(logContains("it is not a SQLite database"));
    std::string aside;
    // The name's ending varies, so the file is found by its prefix; rfind from position 0 matches
    // only at the start.
    for (const auto& entry : std::filesystem::directory_iterator(m_dataDir))
        if (entry.path().filename().string().rfind("db.db.damaged-", 0) == 0) aside = entry.path().string();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(sqlitetest::readBytes(aside), garbage);
    EXPECT_NE(db->takeStartupNotice().find("kept as db.db.damaged-"), std::string::npos);
    // Taking the notice clears it, so it is shown once.
    EXPECT_EQ(db->takeStartupNotice(), "");
}

TEST_F(SQLiteDBTest, RowFetchKindsNullBlobDuplicateNamesAndIntClamp) {
    SQLiteDB* db = openWritable(
        "create table t (i INTEGER, r REAL, s TEXT, n TEXT, b BLOB, big INTEGER, low INTEGER);"
        "insert into t values (-5, 2.5, 'hello', NULL, x'0102', 4294967301, -2147483649);");
    SQLiteRow* row = db->FetchOne("select i, r, s, n, b, big, low, s as i from t");
    ASSERT_NE(row, nullptr);
    // Eight columns give seven entries, because "s as i" repeats the name i.
    EXPECT_EQ(row->size(), 7u);
    ASSERT_NE(row->at("i"), nullptr);
    EXPECT_EQ(row->at("i")->kind, SQLiteFieldKindInteger);
    EXPECT_EQ(row->at("i")->intValue(), -5);  // first column of a name wins
    EXPECT_EQ(row->at("r")->doubleValue(), 2.5);
    EXPECT_EQ(row->at("s")->stringValue(), "hello");
    EXPECT_EQ(row->at("n")->kind, SQLiteFieldKindNull);
    EXPECT_EQ(row->at("n")->intValue(), 0);
    EXPECT_EQ(row->at("n")->doubleValue(), 0.0);
    EXPECT_EQ(row->at("n")->stringValue(), "");
    // A blob keeps its key but has a null field, unlike NULL, which has a field of its own kind;
    // check the pointer before reading.
    ASSERT_EQ(row->count("b"), 1u);
    EXPECT_EQ(row->at("b"), nullptr);
    // 4294967301 = 2^32 + 5: the field keeps the whole value, the int reads clamp (their low 32
    // bits would read 5 and 2147483647).
    EXPECT_EQ(row->at("big")->value.i, 4294967301LL);
    EXPECT_EQ(row->at("big")->intValue(), INT_MAX);
    EXPECT_EQ(row->at("low")->intValue(), INT_MIN);
    EXPECT_EQ(db->FetchOneInt64("select big from t"), 4294967301LL);
    EXPECT_EQ(db->FetchOneInt("select big from t"), INT_MAX);
    EXPECT_EQ(db->FetchOneInt("select low from t"), INT_MIN);
    // Accessors of another kind give their zero value.
    EXPECT_EQ(row->at("s")->intValue(), 0);
    EXPECT_EQ(row->at("i")->stringValue(), "");
    EXPECT_EQ(db->FetchOneFloat("select r from t"), 2.5);
    // Column i holds -5, yet reads as 0.0: integers are not converted to floats.
    EXPECT_EQ(db->FetchOneFloat("select i from t"), 0.0);
    EXPECT_EQ(db->FetchOneText("select s from t"), "hello");
    SQLiteDB::FreeResult(row);
}

TEST_F(SQLiteDBTest, QueriesAndUpdatesThatMatchNothingOrFailToPrepare) {
    SQLiteDB* db = openWritable("create table t (k TEXT, v TEXT); insert into t values ('a', '1');");
    SQLiteResult* none = db->FetchRows("select * from t where k='zzz'");
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->empty());
    SQLiteDB::FreeResult(none);
    // A failed prepare also gives an empty list, so callers cannot tell it from no match, and must
    // free both.
    SQLiteResult* broken = db->FetchRows("select * from missing");
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(broken->empty());
    SQLiteDB::FreeResult(broken);
    EXPECT_EQ(db->FetchOne("select * from t where k='zzz'"), nullptr);
    EXPECT_EQ(db->ExcuteQuery(nullptr), nullptr);
    EXPECT_EQ(db->ExcuteQuery("not sql"), nullptr);
    EXPECT_FALSE(db->ExcuteNonQuery(nullptr));
    EXPECT_FALSE(db->ExcuteNonQuery("update missing set v=1"));

    // True means the statement ran, not that a row changed.
    EXPECT_TRUE(db->ExcuteNonQuery("update t set v='2' where k='zzz'"));
    EXPECT_EQ(sqlitetest::one(writable(), "select v from t"), "1");
    // Bound text stays data, however it looks.
    EXPECT_TRUE(db->ExcuteNonQuery("update t set v=? where k=?", {"9", "a' or '1'='1"}));
    // Pasted into the SQL, the second value would make the condition true and set v to 9; bound,
    // it is compared whole with k and matches nothing.
    EXPECT_EQ(sqlitetest::one(writable(), "select v from t"), "1");
    // Two placeholders need two values; SQLite would treat the unbound one as NULL and quietly
    // match no row.
    EXPECT_FALSE(db->ExcuteNonQuery("update t set v=? where k=?", {"9"}));
    EXPECT_TRUE(db->ExcuteNonQuery("update t set v=? where k=?", {"9", "a"}));
    EXPECT_EQ(sqlitetest::one(writable(), "select v from t"), "9");
}

}  // namespace
