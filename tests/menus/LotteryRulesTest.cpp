// The lottery's rules apart from its screen: the fixed odds of the zone draw and the free
// first spin of each calendar date.

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>

#include "EngineTestEnv.h"
#include "LotteryDay.h"
#include "LotteryOdds.h"
#include "SettingsKeys.h"

namespace {

// Chances per 10000 spins.
const std::map<int, int> kChances = {{7, 6500}, {0, 1200}, {2, 1000}, {8, 600}, {6, 300},
                                     {4, 194},  {3, 100},  {1, 100},  {5, 5},   {9, 1}};

TEST(LotteryOdds, EveryValueBandHoldsItsChance) {
    std::map<int, int> counts;
    for (int v = 0; v < LotteryOdds::Values; ++v) ++counts[LotteryOdds::zoneForValue(v)];
    EXPECT_EQ(counts, kChances);
    EXPECT_EQ(LotteryOdds::zoneForValue(9999), 7);
    EXPECT_EQ(LotteryOdds::zoneForValue(9998), 9);
    EXPECT_EQ(LotteryOdds::zoneForValue(6499), 0);
    EXPECT_EQ(LotteryOdds::zoneForValue(6498), 7);
}

// The whole draw, shuffle included, with a fixed seed: each zone's share lies within five
// standard deviations of its chance (the seed makes the run the same every time).
TEST(LotteryOdds, ManyDrawsFollowTheTable) {
    srand48(20240601);
    constexpr int kDraws = 10000;
    std::map<int, int> counts;
    for (int i = 0; i < kDraws; ++i) ++counts[LotteryOdds::drawZone()];
    for (const auto& [zone, chance] : kChances) {
        double p = chance / 10000.0;
        double expected = kDraws * p;
        double spread = 5.0 * std::sqrt(kDraws * p * (1.0 - p)) + 2.0;
        EXPECT_NEAR(counts[zone], expected, spread) << "zone " << zone;
    }
    EXPECT_EQ(counts.size(), kChances.size());
}

std::time_t localTime(int year, int month, int day) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

TEST(LotteryDay, TheDateTellsYearsApart) {
    EXPECT_EQ(LotteryDay::dateOf(localTime(2025, 1, 1)), 2025000);
    EXPECT_EQ(LotteryDay::dateOf(localTime(2024, 12, 31)), 2024365);
    EXPECT_NE(LotteryDay::dateOf(localTime(2024, 3, 5)), LotteryDay::dateOf(localTime(2025, 3, 5)));
    EXPECT_EQ(LotteryDay::dateOf(localTime(2025, 3, 5)), LotteryDay::dateOf(localTime(2025, 3, 5) + 3600));
}

class LotteryDayStore : public testenv::EngineTest {};

TEST_F(LotteryDayStore, FirstSpinOfEachDateIsFree) {
    // Never spun: free, whatever the date (also on 1 January).
    EXPECT_TRUE(LotteryDay::spinIsFree());
    LotteryDay::rememberSpin();
    EXPECT_FALSE(LotteryDay::spinIsFree());
    // The same day of the year a year ago, and a day of the year stored the old way.
    int today = LotteryDay::today();
    SettingsKeys::setInt(SettingsKeys::Day, today - 1000);
    EXPECT_TRUE(LotteryDay::spinIsFree());
    SettingsKeys::setInt(SettingsKeys::Day, today % 1000);
    EXPECT_TRUE(LotteryDay::spinIsFree());
    SettingsKeys::setInt(SettingsKeys::Day, 0);
    EXPECT_TRUE(LotteryDay::spinIsFree());
}

}  // namespace
