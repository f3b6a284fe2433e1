// The lottery as a player uses it: pushed from a screen's top bar, free and paid spins, the
// prize panel, the shortage alert, leaving while the wheel turns, and back with the screen
// below redrawn.

#include <cmath>
#include <filesystem>

#include "LotteryDay.h"
#include "LotteryScene.h"
#include "ProgressNotice.h"
#include "RewardsFixture.h"
#include "SQLiteDB.h"
#include "SqliteTestFile.h"
#include "WheelPrizes.h"
#include "engine/ui/ImageView.h"

namespace {

using namespace rewards;

constexpr int kSpinFrames = 300;  // 5 s: the wheel's turn ends and the prize panel opens

class LotterySceneTest : public RewardsTest {
protected:
    // The host with `gold` stored and the lottery pushed over it by its "lotteryBtn".
    LotteryScene* openLottery(int gold) {
        host = launchHost();
        EXPECT_TRUE(SceneManager::getInstance()->setIntValue("keldor", gold));
        return reopen();
    }
    LotteryScene* reopen() {
        EXPECT_TRUE(testenv::tap(topButton(host, "lotteryBtn"), "lotteryBtn"));
        frames(2);
        LotteryScene* lottery = screen<LotteryScene>();
        EXPECT_NE(lottery, nullptr);
        return lottery;
    }
    engine::ui::Widget* prizePanel(LotteryScene* lottery) const {
        return dynamic_cast<engine::ui::Widget*>(lottery->getChildByTag(TagLotteryPrize));
    }
    bool shown(LotteryScene* lottery, const char* name) const {
        engine::ui::Widget* w = testenv::findIn(lottery->lotteryPanel, name);
        return w && w->isVisible();
    }
    HostScreen* host = nullptr;
};

TEST_F(LotterySceneTest, FreeSpinThenAPaidSpinWithExactlyTheCost) {
    LotteryScene* lottery = openLottery(100);
    int stonesBefore = stones();
    ASSERT_NE(lottery, nullptr);
    EXPECT_EQ(host->popupAllowed, 0);
    EXPECT_TRUE(shown(lottery, "freeTxt"));
    EXPECT_FALSE(shown(lottery, "Num"));
    clearSounds();

    // Zone 2 wins 2 stones (seed): the free spin credits them at once, shows them at the end.
    holdClockForZone(2);
    ASSERT_TRUE(testenv::tap("startBtn"));
    EXPECT_EQ(lottery->currentZone, 2);
    EXPECT_EQ(gold(), 100);
    EXPECT_EQ(stones(), stonesBefore + 2);
    EXPECT_EQ(text(lottery->lotteryPanel, "stoneNum"), std::to_string(stonesBefore));
    EXPECT_TRUE(shown(lottery, "Num"));
    EXPECT_FALSE(shown(lottery, "freeTxt"));
    EXPECT_FALSE(testenv::tap("startBtn")) << "the start button rests while the wheel turns";
    frames(kSpinFrames);
    engine::ui::Widget* panel = prizePanel(lottery);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(panel, "TipInfo"), "Congratulations! You got 2 stones.");
    EXPECT_EQ(text(lottery->lotteryPanel, "stoneNum"), std::to_string(stonesBefore));
    ASSERT_TRUE(testenv::tap(testenv::findIn(panel, "gotGift"), "gotGift"));
    EXPECT_EQ(prizePanel(lottery), nullptr);
    EXPECT_EQ(text(lottery->lotteryPanel, "stoneNum"), std::to_string(stonesBefore + 2));

    // The same day again: paid, leaving exactly 0.
    ASSERT_TRUE(testenv::tap("startBtn"));
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(sqlitetest::one(dbPath(), "select value from keyValue where key='keldor'"), "0");
    EXPECT_EQ(text(lottery->lotteryPanel, "goldNum"), "0");
    EXPECT_EQ(text(lottery->lotteryPanel, "stoneNum"), std::to_string(stonesBefore + 2));
    // No sound on any of the lottery's own buttons.
    EXPECT_TRUE(sounds().empty());
}

TEST_F(LotterySceneTest, OneGoldShortShowsTheAlertAndChangesNothing) {
    LotteryDay::rememberSpin();
    int day = SettingsKeys::getInt(SettingsKeys::Day);
    LotteryScene* lottery = openLottery(99);
    ASSERT_NE(lottery, nullptr);
    EXPECT_TRUE(shown(lottery, "Num"));
    ASSERT_TRUE(testenv::tap("startBtn"));
    EXPECT_TRUE(logContains("lack of gold "));
    ASSERT_NE(scene()->getChildByTag(TagLotteryAlert), nullptr);
    EXPECT_EQ(text(scene()->getChildByTag(TagLotteryAlert), "title"), "Not enough gold!");
    EXPECT_EQ(gold(), 99);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::Day), day);
    EXPECT_FLOAT_EQ(lottery->wheelImage->getRotation(), 0.f);
    frames(kSpinFrames);
    EXPECT_EQ(prizePanel(lottery), nullptr);
    // The alert covers the wheel until it is closed.
    EXPECT_FALSE(testenv::tap("startBtn"));
    ASSERT_TRUE(testenv::tap(testenv::findIn(scene()->getChildByTag(TagLotteryAlert), "closeBtn"), "closeBtn"));
    EXPECT_EQ(scene()->getChildByTag(TagLotteryAlert), nullptr);
    EXPECT_EQ(gold(), 99);
}

