// Start-up, the home screen it runs, the sound switch and the shortage alert, on the
// headless engine with the build's resources.

#include <algorithm>
#include <filesystem>

#include "AppDelegate.h"
#include "EngineTestEnv.h"
#include "ProgressNotice.h"
#include "SQLiteDB.h"
#include "SceneManager.h"
#include "SettingsKeys.h"
#include "SoundControl.h"
#include "SqliteTestFile.h"
#include "UIScene.h"
#include "engine/AudioPlayer.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/UserDefault.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/Widget.h"

namespace {

using engine::ui::findWidgetByName;

// Runs the application's real start-up and checks what it leaves behind: the writable database,
// the view, the stored settings and the home screen with its buttons, sounds and shortage alert.
// Files and settings that start-up reads are put in place before launch; afterwards home and
// widget search the running scene afresh on each call, so they follow a replaced scene. Taps go
// through touch input, and their effect is read from stored keys, the log and the audio history.
// That history is cleared just before the action under test. The last test repeats the launch on
// an offscreen surface and saves pictures.
class StartupTest : public testenv::EngineTest {
protected:
    // A fatal assertion here leaves only this method, not the calling test; the test then goes on
    // with its own checks.
    void launch() {
        ASSERT_TRUE(m_app.applicationDidFinishLaunching());
        frames(2);
    }
    std::string writableDb() const { return m_dataDir + "db.db"; }
    std::string seedDb() const { return std::string(IA_TEST_RESOURCE_ROOT) + "/height_960/db.db"; }
    engine::Scene* scene() const { return engine::Director::getInstance()->getRunningScene(); }
    // Looks only at the scene's direct children and gives null when the running scene has no home
    // layer.
    UIScene* home() const {
        for (engine::Node* child : scene()->getChildren())
            if (auto* layer = dynamic_cast<UIScene*>(child)) return layer;
        return nullptr;
    }
    engine::ui::Widget* widget(const char* name) const { return findWidgetByName(home(), name); }
    void tap(engine::Node* node) {
        // The centre is taken in the node's own space, so its anchor point does not matter. The
        // point is worked out before the touch, and the node is not used again afterwards, since
        // the tap may remove it.
        engine::Vec2 at = node->convertToWorldSpace(
            engine::Vec2(node->getContentSize().width / 2.f, node->getContentSize().height / 2.f));
        touchDown(at.x, at.y);
        touchUp(at.x, at.y);
        frames(1);
    }

    AppDelegate m_app;
};

TEST_F(StartupTest, FirstLaunchCopiesTheSeedSetsTheViewAndShowsTheHomeScreen) {
    // Without this precondition the copy step would not be what is tested.
    ASSERT_FALSE(std::filesystem::exists(writableDb()));
    launch();
    EXPECT_TRUE(logContains("copy db success"));
    // Equal bytes also show that the launch itself has not altered the fresh copy.
    EXPECT_EQ(sqlitetest::readBytes(writableDb()), sqlitetest::readBytes(seedDb()));
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(), std::vector<std::string>{"height_960"});
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(view->getDesignResolutionSize().height, 640.f);
    EXPECT_EQ(engine::Director::getInstance()->getAnimationInterval(), 1.0 / 60.0);
    // The default of -1 differs from the expected 0, so a key that was never stored fails the
    // check.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("Skarnel_OS_IPAD", -1), 0);
    EXPECT_EQ(SceneManager::getInstance()->getIntValue("courseOrder"), 1);

