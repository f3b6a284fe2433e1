// What every menu screen shares: creation, ended-touch handlers, the top bar, the refresh
// protocol, side panels, balance checks, missing widgets, and the tap helper itself.

#include "BalanceCheck.h"
#include "LayoutWidget.h"
#include "LevelScene.h"
#include "UIScene.h"
#include "MenuFixture.h"
#include "MenuScreen.h"
#include "ScreenCreate.h"
#include "ScreenIds.h"
#include "ScreenRefresh.h"
#include "SidePanel.h"
#include "TopBannerLayer.h"
#include "engine/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextBMFont.h"

namespace {

using namespace menus;
using Kind = engine::ui::Widget::TouchEventType;

// A main screen made of the shared parts only.
class ProbeScreen : public MenuScreen {
public:
    static ProbeScreen* create() { return ScreenCreate::finish(new ProbeScreen()); }
    // The bar has to be added before updatePackage, because that call writes the counters into it.
    // A failed initScreen ends the set-up before either step.
    bool init() override {
        if (!initScreen(TagMapContent)) return false;
        addTopBar(this, &ProbeScreen::toLottery, &ProbeScreen::toAchievement, &ProbeScreen::toSetting);
        updatePackage();
        return true;
    }
    // The hook that ScreenRefresh ends up calling on a screen it finds. Counting the calls lets a
    // test tell one refresh from none or two, which the redrawn counters alone could not show.
    void updatePackage() override {
        ++refreshes;
        popupAllowed = 1;
        writeCounters();
    }
    // The handlers are given the touch kind and leave the decision to MenuTouch, so a kind it does
    // not accept opens nothing.
    void toLottery(engine::Ref*, Kind kind) {
        if (MenuTouch::ended(kind)) openLottery(false, false);
    }
    void toAchievement(engine::Ref*, Kind kind) {
        if (MenuTouch::endedWithClick(kind)) openAchievements();
    }
    void toSetting(engine::Ref*, Kind kind) {
        if (MenuTouch::endedWithClick(kind)) openSettings();
    }
    // Already counts the call made by init, so a test compares with a value read beforehand and
    // not with 0.
    int refreshes = 0;
};

class ScreenModelTest : public MenuTest {
protected:
    // A scene holding a probe screen at the map's SceneId, run in place of the home screen.
    ProbeScreen* runProbe(int sceneId = SceneLevelMap) {
        engine::Scene* probeScene = engine::Scene::create();
        ProbeScreen* probe = ProbeScreen::create();
        // The id serves as both z-order and tag. The tag is what lets a stored screen number lead
        // back to the probe, so a probe run under another id would not be found as the map.
        probeScene->addChild(probe, sceneId, sceneId);
        engine::Director::getInstance()->replaceScene(probeScene);
        frames(1);
        return probe;
    }
    std::string counter(ProbeScreen* probe, const char* name) {
        auto* label = dynamic_cast<engine::ui::TextBMFont*>(testenv::findIn(probe->topBar, name));
        return label ? label->getString() : "<none>";
    }
};

TEST_F(ScreenModelTest, TopBarIsPinnedToTheVisibleTopOnEveryShape) {
    // Both shapes are 640 high and differ in width, so the horizontal check against margins.offX
    // runs with two widths.
    struct Case {
        int width, height;
    } cases[] = {{1136, 640}, {960, 640}};
    for (const Case& c : cases) {
        launch(c.width, c.height);
        ProbeScreen* probe = runProbe();
        engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        engine::ui::Widget* bar = testenv::findIn(probe->topBar, "topPanel");
        ASSERT_NE(bar, nullptr);
        // The bar's top edge meets the visible top.
        engine::Vec2 top = bar->convertToWorldSpace(engine::Vec2(0, bar->getContentSize().height));
        EXPECT_NEAR(top.y, visible.height, 0.5f) << c.width << "x" << c.height;
        EXPECT_NEAR(bar->convertToWorldSpace(engine::Vec2()).x, probe->margins.offX, 0.5f);
        EXPECT_EQ(probe->topBar->getLocalZOrder(), TagTopBar);
        // The same constant is the bar's z-order and its tag within contentLayer.
        EXPECT_EQ(probe->contentLayer->getChildByTag(TagTopBar), probe->topBar);
        EXPECT_EQ(probe->getChildByTag(TagMapContent), probe->contentLayer);
    }
}

TEST_F(ScreenModelTest, CountersShowTheStoredBalancesAndRedrawOnRefresh) {
    launch();
    ProbeScreen* probe = runProbe();
    EXPECT_EQ(counter(probe, "goldNum"), data()->getKeyValue("keldor"));
    EXPECT_EQ(counter(probe, "stoneNum"), data()->getKeyValue("tolvane"));
    ASSERT_TRUE(data()->setIntValue("keldor", 4321));
    // Storing a balance does not touch the label; it stays stale until a refresh. The check needs
    // a starting balance other than 4321.
    EXPECT_NE(counter(probe, "goldNum"), "4321");
    // The refresh looks the screen up by this number, so it must equal the id runProbe used as the
    // tag.
    SettingsKeys::setInt(SettingsKeys::TopScene, SceneLevelMap);
    ScreenRefresh::refreshTopScreen();
    EXPECT_EQ(counter(probe, "goldNum"), "4321");
}

TEST_F(ScreenModelTest, HandlersActOnTheEndedTouchOnly) {
    launch();
    engine::ui::Widget* copy = testenv::findInScene("copyBtn");
    ASSERT_NE(copy, nullptr);
    engine::Vec2 at = testenv::centreOf(copy);
    // Pressed, then released away from the button: cancelled, nothing happens.
    touchDown(at.x, at.y);
    touchMove(at.x + 300, at.y + 300);
    touchUp(at.x + 300, at.y + 300);
    // Long enough for a screen change to have shown itself, so the home screen still being there
    // means that the press was dropped and not merely slow.
    frames(40);
    EXPECT_NE(screen<UIScene>(), nullptr);
    // The same button pressed properly does leave the home screen, which ties the earlier result
    // to where the touch was released.
    ASSERT_TRUE(tapAndSettle("copyBtn"));
    EXPECT_EQ(screen<UIScene>(), nullptr);
    EXPECT_NE(screen<LevelScene>(), nullptr);
}

TEST_F(ScreenModelTest, EveryHomeButtonReplacesTheHomeScreenWithItsScreen) {
    launch();
    struct Exit {
        const char* button;
        int sceneId;
    };
    for (const Exit& exit : {Exit{"roleBtn", SceneRoster}, Exit{"shopBtn", SceneShop}, Exit{"copyBtn", SceneLevelMap}}) {
        // The previous round left the home screen, so each exit starts from a new one.
        engine::Director::getInstance()->replaceScene(UIScene::createScene());
        frames(2);
        ASSERT_TRUE(tapAndSettle(exit.button));
        EXPECT_EQ(screen<UIScene>(), nullptr) << exit.button;
        EXPECT_NE(scene()->getChildByTag(exit.sceneId), nullptr) << exit.button;
        EXPECT_EQ(stackDepth(), 1u) << exit.button;
    }
}

TEST_F(ScreenModelTest, RefreshFindsTheScreenBelowByItsStoredNumber) {
    launch();
    ProbeScreen* probe = runProbe();
    int before = probe->refreshes;
    // Something pushed over the map pops back and refreshes it.
    for (auto key : {SettingsKeys::TopScene, SettingsKeys::CurrentScene}) {
        engine::Director::getInstance()->pushScene(engine::Scene::create());
        frames(1);
        ASSERT_EQ(stackDepth(), 2u);
        // Each round sets just the key its own pop function reads.
        SettingsKeys::setInt(key, SceneLevelMap);
        if (key.name == SettingsKeys::TopScene.name)
            ScreenRefresh::popAndRefreshTopScreen();
        else
            ScreenRefresh::popAndRefreshCurrentScreen();
        // The screen below is running at once, before the next frame.
        EXPECT_EQ(scene()->getChildByTag(SceneLevelMap), probe);
        // Exactly one refresh per pop: a count of 5 before the loop must be 6 after the first
        // round and 7 after the second.
        EXPECT_EQ(probe->refreshes, ++before);
    }
    // A number no screen carries refreshes nothing and does not fail.
    SettingsKeys::setInt(SettingsKeys::TopScene, SceneShop);
    ScreenRefresh::refreshTopScreen();
    SettingsKeys::setInt(SettingsKeys::TopScene, 7);
    ScreenRefresh::refreshTopScreen();
    // The loop has moved `before` along with the count, so this covers the two calls above alone.
    EXPECT_EQ(probe->refreshes, before);
}

TEST_F(ScreenModelTest, SidePanelDropsInRestsSixAboveAndLeavesUpwards) {
    launch();
    ProbeScreen* probe = runProbe();
    auto* panel = engine::Layer::create();
    engine::Vec2 target(100, 95);
    SidePanel::slideIn(panel, probe->contentLayer, target);
    EXPECT_EQ(probe->contentLayer->getChildByTag(TagSidePanel), panel);
    // The start is above the view: with a visible height of 640 the panel begins at y = 960.
    EXPECT_FLOAT_EQ(panel->getPositionY(), 1.5f * probe->margins.visible.height);
    // The move has two stages: after 12 frames the panel is at the target's 95, and 13 frames
    // later it has settled at 95 + 6 = 101. x keeps the target's value.
    frames(12);
    EXPECT_NEAR(panel->getPositionY(), 95.f, 0.5f);
    frames(13);
    EXPECT_NEAR(panel->getPositionY(), 101.f, 0.5f);
    EXPECT_NEAR(panel->getPositionX(), 100.f, 0.01f);
    bool done = false;
    // The callback holds `done` by reference, so the slide has to finish within this test; the
    // frames below see to that.
    SidePanel::slideOut(panel, SidePanel::SlideOutSeconds, [&done] { done = true; });
    // Brackets the end of the slide: not reported after 17 frames, reported by the 19th.
    frames(17);
    EXPECT_FALSE(done);
    frames(2);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(panel->getPositionY(), 1.5f * probe->margins.visible.height);
}

TEST_F(ScreenModelTest, BalanceChecksPassAtTheCostAndAlertBelowIt) {
    launch();
    // Each row pairs a check with the balance it reads and the text key of its alert's title.
    struct Case {
        bool (*check)(int);
        const char* key;
        const char* title;
    } cases[] = {{BalanceCheck::checkGold, "keldor", "lackGold"}, {BalanceCheck::checkStone, "tolvane", "lackStone"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(data()->setIntValue(c.key, 50));
        // Starts at 1 so that the 0 written by a failing check can be told from a passing check,
        // which leaves the key alone.
        SettingsKeys::setInt(SettingsKeys::ToShop, 1);
        // The limit is inclusive: a balance of 50 covers a cost of 50 but not 51.
        EXPECT_TRUE(c.check(50)) << c.key;
        EXPECT_EQ(scene()->getChildByTag(alertTag), nullptr);
        EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::ToShop), 1);
        EXPECT_FALSE(c.check(51)) << c.key;
        ASSERT_NE(scene()->getChildByTag(alertTag), nullptr);
        auto* title = dynamic_cast<engine::ui::TextBMFont*>(testenv::findIn(scene()->getChildByTag(alertTag), "title"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), data()->getKeyValue(c.title));
        EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::ToShop), 0);
        // A check only compares; paying is left to the caller, so the balance is still 50 after
        // both calls.
        EXPECT_EQ(data()->getIntValue(c.key), 50);
        // Both alerts carry the same tag, so one left standing would break the next row's check
        // that a passing balance raises none.
        scene()->removeChildByTag(alertTag);
    }
}

