// Achievements apart from their panel: loading the table, the tier rules, the claim as one
// stored change, and the description's placeholder.

#include "SAchieveMent.h"

#include <string>

#include "EngineTestEnv.h"
#include "SQLiteDB.h"
#include "SceneManager.h"
#include "SqliteTestFile.h"
#include "TextReplace.h"

namespace {

class AchievementRowsTest : public testenv::EngineTest {
protected:
    // Three achievements: gold at tier 1, stones (type 2) at tier 3, stones (type 3) done.
    void SetUp() override {
        EngineTest::SetUp();
        // if1 to if3 are the targets of the three tiers, ifNum the progress, award1 to award3 the
        // rewards and gotNum the tiers already claimed. The first row stands at 6 against 1, 5 and
        // 20, so it has reached two tiers.
        sqlitetest::exec(path(),
                         "create table keyValue (key TEXT, value TEXT);"
                         "insert into keyValue values ('keldor', '100'), ('tolvane', '5');"
                         "create table achivement (achi_id INTEGER, achi_name TEXT, achi_desc TEXT, if1 INTEGER,"
                         " if2 INTEGER, if3 INTEGER, ifNum INTEGER, award1 INTEGER, award2 INTEGER, award3 INTEGER,"
                         " award_type INTEGER, gotNum INTEGER);"
                         "insert into achivement values"
                         " (1, 'Winner', 'Win N battles', 1, 5, 20, 6, 10, 30, 90, 1, 0),"
                         " (2, 'Knockout', 'Knock N out', 2, 4, 8, 9, 1, 2, 3, 2, 2),"
                         " (3, 'Done', 'All done', 1, 2, 3, 3, 7, 8, 9, 3, 3);");
        // The tables are written first, since load() reads them. A failed open ends the set-up,
        // and GoogleTest then skips the test body.
        ASSERT_TRUE(SQLiteDB::sharedSQLiteDB()->Open("db.db"));
        manager = SceneManager::getInstance();
        Achievements::load(rows);
    }
    std::string path() const { return m_dataDir + "db.db"; }
    // Reads the database file and not the row in memory, so a tier that was changed but not stored
    // shows up.
    std::string storedTier(int id) const {
        return sqlitetest::one(path(), "select gotNum from achivement where achi_id=" + std::to_string(id));
    }

    SceneManager* manager = nullptr;
    SAchieveMent rows[Achievements::Count];
};

TEST_F(AchievementRowsTest, LoadsRowsInOrderAndLeavesTheRestEmpty) {
    EXPECT_EQ(rows[0].achi_name, "Winner");
    EXPECT_EQ(rows[1].award_type, 2);
    EXPECT_EQ(rows[2].gotNum, 3);
    EXPECT_EQ(rows[3].achi_id, 0);
    EXPECT_EQ(rows[3].achi_desc, "");
    // The target belongs to the next tier to claim: gotNum 0 picks if1 = 1, and 2 picks if3 = 8. A
    // finished row has no next tier and stays at its last target, 3.
    EXPECT_EQ(Achievements::target(rows[0]), 1);
    EXPECT_EQ(Achievements::target(rows[1]), 8);
    EXPECT_EQ(Achievements::target(rows[2]), 3);
}

TEST_F(AchievementRowsTest, ClaimsWalkTheTiersAndPayTheirCurrency) {
    // Type 1 pays gold, tier by tier, each stored as it is claimed.
    ASSERT_TRUE(Achievements::claim(rows[0], 0));
    EXPECT_EQ(rows[0].gotNum, 1);
    EXPECT_EQ(storedTier(1), "1");
    // The first tier adds 10 to the starting 100; the second adds 30 and makes 140.
    EXPECT_EQ(manager->getIntValue("keldor"), 110);
    EXPECT_EQ(Achievements::target(rows[0]), 5);
    ASSERT_TRUE(Achievements::claim(rows[0], 0));
    EXPECT_EQ(manager->getIntValue("keldor"), 140);
    // Type 2 at its last tier pays stones and completes the row.
    ASSERT_TRUE(Achievements::claim(rows[1], 1));
    EXPECT_EQ(rows[1].gotNum, 3);
    EXPECT_EQ(storedTier(2), "3");
    EXPECT_EQ(manager->getIntValue("tolvane"), 8);
    EXPECT_FALSE(Achievements::hasTierLeft(rows[1]));
    // A completed row claims nothing.
    EXPECT_FALSE(Achievements::claim(rows[2], 2));
    EXPECT_EQ(sqlitetest::one(path(), "select value from keyValue where key='keldor'"), "140");
    // The finished row would have paid stones, so tolvane still at 8 shows that it paid nothing.
    EXPECT_EQ(sqlitetest::one(path(), "select value from keyValue where key='tolvane'"), "8");
}

TEST_F(AchievementRowsTest, CurrencyRulesByType) {
    for (int type : {1, 2, 3, 0}) {
        SAchieveMent row;
        row.award_type = type;
        // Icon and payment differ for type 3: it shows no stone icon yet pays into tolvane, as
        // type 0 does. Of these four types, just type 1 pays into keldor.
        EXPECT_EQ(Achievements::showsStoneIcon(row), type == 2) << type;
        EXPECT_EQ(std::string(Achievements::rewardBalance(row)), type == 1 ? "keldor" : "tolvane") << type;
    }
}

TEST_F(AchievementRowsTest, AClaimThatCannotBeStoredChangesNothing) {
    // Position 3 has no stored row (id 4): neither the tier nor the balance may change.
    rows[3].award1 = 50;
    // A reward is set so that a wrong payment would show, as 150 instead of 100.
    rows[3].award_type = 1;
    EXPECT_FALSE(Achievements::claim(rows[3], 3));
    EXPECT_EQ(rows[3].gotNum, 0);
    EXPECT_EQ(manager->getIntValue("keldor"), 100);
    // A balance that cannot be stored keeps the tier unclaimed too.
    sqlitetest::exec(path(), "delete from keyValue where key='keldor';");
    EXPECT_FALSE(Achievements::claim(rows[0], 0));
    EXPECT_EQ(rows[0].gotNum, 0);
    // The tier is checked in the file as well: with the balance row gone the payment cannot be
    // stored, and the tier must not be stored on its own.
    EXPECT_EQ(storedTier(1), "0");
    EXPECT_TRUE(logContains("progress could not be saved"));
}

struct ReplaceCase {
    const char* text;
    const char* to;
    const char* expected;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << '"' << c.text << "\" with " << c.to; }

class ReplaceAllTest : public ::testing::TestWithParam<ReplaceCase> {};

// The match is case-sensitive and ignores word limits, so WIN becomes WI5 while a small n stays.
// Inserted text is not searched again: NN with N1 gives N1N1 and ends, although the replacement
// itself holds an N.
TEST_P(ReplaceAllTest, EveryCapitalNBecomesTheTarget) {
    const ReplaceCase& c = GetParam();
    EXPECT_EQ(replace_all_distinct(c.text, "N", c.to), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceAllTest,
                         ::testing::Values(ReplaceCase{"Win N battles.", "5", "Win 5 battles."},
                                           ReplaceCase{"A WIN of N", "5", "A WI5 of 5"},
                                           ReplaceCase{"no placeholder here", "5", "no placeholder here"},
                                           ReplaceCase{"N and N", "12", "12 and 12"},
                                           ReplaceCase{"NN", "N1", "N1N1"},
                                           ReplaceCase{"", "3", ""}));

}  // namespace
