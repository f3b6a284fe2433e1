/*
 * Runs the data manager against a real SQLite file and compares what it holds in memory with what
 * it leaves on disk. A test that needs data writes the tables and its own rows to the file, opens
 * it through the shared SQLiteDB and then fetches the manager, in that order, because the manager
 * takes its data from the open database. Getters show the in-memory side, while separate queries
 * on the same path show the file side. Row order in the inserts matters, since slots are checked
 * by index.
 */
#include "SceneManager.h"

#include <filesystem>
#include <string>

#include "EngineTestEnv.h"
#include "SQLiteDB.h"
#include "SqliteTestFile.h"

namespace {

// Ends in a semicolon, so a test's inserts can be appended directly. Columns that an insert leaves
// out are NULL, which the tests on missing values rely on.
const char* kTables =
    "create table keyValue (key TEXT, value TEXT);"
    "create table skillInfo (skillId INTEGER, price INTEGER, a INTEGER, b INTEGER, type INTEGER,"
    " allowLevel INTEGER, gotNum INTEGER, skillName TEXT, desc TEXT, png TEXT, outSpend INTEGER);"
    "create table insectInfo (insectId INTEGER, supperName TEXT, nickName TEXT, m REAL, ma REAL, v0 REAL,"
    " maxV REAL, va REAL, fa REAL, friction REAL, a REAL, b REAL, price INTEGER, skill1 INTEGER,"
    " skill2 INTEGER, skill3 INTEGER, skill4 INTEGER, lvSkill1 INTEGER, lvSkill2 INTEGER,"
    " lvSkill3 INTEGER, lvSkill4 INTEGER, gotNum INTEGER, gNType TEXT);"
    "create table bankInfo (itemId INTEGER, price TEXT, Num INTEGER, type INTEGER, itemName TEXT, desc TEXT);";

class SceneManagerTest : public testenv::EngineTest {
protected:
    // Opens a database made of the game's four tables plus `rows`, then loads the manager.
    SceneManager* load(const std::string& rows) {
        // The file is written by path() but opened by its bare name, so both must lead to the same
        // place.
        sqlitetest::exec(path(), std::string(kTables) + rows);
        EXPECT_TRUE(SQLiteDB::sharedSQLiteDB()->Open("db.db"));
        return SceneManager::getInstance();
    }
    // Joined without a separator, so m_dataDir must already end in one.
    std::string path() const { return m_dataDir + "db.db"; }
};

TEST_F(SceneManagerTest, KeyValuesReadWriteAndTheLaterDuplicateWins) {
    SceneManager* manager = load(
        "insert into keyValue values ('keldor', '1500'), ('tolvane', ' -12abc'), ('lackGold', 'No gold'),"
        " ('courseOrder', '1'), ('dup', 'first'), ('dup', 'second');");
    EXPECT_EQ(manager->getIntValue("keldor"), 1500);
    // Parsing skips the leading space and stops at the first letter, so ' -12abc' gives -12; text
    // with no leading number, like 'No gold', gives 0.
    EXPECT_EQ(manager->getIntValue("tolvane"), -12);
    EXPECT_EQ(manager->getIntValue("lackGold"), 0);
    EXPECT_EQ(manager->getKeyValue("dup"), "second");
    EXPECT_EQ(manager->getKeyValue("absent"), "");
    EXPECT_EQ(manager->getIntValue("absent"), 0);
    EXPECT_EQ(manager->getTeachingMode(), 1);

    // Each write is in the file at once, as text, before anything else happens.
    manager->setIntValue("keldor", 0);
    // typeof is part of the result, so the check covers the stored class as well as the digits:
    // "0:text", not "0:integer".
    EXPECT_EQ(sqlitetest::one(path(), "select value || ':' || typeof(value) from keyValue where key='keldor'"), "0:text");
    EXPECT_EQ(manager->getKeyValue("keldor"), "0");
    manager->setIntValue("tolvane", -40);
    EXPECT_EQ(sqlitetest::one(path(), "select value from keyValue where key='tolvane'"), "-40");
    EXPECT_EQ(manager->getIntValue("tolvane"), -40);
    manager->setTeachingMode(15);
    EXPECT_EQ(sqlitetest::one(path(), "select value from keyValue where key='courseOrder'"), "15");

    // A key no row holds changes neither the file nor memory; a hostile key stays a key.
    manager->setIntValue("absent", 7);
    EXPECT_EQ(manager->getKeyValue("absent"), "");
    // Pasted into the SQL unescaped, this key would turn the condition into key='x' or '1'='1' and
    // put 99 in every row, so a count of 0 shows it was matched as plain text.
    manager->setIntValue("x' or '1'='1", 99);
    EXPECT_EQ(sqlitetest::one(path(), "select count(*) from keyValue where value='99'"), "0");
}

TEST_F(SceneManagerTest, RecordsAreFilledByColumnNameAndMissingColumnsReadZero) {
    SceneManager* manager = load(
        "insert into insectInfo (insectId, nickName, m, v0, price, skill1, gotNum) values (4, 'Ant', 2.5, 30.0, 40, 206, 3);"
        "insert into bankInfo (itemId, price, Num, type) values (301, '500', 1, 1);"
        "insert into skillInfo (skillId, allowLevel, png) values (206, 3, 'skill206.png');");
    const SInsectInfo& insect = manager->getInsectInfo()[0];
    EXPECT_EQ(insect.insectId, 4);
    EXPECT_EQ(insect.nickName, "Ant");
    EXPECT_EQ(insect.supperName, "");
    // Exact comparison of floating values works here because 2.5 and 30.0 have exact binary forms.
    EXPECT_EQ(insect.m, 2.5);
    EXPECT_EQ(insect.v0, 30.0);
    EXPECT_EQ(insect.price, 40);
    EXPECT_EQ(insect.skill1, 206);
    EXPECT_EQ(insect.gotNum, 3);
    // One insect row was inserted, so slot 7 exists but was never filled and reads as zero.
    EXPECT_EQ(manager->getInsectInfo()[7].insectId, 0);
    EXPECT_EQ(manager->getBankInfoById(301).price, "500");
    EXPECT_EQ(manager->getSkillActiveLevel(206), 3);
    // An unknown id gives level 0 here, not the 3 held in slot zero, unlike getSkillInfoById,
    // which falls back to that slot.
    EXPECT_EQ(manager->getSkillActiveLevel(999), 0);
    // Changes through the table pointers are seen by later readers.
    manager->getSkillInfo()[0].allowLevel = 9;
    EXPECT_EQ(manager->getSkillInfoById(206).allowLevel, 9);
}

TEST_F(SceneManagerTest, IdLookupsScanFromTheLastSlot) {
    // Ten skill rows: the empty eleventh slot (id 0) is found first for id 0.
    std::string rows;
    // Slot i gets id 201 + i and png 'p' + i, so id 205 sits in slot 4 with 'p4'.
    for (int i = 0; i < 10; ++i)
        rows += "insert into skillInfo (skillId, png) values (" + std::to_string(201 + i) + ", 'p" + std::to_string(i) + "');";
    rows += "insert into bankInfo (itemId, Num) values (101, 1), (102, 2), (101, 3);";
    SceneManager* manager = load(rows);
    EXPECT_EQ(manager->getSkillInfoById(0).png, "");
    EXPECT_EQ(manager->getSkillInfoById(205).png, "p4");
    // Id 101 is in slots 0 and 2; scanning from the end meets slot 2 first, hence Num 3.
    EXPECT_EQ(manager->getBankInfoById(101).Num, 3);
    EXPECT_EQ(manager->getBankInfoById(555).itemId, 101);
    // No slot holds 555, so slot zero is returned. Its Num of 1 tells it apart from slot 2, which
    // has the same id.
    EXPECT_EQ(manager->getBankInfoById(555).Num, 1);
}

TEST_F(SceneManagerTest, FullSkillTableFallsBackToSlotZeroForAnUnknownId) {
    std::string rows;
    for (int i = 0; i < 12; ++i)
        rows += "insert into skillInfo (skillId, png) values (" + std::to_string(201 + i) + ", 'p" + std::to_string(i) + "');";
    SceneManager* manager = load(rows);
    // Eleven loaded rows leave no empty slot with id 0, so the search fails and ends at slot zero.
    EXPECT_EQ(manager->getSkillInfoById(0).png, "p0");
    // The twelfth row is beyond the capacity and is not loaded.
    EXPECT_EQ(manager->getSkillInfoById(212).png, "p0");
    EXPECT_EQ(manager->getSkillInfo()[10].skillId, 211);
}

TEST_F(SceneManagerTest, UpgradeRaisesEverySlotOfTheIdAndIgnoresForeignColumns) {
    SceneManager* manager = load(
        "insert into insectInfo (insectId, price, gotNum, lvSkill2) values (1, 10, 1, 0), (2, 20, 0, 0), (1, 10, 1, 0);");
    manager->upgradeInsectValue(1, "gotNum");
    EXPECT_EQ(manager->getInsectInfo()[0].gotNum, 2);
    EXPECT_EQ(manager->getInsectInfo()[2].gotNum, 2);
    EXPECT_EQ(manager->getInsectInfo()[1].gotNum, 0);
    manager->upgradeInsectValue(1, "gotNum");
    // Both rows started at 1 and were raised twice, so each is 3 in the file too.
    EXPECT_EQ(sqlitetest::one(path(), "select group_concat(gotNum) from insectInfo where insectId=1"), "3,3");

    manager->upgradeInsectValue(2, "lvSkill2");
    EXPECT_EQ(manager->getInsectInfo()[1].lvSkill2, 1);
    EXPECT_EQ(sqlitetest::one(path(), "select lvSkill2 from insectInfo where insectId=2"), "1");

    // These names are a real column that may not be raised, text that would extend an assignment,
    // a column the table lacks, and nothing at all. Each must leave price at 20 and gotNum at 0.
    for (const char* column : {"price", "gotNum=99,price", "lvSkill5", ""}) {
        manager->upgradeInsectValue(2, column);
        EXPECT_EQ(manager->getInsectInfo()[1].price, 20) << column;
    }
    EXPECT_EQ(sqlitetest::one(path(), "select price || ',' || gotNum from insectInfo where insectId=2"), "20,0");
    // An id no slot holds changes nothing.
    manager->upgradeInsectValue(9, "gotNum");
    // The three rows hold 3, 0 and 3 by now.
    EXPECT_EQ(sqlitetest::one(path(), "select sum(gotNum) from insectInfo"), "6");
}

TEST_F(SceneManagerTest, UpgradeRaisesEachRowOfTheIdFromItsOwnValue) {
    SceneManager* manager = load(
        "insert into insectInfo (insectId, gotNum, lvSkill3) values (4, 7, 0), (5, 1, 1), (4, 2, 5);");
    ASSERT_TRUE(manager->upgradeInsectValue(4, "gotNum"));
    ASSERT_TRUE(manager->upgradeInsectValue(4, "lvSkill3"));
    EXPECT_EQ(manager->getInsectInfo()[0].gotNum, 8);
    EXPECT_EQ(manager->getInsectInfo()[2].gotNum, 3);
    EXPECT_EQ(manager->getInsectInfo()[0].lvSkill3, 1);
    EXPECT_EQ(manager->getInsectInfo()[2].lvSkill3, 6);
    EXPECT_EQ(manager->getInsectInfo()[1].gotNum, 1);
    // The two rows of id 4 start apart, at 7/0 and 2/5. Writing one slot's result to the whole id
    // would make them equal, so "8/1,3/6" proves that each grew from its own value.
    EXPECT_EQ(sqlitetest::one(path(), "select group_concat(gotNum || '/' || lvSkill3) from insectInfo where insectId=4"),
              "8/1,3/6");
    EXPECT_EQ(sqlitetest::one(path(), "select gotNum || '/' || lvSkill3 from insectInfo where insectId=5"), "1/1");
}

TEST_F(SceneManagerTest, WithoutADatabaseEveryTableStaysEmpty) {
    // No packaged seed is found here, so nothing can take the damaged file's place.
    sqlitetest::writeBytes(path(), "garbage, not a database");
    EXPECT_FALSE(SQLiteDB::sharedSQLiteDB()->Open("db.db"));
    EXPECT_FALSE(std::filesystem::exists(path()));
    SceneManager* manager = SceneManager::getInstance();
    EXPECT_EQ(manager->getKeyValue("keldor"), "");
    EXPECT_EQ(manager->getIntValue("keldor"), 0);
    EXPECT_EQ(manager->getSkillInfoById(205).skillId, 0);
    EXPECT_EQ(manager->getInsectInfo()[0].nickName, "");
    manager->setIntValue("keldor", 100);
    // Empty slots carry id 0, so this asks for an id that memory does hold, and still no file may
    // appear.
    manager->upgradeInsectValue(0, "gotNum");
    EXPECT_FALSE(std::filesystem::exists(path()));
}

}  // namespace