TEST_F(ScreenModelTest, AMissingWidgetIsOneLogLineNamingLayoutAndWidget) {
    launch();
    // The layout holds nothing but topPanel, so every lookup of a counter or button misses. The
    // second argument is the name the log lines report.
    engine::ui::Widget* bar = engine::ui::loadLayoutFromString(
        R"({"root": {"type": "Panel", "children": [{"type": "Widget", "name": "topPanel"}]}})", "TopBar.json");
    m_log.clear();
    TopBar::writeCounters(bar);
    EXPECT_EQ(TopBar::button(bar, "lotteryBtn"), nullptr);
    // Two lines come from writeCounters, goldNum first, and the third from the button lookup.
    ASSERT_EQ(m_log.size(), 3u);
    EXPECT_EQ(m_log[0], "TopBar.json has no widget \"goldNum\": that control is left out");
    EXPECT_EQ(m_log[2], "TopBar.json has no widget \"lotteryBtn\": that control is left out");
    // A widget of another kind is left out the same way.
    m_log.clear();
    // topPanel exists here but is a plain Widget, so the cast to Button is what fails; the result
    // is null and one log line, as for an absent name.
    EXPECT_EQ(LayoutWidget::findAs<engine::ui::Button>(bar, "TopBar.json", "topPanel"), nullptr);
    EXPECT_EQ(m_log.size(), 1u);
}