    ASSERT_NE(home(), nullptr);
    for (const char* name : {"roleBtn", "shopBtn", "copyBtn", "homeBtn", "lotteryBtn", "achieveBtn", "cz"})
        EXPECT_NE(widget(name), nullptr) << name;
    // These three are in the layout but stay hidden; the fly stands in the place of "cz".
    EXPECT_FALSE(widget("lotteryBtn")->isVisible());
    EXPECT_FALSE(widget("achieveBtn")->isVisible());
    EXPECT_FALSE(widget("cz")->isVisible());
    engine::Node* bar = widget("roleBtn")->getParent();
    EXPECT_EQ(bar->getPosition(), engine::Vec2(480.f, 320.f));
    engine::Node* fly = widget("cz")->getParent()->getChildByTag(98);
    ASSERT_NE(fly, nullptr);
    // Both nodes have the same parent, so their positions can be compared directly.
    EXPECT_EQ(fly->getPosition(), widget("cz")->getPosition());
    EXPECT_EQ(fly->getNumberOfRunningActions(), 1u);

    m_app.applicationDidEnterBackground();
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    m_app.applicationWillEnterForeground();
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
}

TEST_F(StartupTest, FlyCyclesItsFourFramesEveryPointEightSeconds) {
    launch();
    auto* fly = dynamic_cast<engine::Sprite*>(widget("cz")->getParent()->getChildByTag(98));
    ASSERT_NE(fly, nullptr);
    // The sprite does not tell which frame it shows, so its texture rectangle is matched against
    // those of the four named frames.
    std::vector<engine::Rect> rects;
    for (int i = 1; i <= 4; ++i) {
        engine::SpriteFrame* frame =
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("indexFly" + std::to_string(i) + ".png");
        ASSERT_NE(frame, nullptr) << i;
        rects.push_back(frame->getRect());
    }
    // Runs of the frame shown, frame by frame over 2 s: 1, 2, 3, 4, 1, ... each 12 frames long.
    std::vector<std::pair<int, int>> runs;
    for (int f = 0; f < 120; ++f) {
        const engine::Rect& now = fly->getTextureRect();
        auto same = [&now](const engine::Rect& r) { return r.origin == now.origin && r.size == now.size; };
        // A rectangle that matches none gives 5, a number the cycle check below never expects.
        int shown = static_cast<int>(std::find_if(rects.begin(), rects.end(), same) - rects.begin()) + 1;
        // A new run starts whenever the shown frame changes; each run holds the frame's number and
        // how many drawn frames it lasted.
        if (runs.empty() || runs.back().first != shown) runs.push_back({shown, 0});
        ++runs.back().second;
        frames(1);
    }
    // 120 frames at 12 each make about 10 runs; 8 leaves room for the cut ones at both ends.
    ASSERT_GE(runs.size(), 8u);
    for (size_t i = 1; i < runs.size(); ++i) {
        // The remainder wraps the cycle: after 3 comes 3 % 4 + 1 = 4, after 4 comes 4 % 4 + 1 = 1.
        EXPECT_EQ(runs[i].first, runs[i - 1].first % 4 + 1) << i;
        // The first and last runs may be cut by the sampling window, so only those between must
        // last 12 frames, which is 0.2 s at 60 frames a second.
        if (i + 1 < runs.size()) {
            EXPECT_EQ(runs[i].second, 12) << i;
        }
    }
}

TEST_F(StartupTest, HomeScreenPinsItsCornersToAWiderScreen) {
    engine::GLView* view = engine::GLView::create("wide");
    view->setFrameSize(1136.f, 640.f);
    // The view is set before launch, which then keeps it; the visible size below confirms this.
    engine::Director::getInstance()->setOpenGLView(view);
    launch();
    ASSERT_EQ(engine::Director::getInstance()->getVisibleSize(), engine::Size(1136.f, 640.f));
    engine::Node* layout = widget("cz")->getParent();
    // These are layout coordinates. The centred layout is 960 wide in 1136, so 88 px are free on
    // each side: the left screen edge is x = -88 and the right one 960 + 88 = 1048.
    EXPECT_EQ(layout->getChildByTag(3)->getPosition(), engine::Vec2(-88.f, 80.f));
    EXPECT_EQ(layout->getChildByTag(4)->getPosition(), engine::Vec2(1048.f, 80.f));
    EXPECT_EQ(widget("lotteryBtn")->getPosition(), engine::Vec2(968.f, 560.f));
    EXPECT_EQ(widget("roleBtn")->getParent()->getPosition(), engine::Vec2(568.f, 320.f));
    // The alert's 960 x 640 layout is centred in the visible area.
    SceneManager::getInstance()->showAlertLack(AlertLackGold);
    // (1136 - 960) / 2 = 88 from the left, and nothing from the bottom because the heights are
    // equal.
    EXPECT_EQ(scene()->getChildByTag(alertTag)->getPosition(), engine::Vec2(88.f, 0.f));
}

