#include "ProgressWrite.h"

#include <climits>
#include <string>

#include <nlohmann/json.hpp>

#include "EngineTestEnv.h"
#include "PendingSettings.h"
#include "SQLiteDB.h"
#include "SceneManager.h"
#include "SettingsKeys.h"
#include "SqliteTestFile.h"
#include "engine/UserDefault.h"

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
    // settings.json as it is on disk.
    nlohmann::json settingsFile() const {
        return nlohmann::json::parse(sqlitetest::readBytes(m_dataDir + "settings.json"), nullptr, false);
    }
    std::string recorded() const {
        return sqlitetest::one(path(), "select group_concat(key || '=' || value) from pendingSettings");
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

// A key that memory does not hold (a table with more rows than slots) still changes from what
// is stored, never from 0.
TEST_F(ProgressWriteTest, ABalanceChangeStartsFromTheStoredValue) {
    SceneManager* manager = load();
    sqlitetest::exec(path(), "insert into keyValue values ('pearl', '40')");
    EXPECT_EQ(manager->getKeyValue("pearl"), "");
    EXPECT_TRUE(ProgressWrite().addInt("pearl", 1).addInt("keldor", -30).commit());
    EXPECT_EQ(stored("pearl"), "41");
    EXPECT_EQ(stored("keldor"), "70");
    EXPECT_EQ(manager->getIntValue("keldor"), 70);
}

TEST_F(ProgressWriteTest, SettingsLandWithTheDatabaseChangeOrNotAtAll) {
    SceneManager* manager = load();
    EXPECT_TRUE(ProgressWrite().addInt("keldor", 5).setSetting("Insect_levelNum", 4).setSetting("Insect_LevelData_4", 2).commit());
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::LevelNum), 4);
    EXPECT_EQ(settingsFile()["Insect_LevelData_4"], 2);
    // Written: the record is cleared.
    EXPECT_EQ(recorded(), "NULL");
    // A database change that fails takes its settings with it.
    EXPECT_FALSE(ProgressWrite().addInt("absent", 5).setSetting("Insect_levelNum", 5).commit());
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::LevelNum), 4);
    EXPECT_EQ(settingsFile()["Insect_levelNum"], 4);
    EXPECT_EQ(manager->getIntValue("keldor"), 105);
}

// A process that ended between the commit and the settings file (the kill test's window):
// the next start finds the record and writes it out before anything reads the settings.
TEST_F(ProgressWriteTest, ARecordedSettingIsAppliedAtTheNextStart) {
    load();
    sqlitetest::exec(path(), std::string(PendingSettings::CreateTable) +
                                 "; insert into pendingSettings values ('Insect_levelNum', 6), ('Skarnel_Day', 2026100),"
                                 " ('Insect_LevelData_6', 3), ('keldor', 99), ('Insect_levelNum ', 1);");
    PendingSettings::applyAtStart();
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::LevelNum), 6);
    EXPECT_EQ(SettingsKeys::getLevelStars(6), 3);
    nlohmann::json file = settingsFile();
    EXPECT_EQ(file["Skarnel_Day"], 2026100);
    // Only the game's own integer settings are applied.
    EXPECT_FALSE(file.contains("keldor"));
    EXPECT_FALSE(file.contains("Insect_levelNum "));
    EXPECT_TRUE(logContains("recorded setting \"keldor\" is not one the game keeps"));
    EXPECT_EQ(recorded(), "NULL");
}

}  // namespace