TEST_F(ScreenModelTest, TopBannerShowsTheCountersAndItsOtherButtonsDoNothing) {
    launch();
    engine::Director::getInstance()->replaceScene(TopBannerLayer::createScene());
    frames(1);
    auto* banner = screen<TopBannerLayer>();
    ASSERT_NE(banner, nullptr);
    auto* gold = dynamic_cast<engine::ui::TextBMFont*>(testenv::findIn(banner, "goldNum"));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getString(), data()->getKeyValue("keldor"));
    m_log.clear();
    // The taps must land, so the empty log below cannot come from presses that never reached the
    // buttons.
    ASSERT_TRUE(tapAndSettle("achieveBtn"));
    ASSERT_TRUE(tapAndSettle("settingBtn"));
    EXPECT_TRUE(m_log.empty());
}

TEST_F(ScreenModelTest, TheTapHelperCannotPressAHiddenCoveredOrOffscreenWidget) {
    launch();
    ProbeScreen* probe = runProbe();
    engine::ui::Widget* button = testenv::findIn(probe->topBar, "settingBtn");
    // Shows that the button can be pressed as it stands, so each refusal below comes from the one
    // change made before it.
    ASSERT_TRUE(testenv::tap(button));
    frames(1);

    button->setVisible(false);
    EXPECT_FALSE(testenv::tap(button));
    // Undone before the next case, as is the cover further down; otherwise an earlier obstacle
    // could explain a later refusal.
    button->setVisible(true);

    // A panel that takes touches, over the bar.
    auto* cover = engine::ui::Layout::create();
    cover->setContentSize(engine::Size(2000, 2000));
    cover->setTouchEnabled(true);
    // Added to the layer that also holds the bar, so the z-order decides which of the two gets the
    // touch.
    probe->contentLayer->addChild(cover, 50);
    frames(1);
    EXPECT_FALSE(testenv::tap(button));
    cover->removeFromParent();
    frames(1);

    // The bar sits at the visible top, so moving it up by 500 takes the button out of view.
    probe->topBar->setPositionY(probe->topBar->getPositionY() + 500);
    EXPECT_FALSE(testenv::tap(button));
    // Tests pass the result of a lookup straight to the helper, so a widget that was not found
    // must give a failed tap and not a crash.
    EXPECT_FALSE(testenv::tap(nullptr));
}

}  // namespace