TEST_F(StartupTest, HomeScreenPinsItsCornersToATallerScreen) {
    launch();
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    view->setFrameSize(960.f, 720.f);
    // This follows launch because start-up sets the policy to FIXED_HEIGHT. With the width fixed,
    // the extra 80 px of height become visible.
    view->setDesignResolutionSize(960.f, 640.f, engine::ResolutionPolicy::FIXED_WIDTH);
    ASSERT_EQ(engine::Director::getInstance()->getVisibleSize(), engine::Size(960.f, 720.f));
    // Positions are worked out when the screen is built, so a new one is needed after the view has
    // changed.
    engine::Director::getInstance()->replaceScene(UIScene::createScene());
    frames(2);
    engine::Node* layout = widget("cz")->getParent();
    // The centred layout starts (720 - 640) / 2 = 40 px up, so y = 40 in the layout is 80 on
    // screen, the same height as on the wide screen.
    EXPECT_EQ(layout->getChildByTag(3)->getPosition(), engine::Vec2(0.f, 40.f));
    EXPECT_EQ(layout->getChildByTag(4)->getPosition(), engine::Vec2(960.f, 40.f));
    EXPECT_EQ(widget("achieveBtn")->getPosition(), engine::Vec2(790.f, 520.f));
    EXPECT_EQ(layout->getPosition(), engine::Vec2(480.f, 360.f));
    // The button bar stays at 320 instead of moving to the new middle at 360.
    EXPECT_EQ(widget("roleBtn")->getParent()->getPosition(), engine::Vec2(480.f, 320.f));
}

TEST_F(StartupTest, SecondLaunchOpensThePlayersCopyAndForcesTheSoundBackOn) {
    std::filesystem::copy_file(seedDb(), writableDb());
    // The changed value tells the two databases apart: reading 4321 after launch proves that the
    // player's copy was opened and not replaced by the seed.
    sqlitetest::exec(writableDb(), "update keyValue set value='4321' where key='keldor';");
    engine::UserDefault::getInstance()->setBoolForKey("Skarnel_bSound", false);
    launch();
    EXPECT_FALSE(logContains("source db file not exit"));
    EXPECT_FALSE(logContains("copy db success"));
    EXPECT_EQ(SceneManager::getInstance()->getIntValue("keldor"), 4321);
    EXPECT_TRUE(SettingsKeys::getBool(SettingsKeys::Sound));
}

TEST_F(StartupTest, ABrokenDatabaseIsKeptAsideAndTheSeedTakesItsPlace) {
    // These bytes lack the SQLite header, so the file exists but cannot be read as a database.
    sqlitetest::writeBytes(writableDb(), std::string(2048, '#'));
    launch();
    ASSERT_NE(home(), nullptr);
    // The text comes from the seed's data, and the write after it shows that the replacement is
    // open for changes too.
    EXPECT_EQ(SceneManager::getInstance()->getKeyValue("lackGold"), "Not enough gold!");
    EXPECT_TRUE(SceneManager::getInstance()->setIntValue("keldor", 10));
    std::vector<std::string> aside;
    // rfind with position 0 tests for a prefix. The rest of the name varies, so the folder has to
    // be searched.
    for (const auto& entry : std::filesystem::directory_iterator(m_dataDir))
        if (entry.path().filename().string().rfind("db.db.damaged-", 0) == 0) aside.push_back(entry.path().string());
    ASSERT_EQ(aside.size(), 1u);
    // The damaged file is moved as it was, byte for byte.
    EXPECT_EQ(sqlitetest::readBytes(aside[0]), std::string(2048, '#'));
    engine::Node* notice = home()->getChildByName(ProgressNotice::NodeName);
    ASSERT_NE(notice, nullptr);
    auto* line = dynamic_cast<engine::ui::TextBMFont*>(notice->getChildren().front());
    ASSERT_NE(line, nullptr);
    // The notice gives the file name alone, without its folder.
    EXPECT_EQ(line->getString(), "Saved data could not be read: kept as " +
                                     std::filesystem::path(aside[0]).filename().string());
}