TEST_F(LotterySceneTest, SpinAgainFromThePrizePanelIsPaid) {
    LotteryScene* lottery = openLottery(150);
    holdClockForZone(7);  // 50 gold
    ASSERT_TRUE(testenv::tap("startBtn"));
    EXPECT_EQ(gold(), 200);
    frames(kSpinFrames);
    ASSERT_NE(prizePanel(lottery), nullptr);
    ASSERT_TRUE(testenv::tap(testenv::findIn(prizePanel(lottery), "onceBtn"), "onceBtn"));
    // The panel goes with the new spin, which pays 100 and counts the last prize.
    EXPECT_EQ(prizePanel(lottery), nullptr);
    EXPECT_EQ(gold(), 150);
    EXPECT_EQ(text(lottery->lotteryPanel, "goldNum"), "100");
    frames(kSpinFrames);
    ASSERT_NE(prizePanel(lottery), nullptr);
    // Now short of gold: the alert, and the prize panel stays.
    ASSERT_TRUE(SceneManager::getInstance()->setIntValue("keldor", 99));
    ASSERT_TRUE(testenv::tap(testenv::findIn(prizePanel(lottery), "onceBtn"), "onceBtn"));
    EXPECT_NE(scene()->getChildByTag(TagLotteryAlert), nullptr);
    EXPECT_NE(prizePanel(lottery), nullptr);
    EXPECT_EQ(gold(), 99);
}

TEST_F(LotterySceneTest, TheHigherSlotWinsAZoneAndAZoneNoRowNamesWinsNothing) {
    // Slot 8 (200 gold) moves to zone 2, beside slot 2 (2 stones); zone 8 is left without a row.
    launch();
    sqlitetest::exec(dbPath(), "update lottery set lottery_zone = 2 where lottery_id = 9;");
    int goldBefore = gold(), stonesBefore = stones();
    host = launchHost();
    LotteryScene* lottery = reopen();
    holdClockForZone(2);
    ASSERT_TRUE(testenv::tap("startBtn"));
    EXPECT_EQ(gold(), goldBefore + 200);
    EXPECT_EQ(stones(), stonesBefore);
    frames(kSpinFrames);
    ASSERT_NE(prizePanel(lottery), nullptr);
    EXPECT_EQ(text(prizePanel(lottery), "TipInfo"), "Congratulations! You got 200 gold.");
    ASSERT_TRUE(testenv::tap(testenv::findIn(prizePanel(lottery), "gotGift"), "gotGift"));

    holdClockForZone(8);
    ASSERT_TRUE(testenv::tap("startBtn"));
    EXPECT_EQ(gold(), goldBefore + 100);
    frames(kSpinFrames);
    ASSERT_NE(prizePanel(lottery), nullptr);
    EXPECT_EQ(text(prizePanel(lottery), "TipInfo"), "Nothing this time.");
}

TEST_F(LotterySceneTest, EveryTypeButTwoPaysGoldAndASlotNoRowFillsWinsNothing) {
    // Zone 0's row goes (nine rows: the last slot stays empty); zones 7 and 8 pay types 0 and 5.
    // Changed once the game runs, since its start-up puts missing seed rows back.
    host = launchHost();
    sqlitetest::exec(dbPath(),
                     "delete from lottery where lottery_zone = 0;"
                     "update lottery set lottery_type = 0 where lottery_zone = 7;"
                     "update lottery set lottery_type = 5 where lottery_zone = 8;");
    int goldBefore = gold(), stonesBefore = stones();
    LotteryScene* lottery = reopen();
    struct Spin {
        int zone;
        int gold;
        const char* tip;
    };
    const Spin spins[] = {
        {7, 50, "Congratulations! You got 50 gold."},
        {8, 200 - 100, "Congratulations! You got 200 gold."},
        {0, -100, "Nothing this time."},
    };
    for (const Spin& spin : spins) {
        SCOPED_TRACE("zone " + std::to_string(spin.zone));
        holdClockForZone(spin.zone);
        ASSERT_TRUE(testenv::tap("startBtn"));
        EXPECT_EQ(gold(), goldBefore + spin.gold);
        EXPECT_EQ(stones(), stonesBefore);
        frames(kSpinFrames);
        ASSERT_NE(prizePanel(lottery), nullptr);
        EXPECT_EQ(text(prizePanel(lottery), "TipInfo"), spin.tip);
        ASSERT_TRUE(testenv::tap(testenv::findIn(prizePanel(lottery), "gotGift"), "gotGift"));
        goldBefore = gold();
    }
}

