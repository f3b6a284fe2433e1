#include "ProgressWrite.h"

#include <climits>
#include <string>

#include "EngineTestEnv.h"
#include "SQLiteDB.h"
#include "SceneManager.h"
#include "SqliteTestFile.h"

namespace {

class ProgressWriteTest : public testenv::EngineTest {
protected:
    SceneManager* load() {
        sqlitetest::exec(path(),
                         "create table keyValue (key TEXT, value TEXT);"
                         "create table insectInfo (insectId INTEGER, price INTEGER, gotNum INTEGER, lvSkill1 INTEGER);"
                         "insert into keyValue values ('keldor', '100'), ('tolvane', '5'), ('magnet', '0');"
                         "insert into insectInfo values (1, 10, 1, 0);");
        EXPECT_TRUE(SQLiteDB::sharedSQLiteDB()->Open("db.db"));
        return SceneManager::getInstance();
    }
    std::string path() const { return m_dataDir + "db.db"; }
    std::string stored(const std::string& key) const {
        return sqlitetest::one(path(), "select value from keyValue where key='" + key + "'");
    }
};

TEST_F(ProgressWriteTest, APurchaseLandsWhole) {
    SceneManager* manager = load();
    EXPECT_TRUE(ProgressWrite().addInt("keldor", -100).addInt("magnet", 1).setInsectValue(1, "gotNum", 2).commit());
    EXPECT_EQ(stored("keldor"), "0");
    EXPECT_EQ(stored("magnet"), "1");
    EXPECT_EQ(manager->getIntValue("keldor"), 0);
    EXPECT_EQ(manager->getIntValue("magnet"), 1);
    EXPECT_EQ(manager->getInsectInfo()[0].gotNum, 2);
    EXPECT_EQ(sqlitetest::one(path(), "select gotNum from insectInfo"), "2");
}

TEST_F(ProgressWriteTest, OneFailedStepLeavesTheFileAndMemoryAsTheyWere) {
    SceneManager* manager = load();
    // The balance is paid first; the item row does not exist, so nothing may land.
    EXPECT_FALSE(ProgressWrite().addInt("keldor", -60).addInt("absent", 1).commit());
    EXPECT_EQ(stored("keldor"), "100");
    EXPECT_EQ(manager->getIntValue("keldor"), 100);
    // A column that is not insect progress fails the whole write before it runs.
    EXPECT_FALSE(ProgressWrite().addInt("keldor", -60).setInsectValue(1, "price", 0).commit());
    EXPECT_EQ(stored("keldor"), "100");
    EXPECT_EQ(sqlitetest::one(path(), "select price from insectInfo"), "10");
    // A failed statement of another table rolls the balance back too.
    EXPECT_FALSE(ProgressWrite().addInt("keldor", -60).statement("claim", "update nosuchtable set a=?", {"1"}).commit());
    EXPECT_EQ(stored("keldor"), "100");
    // The connection is usable afterwards.
    EXPECT_TRUE(manager->setIntValue("keldor", 7));
    EXPECT_EQ(stored("keldor"), "7");
}

TEST_F(ProgressWriteTest, BalancesClampInsteadOfWrapping) {
    SceneManager* manager = load();
    EXPECT_TRUE(ProgressWrite().addInt("keldor", INT_MAX).addInt("keldor", INT_MAX).commit());
    EXPECT_EQ(manager->getIntValue("keldor"), INT_MAX);
    EXPECT_TRUE(ProgressWrite().addInt("tolvane", LLONG_MIN).commit());
    EXPECT_EQ(stored("tolvane"), std::to_string(INT_MIN));
    // Two adds to one key in one write both count.
    EXPECT_TRUE(ProgressWrite().addInt("magnet", 2).addInt("magnet", 3).commit());
    EXPECT_EQ(manager->getIntValue("magnet"), 5);
}

TEST_F(ProgressWriteTest, AReadOnlyDatabaseReportsTheFailureAndKeepsMemory) {
    SceneManager* manager = load();
    SQLiteDB::sharedSQLiteDB()->ExcuteNonQuery("PRAGMA query_only=1;");
    EXPECT_FALSE(manager->setIntValue("keldor", 5));
    EXPECT_EQ(manager->getIntValue("keldor"), 100);
    EXPECT_EQ(stored("keldor"), "100");
}

}  // namespace