TEST_F(StartupTest, BottomBarButtonsStoreTheirKeysAndPlayTheClick) {
    launch();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    engine::AudioPlayer* audio = engine::AudioPlayer::getInstance();
    struct Press {
        const char* button;
        const char* key;
        int stored;
        size_t clicks;
    };
    // Each press leaves the home screen, so each starts from a new one. The shop opens its
    // first page as if its tab were pressed, with a click of its own.
    for (const Press& press : {Press{"roleBtn", "SHOW_ROLE", 0, 1}, Press{"shopBtn", "TOSHOP", 1, 2}, Press{"copyBtn", "", 0, 1}}) {
        engine::Director::getInstance()->replaceScene(UIScene::createScene());
        frames(1);
        // 7 differs from both expected values, 0 and 1, so the stored number must come from this
        // press. The copy button has an empty key and skips this step.
        if (*press.key) store->setIntegerForKey(press.key, 7);
        audio->clearHistory();
        tap(widget(press.button));
        if (*press.key) {
            EXPECT_EQ(store->getIntegerForKey(press.key, -1), press.stored) << press.button;
        }
        // This builds a list of as many click sounds as expected, two for the shop, so any other
        // effect or a missing click fails.
        EXPECT_EQ(audio->getPlayedEffects(), std::vector<std::string>(press.clicks, "music/button.mp3")) << press.button;
    }
    // The home button has no handler here.
    engine::Director::getInstance()->replaceScene(UIScene::createScene());
    frames(1);
    audio->clearHistory();
    tap(widget("homeBtn"));
    EXPECT_TRUE(audio->getPlayedEffects().empty());
}

TEST_F(StartupTest, SoundEffectsFollowTheStoredSwitch) {
    launch();
    engine::AudioPlayer* audio = engine::AudioPlayer::getInstance();
    audio->clearHistory();
    // The switch is looked up at each sound rather than remembered: changing it takes effect
    // without a new launch.
    SettingsKeys::setBool(SettingsKeys::Sound, false);
    SoundControl::getInstance()->playGotGold();
    EXPECT_TRUE(audio->getPlayedEffects().empty());
    SettingsKeys::setBool(SettingsKeys::Sound, true);
    SoundControl* sound = SoundControl::getInstance();
    sound->playButtonClick();
    sound->playUpgradeSound();
    sound->playGotGold();
    sound->playCollision();
    sound->playGotItem();
    sound->playFailSound();
    sound->playWinSound();
    // The history keeps the order of the calls, and the sound asked for while the switch was off
    // is not in it.
    EXPECT_EQ(audio->getPlayedEffects(),
              (std::vector<std::string>{"music/button.mp3", "music/upgrade.mp3", "music/gotGold.mp3",
                                        "music/collision.mp3", "music/gotItem.mp3", "music/gameover.mp3",
                                        "music/gamewin.mp3"}));
}

