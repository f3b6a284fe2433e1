// Checks the seed database that the build makes from its SQL text.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SqliteTestFile.h"
#include "WheelPrizes.h"

namespace {

// The helpers below all query this one file and the tests only read it, so they can run in any
// order.
const std::string kSeed = std::string(IA_TEST_RESOURCE_ROOT) + "/height_960/db.db";

using Columns = std::vector<std::pair<std::string, std::string>>;

// Column order counts, because the test compares by position with the declared order. The
// keyValue, skillInfo, insectInfo and bankInfo entries match kTables in SceneManagerTest.cpp, so a
// schema change has to be made in both places.
const std::map<std::string, Columns>& expectedTables() {
    static const std::map<std::string, Columns> tables = {
        {"keyValue", {{"key", "TEXT"}, {"value", "TEXT"}}},
        {"skillInfo", {{"skillId", "INTEGER"}, {"price", "INTEGER"}, {"a", "INTEGER"}, {"b", "INTEGER"},
                       {"type", "INTEGER"}, {"allowLevel", "INTEGER"}, {"gotNum", "INTEGER"}, {"skillName", "TEXT"},
                       {"desc", "TEXT"}, {"png", "TEXT"}, {"outSpend", "INTEGER"}}},
        {"insectInfo", {{"insectId", "INTEGER"}, {"supperName", "TEXT"}, {"nickName", "TEXT"}, {"m", "REAL"},
                        {"ma", "REAL"}, {"v0", "REAL"}, {"maxV", "REAL"}, {"va", "REAL"}, {"fa", "REAL"},
                        {"friction", "REAL"}, {"a", "REAL"}, {"b", "REAL"}, {"price", "INTEGER"},
                        {"skill1", "INTEGER"}, {"skill2", "INTEGER"}, {"skill3", "INTEGER"}, {"skill4", "INTEGER"},
                        {"lvSkill1", "INTEGER"}, {"lvSkill2", "INTEGER"}, {"lvSkill3", "INTEGER"},
                        {"lvSkill4", "INTEGER"}, {"gotNum", "INTEGER"}, {"gNType", "TEXT"}}},
        {"bankInfo", {{"itemId", "INTEGER"}, {"price", "TEXT"}, {"Num", "INTEGER"}, {"type", "INTEGER"},
                      {"itemName", "TEXT"}, {"desc", "TEXT"}}},
        {"lottery", {{"lottery_id", "INTEGER"}, {"lottery_name", "TEXT"}, {"lottery_num", "INTEGER"},
                     {"lottery_type", "INTEGER"}, {"lottery_rate", "INTEGER"}, {"lottery_zone", "INTEGER"}}},
        {"achivement", {{"achi_id", "INTEGER"}, {"achi_name", "TEXT"}, {"achi_desc", "TEXT"}, {"if1", "INTEGER"},
                        {"if2", "INTEGER"}, {"if3", "INTEGER"}, {"ifNum", "INTEGER"}, {"award1", "INTEGER"},
                        {"award2", "INTEGER"}, {"award3", "INTEGER"}, {"award_type", "INTEGER"},
                        {"gotNum", "INTEGER"}}},
    };
    return tables;
}

std::vector<std::vector<std::string>> rows(const std::string& sql) { return sqlitetest::rows(kSeed, sql); }
int count(const std::string& table) { return std::atoi(sqlitetest::one(kSeed, "select count(*) from " + table).c_str()); }
// Takes the first column of each row. Without an "order by" the values come in the order SQLite
// scans the table, which lets tests check stored order. Callers that index [0] need a query that
// yields at least one row, as count(*) and min() do.
std::vector<int> ints(const std::string& sql) {
    std::vector<int> values;
    for (const auto& row : rows(sql)) values.push_back(std::atoi(row[0].c_str()));
    return values;
}

TEST(SeedDatabaseTest, TablesHaveTheirColumnsAndEveryValueItsClass) {
    for (const auto& [table, columns] : expectedTables()) {
        auto declared = rows("select name, type from pragma_table_info('" + table + "')");
        // Must stop the test on a mismatch, because the loop below indexes declared by the
        // expected column count.
        ASSERT_EQ(declared.size(), columns.size()) << table;
        for (size_t i = 0; i < columns.size(); ++i) {
            EXPECT_EQ(declared[i][0], columns[i].first) << table;
            EXPECT_EQ(declared[i][1], columns[i].second) << table << "." << columns[i].first;
            // SQLite lets a column hold a value of another class: 'abc' put in an INTEGER column
            // stays text. typeof reports lower-case names, so the declared type is lowered before
            // comparing; NULL is accepted in any column.
            std::string wrong = sqlitetest::one(kSeed, "select count(*) from " + table + " where typeof(" +
                                                           columns[i].first + ") not in ('null', lower('" +
                                                           columns[i].second + "'))");
            EXPECT_EQ(wrong, "0") << table << "." << columns[i].first;
        }
    }
    EXPECT_LE(count("keyValue"), 37);
    // SceneManagerTest shows eleven skill slots, with a twelfth row not loaded, so more rows here
    // would be lost to the game.
    EXPECT_LE(count("skillInfo"), 11);
    EXPECT_EQ(count("insectInfo"), 8);
    EXPECT_EQ(count("bankInfo"), 14);
    EXPECT_EQ(count("lottery"), 10);
    EXPECT_EQ(count("achivement"), 10);
}

TEST(SeedDatabaseTest, KeyValueHoldsEveryKeyOnceWithItsStartingValue) {
    std::map<std::string, std::string> values;
    for (const auto& row : rows("select key, value from keyValue")) {
        // Checked before the assignment below, which would hide a repeat by overwriting the first
        // value.
        EXPECT_EQ(values.count(row[0]), 0u) << "twice: " << row[0];
        values[row[0]] = row[1];
        // Allows printable ASCII only, so a tab, a line break or any byte of a multi-byte UTF-8
        // letter fails.
        for (unsigned char c : row[1]) EXPECT_TRUE(c >= 32 && c <= 126) << row[0] << " has a character no font draws";
    }
    EXPECT_GT(std::atoi(values["keldor"].c_str()), 0);
    EXPECT_GT(std::atoi(values["tolvane"].c_str()), 0);
    // Converting to a number and back must give the same text, so "0100" or "100 " fails although
    // both parse to 100.
    EXPECT_EQ(values["keldor"], std::to_string(std::atoi(values["keldor"].c_str())));
    EXPECT_EQ(values["tolvane"], std::to_string(std::atoi(values["tolvane"].c_str())));
    // Indexing the map with a missing key yields an empty string, which differs from "0", so this
    // also proves that the key exists.
    for (const char* item : {"magnet", "ankh", "doubleCoins", "pearl"}) EXPECT_EQ(values[item], "0") << item;
    EXPECT_EQ(values["courseOrder"], "1");
    for (const char* text : {"lackGold", "lackStone", "congratulation", "tanHao", "fenHao", "skillAllowInfo",
                             "unActive", "dot", "FTip4"})
        EXPECT_FALSE(values[text].empty()) << text;
    EXPECT_NE(values["skillAllowInfo"].find("xx"), std::string::npos);
}

TEST(SeedDatabaseTest, SkillsAreInSkillNumberOrderWithTheirIcons) {
    // Comparing whole vectors fixes the number of rows, their ids and their stored order together.
    EXPECT_EQ(ints("select skillId from skillInfo"), (std::vector<int>{211, 206, 207, 208, 209, 210, 205, 212}));
    for (const auto& row : rows("select skillId, png, allowLevel, skillName, desc from skillInfo")) {
        EXPECT_EQ(row[1], "skill" + row[0] + ".png");
        EXPECT_LE(std::atoi(row[2].c_str()), 30) << row[0];
        EXPECT_FALSE(row[3].empty());
        EXPECT_FALSE(row[4].empty());
    }
}

TEST(SeedDatabaseTest, InsectKindsAreDistinctWithinTheBarLimitsAndOnlyTheFirstIsOwned) {
    EXPECT_EQ(ints("select insectId from insectInfo"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(ints("select gotNum from insectInfo"), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0}));
    std::set<std::string> stats, skills;
    // The last three columns are the base value after 29 gains. With m 2 and ma 0.3, for instance,
    // the result is 10.7, just within the limit of 11. The checks below use positions in this
    // list, so a new column belongs at the end.
    auto insects = rows("select m, ma, v0, va, friction, fa, maxV, skill1, skill2, skill3, skill4, price,"
                        " m + 29 * ma, v0 + 29 * va, friction + 29 * fa from insectInfo");
    for (size_t i = 0; i < insects.size(); ++i) {
        const auto& r = insects[i];
        // The slash keeps values apart; without it 1 and 12 would read the same as 11 and 2. Two
        // insects with equal figures collapse into one entry, which the set sizes reveal at the
        // end.
        stats.insert(r[0] + "/" + r[2] + "/" + r[4] + "/" + r[6]);
        skills.insert(r[7] + "/" + r[8] + "/" + r[9] + "/" + r[10]);
        EXPECT_LE(std::atof(r[12].c_str()), 11.0) << "row " << i;
        EXPECT_LE(std::atof(r[13].c_str()), 65.0) << "row " << i;
        EXPECT_LE(std::atof(r[14].c_str()), 38.0) << "row " << i;
        EXPECT_GT(std::atof(r[6].c_str()), 0.0);
        for (int s = 7; s <= 10; ++s) {
            int id = std::atoi(r[s].c_str());
            // Zero marks an empty skill place; other values must fall in the id range found in
            // skillInfo.
            EXPECT_TRUE(id == 0 || (id >= 205 && id <= 212)) << "row " << i;
        }
        EXPECT_NE(r[7], "0") << "row " << i << " has no first skill";
        // The first insect is owned from the start, so it needs no price.
        if (i > 0) {
            EXPECT_GT(std::atoi(r[11].c_str()), 0) << "row " << i << " is not for sale";
        }
    }
    EXPECT_EQ(stats.size(), 8u);
    EXPECT_EQ(skills.size(), 8u);
}

TEST(SeedDatabaseTest, ShopLotteryAndAchievementRows) {
    EXPECT_EQ(ints("select itemId from bankInfo"),
              (std::vector<int>{101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 301, 302, 303, 304}));
    EXPECT_EQ(ints("select type from bankInfo where itemId > 300"), (std::vector<int>{1, 1, 2, 2}));
    // Sorted first, so the rows may be stored in any order as long as zones 0 to 9 each appear
    // once.
    EXPECT_EQ(ints("select lottery_zone from lottery order by lottery_zone"), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The wheel's picture shows each zone's prize.
    for (const art::WheelPrize& prize : art::kWheelPrizes) {
        std::string zone = std::to_string(prize.zone);
        // Comparing with a one-element vector fails on a wrong amount and also when a zone has no
        // row or two.
        EXPECT_EQ(ints("select lottery_num from lottery where lottery_zone = " + zone), (std::vector<int>{prize.amount}));
        // The SQL comparison yields 1 or 0, so type 2 must occur exactly where the picture's prize
        // is stones.
        EXPECT_EQ(ints("select lottery_type = 2 from lottery where lottery_zone = " + zone), (std::vector<int>{prize.stones}));
    }
    EXPECT_EQ(ints("select achi_id from achivement"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Counts the offenders. Thresholds must rise strictly, so a row with 10, 10, 20 is counted.
    EXPECT_EQ(ints("select count(*) from achivement where gotNum not between 0 and 3 or not (if1 < if2 and if2 < if3)"),
              (std::vector<int>{0}));
    // The rows show every state: a tier to claim, a tier in progress (also after a claim), done.
    const char* target = "case gotNum when 0 then if1 when 1 then if2 else if3 end";
    EXPECT_GT(ints(std::string("select count(*) from achivement where gotNum < 3 and ifNum >= ") + target)[0], 0);
    EXPECT_GT(ints(std::string("select count(*) from achivement where gotNum = 0 and ifNum < ") + target)[0], 0);
    EXPECT_GT(ints(std::string("select count(*) from achivement where gotNum between 1 and 2 and ifNum < ") + target)[0], 0);
    EXPECT_GT(ints("select count(*) from achivement where gotNum = 3")[0], 0);
    for (const auto& row : rows("select achi_name, achi_desc from achivement")) {
        EXPECT_LE(row[0].size(), 148u);
        EXPECT_LE(row[1].size(), 148u);
        // Every capital N is replaced by the target: exactly one, the placeholder.
        EXPECT_EQ(std::count(row[1].begin(), row[1].end(), 'N'), 1) << row[1];
    }
}

// Enemies of a packaged level: its insect lines but the player's.
int enemiesOf(int level) {
    std::ifstream file(std::string(IA_TEST_RESOURCE_ROOT) + "/height_960/" + std::to_string(level) + ".txt");
    int insects = 0;
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test; its result adds 0 or 1.
    for (std::string line; std::getline(file, line);) insects += line.rfind("insect:", 0) == 0;
    return insects - 1;
}

TEST(SeedDatabaseTest, WinningLevelsOneToTenPaysForASecondInsectAndAFewRaises) {
    auto start = [](const char* key) { return ints(std::string("select value from keyValue where key='") + key + "'")[0]; };
    // The win's stone reward: a draw below the level number, halved above 2.
    double stones = start("tolvane"), coins = 0;
    for (int level = 1; level <= 10; ++level) {
        double sum = 0;
        // Averages the equally likely draws from 0 to level - 1. Halving is integer division, so
        // level 5 sums 0 + 1 + 2 + 1 + 2 = 6 and adds 1.2 stones.
        for (int draw = 0; draw < level; ++draw) sum += draw > 2 ? draw / 2 : draw;
        stones += sum / level;
        // Reckons 8 coins for each enemy; the final check counts only half of them.
        coins += 8 * enemiesOf(level);
    }
    // Compares average winnings, not a guaranteed sum, with the cheapest insect not yet owned.
    EXPECT_GE(stones, ints("select min(price) from insectInfo where gotNum = 0")[0]);
    // Half the coins collected, and three raises of the starting insect.
    auto factors = rows("select a, b from insectInfo where gotNum = 1")[0];
    double a = std::atof(factors[0].c_str()), b = std::atof(factors[1].c_str());
    double raises = 0;
    // Each raise costs a base plus a step per level, cut to a whole number. With a 0.5 and b 1 the
    // three cost 100, 150 and 200, or 450 together.
    for (int level = 1; level <= 3; ++level) raises += int(((level - 1) * a + b) * 100);
    EXPECT_GE(start("keldor") + coins / 2, raises);
}

}  // namespace