TEST_F(LotterySceneTest, TheWheelStopsOnTheDrawnZonesSector) {
    LotteryScene* lottery = openLottery(1000);
    for (int zone : {7, 0, 2}) {
        holdClockForZone(zone);
        ASSERT_TRUE(SceneManager::getInstance()->setIntValue("keldor", 1000));
        ASSERT_TRUE(testenv::tap("startBtn"));
        frames(kSpinFrames);
        ASSERT_NE(prizePanel(lottery), nullptr);
        // The point under the pointer at the top is the sector whose middle lies there.
        double underPointer = std::fmod(lottery->wheelImage->getRotation() + art::wheelZoneMiddleDegrees(zone), 360.0);
        if (underPointer > 180) underPointer -= 360;
        EXPECT_LT(std::fabs(underPointer), 17.0) << "zone " << zone;
        ASSERT_TRUE(testenv::tap(testenv::findIn(prizePanel(lottery), "gotGift"), "gotGift"));
        heldTime() += 7;
    }
}

TEST_F(LotterySceneTest, LeavingWhileTheWheelTurnsKeepsThePrizeAndRearmsTheScreen) {
    LotteryDay::rememberSpin();
    LotteryScene* lottery = openLottery(500);
    holdClockForZone(7);
    ASSERT_TRUE(testenv::tap("startBtn"));
    frames(60);
    ASSERT_NE(lottery, nullptr);
    ASSERT_TRUE(testenv::tap("backBtn"));
    EXPECT_EQ(screen<HostScreen>(), host);
    EXPECT_EQ(stackDepth(), 1u);
    EXPECT_EQ(gold(), 450);
    EXPECT_EQ(text(host->topBar, "goldNum"), "450");
    EXPECT_EQ(host->popupAllowed, 1);
    frames(kSpinFrames);
    EXPECT_EQ(gold(), 450);
    // The top bar acts again.
    EXPECT_NE(reopen(), nullptr);
}

TEST_F(LotterySceneTest, TheFirstSpinOfEachDateIsFree) {
    struct Case {
        bool stored;
        int storedDate;
        bool free;
    };
    // 1 January 2025, noon.
    std::tm newYear{};
    newYear.tm_year = 125;
    newYear.tm_mday = 1;
    newYear.tm_hour = 12;
    newYear.tm_isdst = -1;
    holdClockAt(std::mktime(&newYear));
    host = launchHost();
    const Case cases[] = {
        {false, 0, true},         // never spun, on 1 January
        {true, 2024000, true},    // the same day of the year, a year ago
        {true, 0, true},          // a day of the year stored by an older game
        {true, 2025000, false},   // already spun today
    };
    for (const Case& c : cases) {
        engine::UserDefault::getInstance()->deleteValueForKey(SettingsKeys::Day.name);
        if (c.stored) SettingsKeys::setInt(SettingsKeys::Day, c.storedDate);
        LotteryScene* lottery = reopen();
        ASSERT_NE(lottery, nullptr);
        EXPECT_EQ(lottery->checkLottery(), c.free ? SpinModeFree : SpinModePaid) << c.storedDate;
        EXPECT_EQ(shown(lottery, "freeTxt"), c.free) << c.storedDate;
        ASSERT_TRUE(testenv::tap("backBtn"));
    }
}

// The day's free spin is used up together with the prize it gave: a spin that cannot be stored
// leaves both as they were, and a stored one keeps its date even where settings.json cannot
// take it (the database holds it for the next start).
TEST_F(LotterySceneTest, TheFreeSpinsDateLandsWithItsPrizeOrNotAtAll) {
    LotteryScene* lottery = openLottery(100);
    ASSERT_NE(lottery, nullptr);
    int stonesBefore = stones();
    SQLiteDB::sharedSQLiteDB()->ExcuteNonQuery("PRAGMA query_only=1;");
    holdClockForZone(2);
    ASSERT_TRUE(testenv::tap("startBtn"));
    EXPECT_NE(scene()->getChildByName(ProgressNotice::NodeName), nullptr);
    EXPECT_EQ(stones(), stonesBefore);
    EXPECT_TRUE(LotteryDay::spinIsFree());
    EXPECT_TRUE(shown(lottery, "freeTxt"));

    SQLiteDB::sharedSQLiteDB()->ExcuteNonQuery("PRAGMA query_only=0;");
    scene()->removeChildByName(ProgressNotice::NodeName);
    // settings.json becomes a folder: nothing can be renamed over it.
    std::filesystem::remove(m_dataDir + "settings.json");
    std::filesystem::create_directories(m_dataDir + "settings.json/inside");
    ASSERT_TRUE(testenv::tap("startBtn"));
    EXPECT_EQ(stones(), stonesBefore + 2);
    EXPECT_FALSE(LotteryDay::spinIsFree());
    EXPECT_NE(scene()->getChildByName(ProgressNotice::NodeName), nullptr);
    EXPECT_EQ(sqlitetest::one(dbPath(), "select value from pendingSettings where key='Skarnel_Day'"),
              std::to_string(LotteryDay::today()));
}

}  // namespace