TEST_F(StartupTest, ShortageAlertShowsOnceAndItsButtonsAct) {
    launch();
    SceneManager* manager = SceneManager::getInstance();
    manager->showAlertLack(AlertLackGold);
    // A second call while an alert is up leaves one alert, which carries the text of the later
    // call.
    manager->showAlertLack(AlertLackStone);
    frames(1);
    int alerts = 0;
    // getChildByTag would return one match and hide a duplicate, so the children are counted.
    for (engine::Node* child : scene()->getChildren()) alerts += child->getTag() == alertTag ? 1 : 0;
    EXPECT_EQ(alerts, 1);
    engine::Node* alert = scene()->getChildByTag(alertTag);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getLocalZOrder(), alertTag);
    auto* title = dynamic_cast<engine::ui::TextBMFont*>(findWidgetByName(alert, "title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), manager->getKeyValue("lackStone"));

    // The alert covers the screen: the buttons below take no touch while it is shown.
    engine::AudioPlayer::getInstance()->clearHistory();
    // The tap lands where the role button is, but the alert above takes it, so no click is heard.
    tap(widget("roleBtn"));
    EXPECT_TRUE(engine::AudioPlayer::getInstance()->getPlayedEffects().empty());

    tap(findWidgetByName(alert, "closeBtn"));
    EXPECT_EQ(scene()->getChildByTag(alertTag), nullptr);
    // Checked before the "getMore" press below, because closing alone must not choose a shop page.
    EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey("Skarnel_shopType"));

    manager->showAlertLack(AlertLackStone);
    frames(1);
    tap(findWidgetByName(scene()->getChildByTag(alertTag), "getMore"));
    EXPECT_EQ(scene()->getChildByTag(alertTag), nullptr);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::ShopType), 2);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::ToUIScene), 2);
    EXPECT_TRUE(logContains("I want to go to the stroe "));
}

TEST_F(StartupTest, ShortageAlertTitleNamesTheMissingCurrency) {
    launch();
    SceneManager* manager = SceneManager::getInstance();
    // Distinct texts, so that the layout's own title cannot pass for either.
    manager->setIntValue("lackGold", 111);
    manager->setIntValue("lackStone", 222);
    const std::string layoutTitle = "Not enough gold!";
    // Kinds 1 and 3 both take the gold text and 2 the stone text; a kind outside these, such as 0
    // or 7, leaves the layout's title as it is.
    const std::pair<int, std::string> cases[] = {{1, "111"}, {2, "222"}, {3, "111"}, {0, layoutTitle}, {7, layoutTitle}};
    for (const auto& [kind, text] : cases) {
        // The previous alert is still up at each call, so the title found must already belong to
        // the newest kind, with no frame in between.
        manager->showAlertLack(kind);
        auto* title = dynamic_cast<engine::ui::TextBMFont*>(findWidgetByName(scene()->getChildByTag(alertTag), "title"));
        ASSERT_NE(title, nullptr) << kind;
        EXPECT_EQ(title->getString(), text) << kind;
    }
}

// Drawn offscreen for a person to look at: home-*.png in the test's working folder.
class HomeScreenshotTest : public StartupTest {
protected:
    engine::BackendKind backendKind() const override { return engine::BackendKind::Offscreen; }
    void shoot(const std::string& name) {
        // Draws at once, so the picture shows the state at this moment, including an alert just
        // added.
        engine::Director::getInstance()->drawScene();
        const std::string path = (std::filesystem::current_path() / name).string();
        ASSERT_TRUE(engine::Runtime::saveScreenshot(path));
        EXPECT_TRUE(std::filesystem::exists(path));
    }
};

TEST_F(HomeScreenshotTest, HomeAndItsShortageAlertOnAWideScreen) {
    // A 16:9 surface in place of the fixture's 3:2 one.
    engine::Runtime::shutdown();
    // The engine is started anew with the same data folder, so the fixture's paths stay valid for
    // launch.
    engine::RuntimeOptions options;
    options.backend = backendKind();
    options.width = 1136;
    options.resourceRoot = IA_TEST_RESOURCE_ROOT;
    options.writablePath = m_dataDir;
    ASSERT_TRUE(engine::Runtime::init(options));
    launch();
    // Taken before the alert is shown, which would otherwise cover the plain home screen.
    shoot("home-wide.png");
    SceneManager::getInstance()->showAlertLack(AlertLackStone);
    frames(1);
    shoot("home-wide-alert.png");
}

}  // namespace
