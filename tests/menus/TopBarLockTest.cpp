// The lottery, achievements and settings buttons of the level map, the roster and the shop:
// each opens its screen or panel once, locks all three while it is open (with each screen's
// own sound rule), and the close refreshes the screen and frees them again.

#include "LotteryScene.h"
#include "RewardsFixture.h"

namespace {

using namespace rewards;

struct Host {
    const char* homeButton;  // the home screen's way there
    int sceneId;
    bool lockedLotteryClicks;  // whether a locked "lotteryBtn" still plays the click
    bool zoomFlip;             // whether the lottery comes in under a zoom-flip
};

void PrintTo(const Host& h, std::ostream* os) { *os << h.homeButton; }

class TopBarLockTest : public RewardsTest, public ::testing::WithParamInterface<Host> {
protected:
    MenuScreen* openHost() {
        launch();
        EXPECT_TRUE(tapAndSettle(GetParam().homeButton));
        return dynamic_cast<MenuScreen*>(scene()->getChildByTag(GetParam().sceneId));
    }
    engine::ui::Widget* button(MenuScreen* host, const char* name) { return testenv::findIn(host->topBar, name); }
    engine::Node* sidePanel(MenuScreen* host) { return host->contentLayer->getChildByTag(TagSidePanel); }
    std::size_t clicks() const {
        std::size_t n = 0;
        for (const std::string& s : sounds()) n += s == "music/button.mp3";
        return n;
    }
    // Every top-bar button pressed while something is open: nothing more opens.
    void pressAllLocked(MenuScreen* host, engine::Node* openPanel) {
        clearSounds();
        std::size_t depth = stackDepth();
        for (const char* name : {"lotteryBtn", "achieveBtn", "settingBtn"}) {
            ASSERT_TRUE(testenv::tap(button(host, name), name));
            frames(40);
        }
        EXPECT_EQ(stackDepth(), depth);
        EXPECT_EQ(sidePanel(host), openPanel);
        EXPECT_EQ(host->popupAllowed, 0);
        EXPECT_EQ(clicks(), GetParam().lockedLotteryClicks ? 3u : 2u);
    }
};

TEST_P(TopBarLockTest, APanelLocksTheTopBarUntilItCloses) {
    MenuScreen* host = openHost();
    ASSERT_NE(host, nullptr);
    for (const char* opener : {"achieveBtn", "settingBtn"}) {
        clearSounds();
        ASSERT_TRUE(tapAndSettle(button(host, opener), opener));
        EXPECT_EQ(clicks(), 1u) << opener;
        engine::Node* panel = sidePanel(host);
        ASSERT_NE(panel, nullptr) << opener;
        pressAllLocked(host, panel);
        ASSERT_TRUE(data()->setIntValue("keldor", 777));
        clearSounds();
        ASSERT_TRUE(tapAndSettle(testenv::findIn(panel, "closeBtn"), "closeBtn"));
        EXPECT_TRUE(sounds().empty()) << "the panels play no sound";
        EXPECT_EQ(sidePanel(host), nullptr);
        EXPECT_EQ(host->popupAllowed, 1);
        EXPECT_EQ(text(host->topBar, "goldNum"), "777");
    }
}

TEST_P(TopBarLockTest, TheLotteryPushesOverTheScreenAndItsBackRearmsIt) {
    MenuScreen* host = openHost();
    ASSERT_NE(host, nullptr);
    std::size_t depth = stackDepth();
    clearSounds();
    ASSERT_TRUE(testenv::tap(button(host, "lotteryBtn"), "lotteryBtn"));
    frames(1);
    EXPECT_EQ(dynamic_cast<engine::TransitionZoomFlipY*>(scene()) != nullptr, GetParam().zoomFlip);
    frames(40);
    EXPECT_EQ(clicks(), 1u);
    ASSERT_NE(screen<LotteryScene>(), nullptr);
    EXPECT_EQ(stackDepth(), depth + 1);
    EXPECT_EQ(host->popupAllowed, 0);
    ASSERT_TRUE(data()->setIntValue("tolvane", 4321));
    ASSERT_TRUE(testenv::tap("backBtn"));
    EXPECT_EQ(scene()->getChildByTag(GetParam().sceneId), host);
    EXPECT_EQ(stackDepth(), depth);
    EXPECT_EQ(host->popupAllowed, 1);
    EXPECT_EQ(text(host->topBar, "stoneNum"), "4321");
}

TEST_P(TopBarLockTest, TheLotterysAlertLeadsToTheShopOverTheScreen) {
    MenuScreen* host = openHost();
    ASSERT_NE(host, nullptr);
    LotteryDay::rememberSpin();
    ASSERT_TRUE(data()->setIntValue("keldor", 99));
    std::size_t depth = stackDepth();
    ASSERT_TRUE(tapAndSettle(button(host, "lotteryBtn"), "lotteryBtn"));
    ASSERT_TRUE(testenv::tap("startBtn"));
    ASSERT_TRUE(tapAndSettle(testenv::findIn(scene()->getChildByTag(TagLotteryAlert), "getMore"), "getMore"));
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::ShopType), 2);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::ToUIScene), 3);
    EXPECT_NE(scene()->getChildByTag(SceneShop), nullptr);
    // The shop took the lottery's place; the screen that pushed it is next below, unless that
    // was a shop, which the new one replaces too.
    bool overShop = GetParam().sceneId == SceneShop;
    EXPECT_EQ(stackDepth(), overShop ? depth : depth + 1);
    EXPECT_EQ(gold(), 99);
}

INSTANTIATE_TEST_SUITE_P(Screens, TopBarLockTest,
                         ::testing::Values(Host{"copyBtn", SceneLevelMap, false, false},
                                           Host{"roleBtn", SceneRoster, true, false},
                                           Host{"shopBtn", SceneShop, true, true}),
                         [](const ::testing::TestParamInfo<Host>& info) {
                             return std::to_string(info.param.sceneId);
                         });

}  // namespace
