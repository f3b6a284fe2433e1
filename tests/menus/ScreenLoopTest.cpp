// Going round every loop the buttons allow, many times (the roster pushed from the pre-game
// panel and left by its bottom bar, and the wheel's shortage alert leading to the shop whose
// top bar opens the wheel again, among them): the scene stack stays at most 3 deep and the
// memory in use stays flat.

#include "LevelScene.h"
#include "LotteryDay.h"
#include "LotteryScene.h"
#include "MemoryInUse.h"
#include "MenuFixture.h"
#include "RoleScene.h"
#include "ScreenIds.h"
#include "ShopScence.h"
#include "UIScene.h"

namespace {

using namespace menus;

using testsupport::bytesInUse;

class ScreenLoopTest : public MenuTest {
protected:
    void checkDepth() {
        EXPECT_LE(stackDepth(), 3u);
        maxDepth = std::max(maxDepth, stackDepth());
    }
    LevelScene* map() const { return screen<LevelScene>(); }
    engine::ui::Widget* node(const char* place) const { return testenv::findIn(testenv::findIn(map()->mapPanel, place), "btn"); }

    // home -> map -> pre-game -> battle -> win -> map -> home
    void winLoop() {
        ASSERT_TRUE(tapAndSettle("copyBtn"));
        checkDepth();
        ASSERT_TRUE(tapAndSettle(node("level1"), "node 1"));
        ASSERT_TRUE(tapAndSettle(testenv::findIn(map()->preGamePanel, "startBtn"), "start"));
        checkDepth();
        ASSERT_TRUE(winBattleByScript());
        ASSERT_TRUE(tapAndSettle(testenv::findIn(winOverlay(), "backBtn"), "win overlay's back"));
        checkDepth();
        ASSERT_NE(map(), nullptr);
        ASSERT_TRUE(tapAndSettle("homeBtn"));
        ASSERT_NE(screen<UIScene>(), nullptr);
    }
    RoleScene* roster() const { return screen<RoleScene>(); }
    ShopScence* shop() const { return screen<ShopScence>(); }
    ::testing::AssertionResult tapOn(engine::Node* root, const char* name) {
        return tapAndSettle(testenv::findIn(root, name), name);
    }

    // home -> map -> pre-game -> the roster pushed over the map: closed, left for the shop,
    // left for the map -> pages -> lottery, achievements, settings -> roster -> home
    void menuLoop() {
        ASSERT_TRUE(tapAndSettle("copyBtn"));
        ASSERT_TRUE(tapAndSettle(node("special1"), "special node"));
        ASSERT_TRUE(tapOn(map()->preGamePanel, "changeRole"));
        checkDepth();
        ASSERT_NE(roster(), nullptr);
        ASSERT_TRUE(tapOn(roster()->rolePanel, "roleClose"));
        ASSERT_NE(map(), nullptr);
        ASSERT_TRUE(tapOn(map()->preGamePanel, "changeRole"));
        ASSERT_TRUE(tapOn(roster()->rolePanel, "shopBtn"));
        checkDepth();
        ASSERT_NE(shop(), nullptr);
        ASSERT_TRUE(tapOn(shop()->bankPanel, "copyBtn"));
        ASSERT_TRUE(tapAndSettle(node("level1"), "node 1"));
        ASSERT_TRUE(tapOn(map()->preGamePanel, "changeRole"));
        ASSERT_TRUE(tapOn(roster()->rolePanel, "copyBtn"));
        checkDepth();
        ASSERT_TRUE(tapAndSettle("toRight"));
        ASSERT_TRUE(tapAndSettle("toLeft"));
        ASSERT_TRUE(tapAndSettle("lotteryBtn"));
        checkDepth();
        ASSERT_TRUE(tapAndSettle("backBtn"));
        for (const char* panel : {"achieveBtn", "settingBtn"}) {
            ASSERT_TRUE(tapAndSettle(panel));
            ASSERT_TRUE(tapOn(map()->contentLayer->getChildByTag(TagSidePanel), "closeBtn"));
        }
        ASSERT_TRUE(tapAndSettle("roleBtn"));
        checkDepth();
        ASSERT_TRUE(tapOn(roster()->rolePanel, "homeBtn"));
        ASSERT_NE(screen<UIScene>(), nullptr);
    }

    // map -> wheel, too little gold for a spin -> its alert's "Get more" -> shop -> wheel from
    // the shop's top bar -> "Get more" -> ... -> wheel -> back to the shop -> map -> home
    void wheelLoop() {
        ASSERT_TRUE(data()->setIntValue("keldor", LotteryScene::SpinCost - 1));
        LotteryDay::rememberSpin();
        ASSERT_TRUE(tapAndSettle("copyBtn"));
        for (int turn = 0; turn < 3; ++turn) {
            ASSERT_TRUE(tapAndSettle("lotteryBtn"));
            checkDepth();
            ASSERT_NE(screen<LotteryScene>(), nullptr);
            ASSERT_TRUE(tapAndSettle("startBtn"));
            ASSERT_TRUE(tapOn(scene()->getChildByTag(TagLotteryAlert), "getMore"));
            checkDepth();
            ASSERT_NE(shop(), nullptr);
        }
        // Over the map: the shop that took the wheel's place, and the wheel opened from it.
        EXPECT_EQ(stackDepth(), 2u);
        ASSERT_TRUE(tapAndSettle("lotteryBtn"));
        ASSERT_TRUE(tapAndSettle("backBtn"));
        ASSERT_NE(shop(), nullptr) << "the wheel goes back to the screen it was opened from";
        ASSERT_TRUE(tapOn(shop()->bankPanel, "copyBtn"));
        ASSERT_NE(map(), nullptr);
        ASSERT_TRUE(tapAndSettle("homeBtn"));
        ASSERT_NE(screen<UIScene>(), nullptr);
    }

    std::size_t maxDepth = 0;
};

TEST_F(ScreenLoopTest, TwoHundredRoundsKeepTheStackBoundedAndTheMemoryFlat) {
    launch();
    data()->setTeachingMode(2);
    engine::Log::setSink(nullptr);
    // Warm-up: pictures, fonts and layouts are cached once.
    winLoop();
    menuLoop();
    wheelLoop();
    frames(2);
    const std::size_t before = bytesInUse();
    for (int round = 0; round < 200 && !HasFatalFailure(); ++round) {
        // A whole battle every tenth round keeps the run short; the menus go round every time.
        if (round % 10 == 0) winLoop();
        menuLoop();
        wheelLoop();
    }
    frames(2);
    const std::size_t after = bytesInUse();
    EXPECT_LE(maxDepth, 3u);
    // Flat: well under what 200 rounds would leave behind if one map or battle leaked.
    EXPECT_LT(after, before + 1024 * 1024) << "before " << before << " after " << after;
}

}  // namespace
