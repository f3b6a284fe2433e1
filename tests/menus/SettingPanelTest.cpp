// The settings panel over the level map: the tabs and their pages, the hand-mode marker, the
// close button's place on three screen shapes, that nothing it does changes a stored value,
// and the language, sound, music and about members that both panels carry unbound.

#include <fstream>
#include <functional>
#include <sstream>

#include "AchievementScence.h"
#include "LevelScene.h"
#include "RewardsFixture.h"
#include "SettingLayer.h"
#include "engine/ui/Button.h"

namespace {

using namespace rewards;

// Drives the panel by simulated taps on a launched level map, then reads back visibility, stored
// values and positions. The fixture opens the panel and looks it up again in the running scene on
// each query, so no test relies on a pointer from before a close. Page and marker queries need an
// open panel. Members that no tap can reach are called directly by a template shared with the
// achievements panel, which is opened in the same scene after the settings panel has closed.
class SettingPanelTest : public RewardsTest {
protected:
    // Launches the host anew, so a loop can call it once per screen shape. A failed tap is
    // recorded without stopping the test, so callers check the result for nullptr.
    SettingLayer* openPanel(int width = 960, int height = 640) {
        launchHost(SceneLevelMap, width, height);
        EXPECT_TRUE(tapAndSettle("settingBtn"));
        return panel();
    }
    SettingLayer* panel() {
        // The first MenuScreen among the children decides the answer. The result is nullptr when
        // nothing carries TagSidePanel, and also when another kind of panel does, since the
        // achievements use the same tag.
        for (engine::Node* layer : scene()->getChildren())
            if (auto* host = dynamic_cast<MenuScreen*>(layer))
                return dynamic_cast<SettingLayer*>(host->contentLayer->getChildByTag(TagSidePanel));
        return nullptr;
    }
    // A name that is not found reads as hidden, so a false result does not prove that the widget
    // exists. The panel must be open.
    bool shown(const char* name) {
        engine::ui::Widget* w = testenv::findIn(panel()->settingPanel, name);
        return w && w->isVisible();
    }
    // Searches in two steps because both modes hold a child called onBtn; the mode's name picks
    // the right one.
    bool markerShown(const char* mode) {
        return testenv::findIn(testenv::findIn(panel()->settingPanel, mode), "onBtn")->isVisible();
    }
    // A file that cannot be opened reads as empty text.
    static std::string fileText(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(SettingPanelTest, TabsSwitchPagesAndThePageOnShowCannotBePressed) {
    SettingLayer* settings = openPanel();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(shown("gameLayer"));
    EXPECT_FALSE(shown("optionLayer"));
    EXPECT_FALSE(testenv::tap("gameSetting"));
    ASSERT_TRUE(testenv::tap("optionSetting"));
    EXPECT_TRUE(shown("optionLayer"));
    EXPECT_FALSE(shown("gameLayer"));
    EXPECT_TRUE(settings->gameTabButton->isEnabled());
    EXPECT_FALSE(settings->optionTabButton->isBright());
    EXPECT_FALSE(testenv::tap("optionSetting"));
    // Going to the game page and back leaves the option page on show at closing, so the reopened
    // panel has something to reset.
    ASSERT_TRUE(testenv::tap("gameSetting"));
    ASSERT_TRUE(testenv::tap("optionSetting"));
    // Closed on the option page, opened again on the game page.
    ASSERT_TRUE(tapAndSettle("closeBtn"));
    ASSERT_EQ(panel(), nullptr);
    ASSERT_TRUE(tapAndSettle("settingBtn"));
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(shown("gameLayer"));
    EXPECT_FALSE(shown("optionLayer"));
}

TEST_F(SettingPanelTest, TheMarkerShowsTheStoredHand) {
    // `right` is both the value to store and the marker expected; with `stored` false it is just
    // the expectation, so a missing key must show the left hand.
    struct Case {
        bool stored;
        bool right;
    };
    for (Case c : {Case{false, false}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.stored) + std::to_string(c.right));
        launch();
        // Removes what an earlier pass stored, so the first case really has no key. The key is
        // settled before openPanel() taps the panel open.
        engine::UserDefault::getInstance()->deleteValueForKey(SettingsKeys::Hand.name);
        if (c.stored) SettingsKeys::setBool(SettingsKeys::Hand, c.right);
        ASSERT_NE(openPanel(), nullptr);
        EXPECT_EQ(markerShown("rightMode"), c.right);
        EXPECT_EQ(markerShown("leftMode"), !c.right);
    }
}

TEST_F(SettingPanelTest, PressesInsideChangeNoStoredValueAndPlayNoSound) {
    ASSERT_NE(openPanel(), nullptr);
    std::string settingsFile = engine::UserDefault::getInstance()->getFilePath();
    // Writes out what is still pending, or a change from before the presses could reach the file
    // later and look like theirs.
    engine::UserDefault::flushPending();
    std::string before = fileText(settingsFile), dbBefore = fileText(dbPath());
    // Drops the sounds made by opening the panel, so the check below covers the presses and the
    // closing tap.
    clearSounds();
    for (const char* name : {"optionSetting", "gameSetting", "rightMode", "leftMode", "optionSetting", "frame"}) {
        engine::Vec2 at = testenv::centreOf(testenv::findIn(panel()->settingPanel, name));
        touchDown(at.x, at.y);
        touchUp(at.x, at.y);
        frames(2);
    }
    EXPECT_TRUE(markerShown("leftMode"));
    ASSERT_TRUE(tapAndSettle("closeBtn"));
    EXPECT_EQ(panel(), nullptr);
    EXPECT_TRUE(sounds().empty());
    // Without this second flush, a value changed by a press could still be waiting in memory and
    // the files would compare equal.
    engine::UserDefault::flushPending();
    EXPECT_EQ(fileText(settingsFile), before);
    EXPECT_EQ(fileText(dbPath()), dbBefore);
}

// No widget reaches the language, sound, music and about members; both panels carry them.
template <class Panel>
void checkUnboundMembers(Panel* panel, std::function<void(int)> frames) {
    // A template, since it needs just the same member names in both panel classes; `frames` is
    // passed in because this function is outside the fixture.
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->deleteValueForKey(SettingsKeys::Language.name);
    // May be null in a panel without this widget; the flag is then checked without the scale.
    engine::ui::Widget* picker = testenv::findIn(panel, "languageBG");
    panel->setLanguage(panel, MenuTouch::Kind::BEGAN);
    EXPECT_FALSE(panel->languageShown) << "only the ended touch acts";
    panel->setLanguage(panel, MenuTouch::Kind::ENDED);
    frames(30);
    EXPECT_TRUE(panel->languageShown);
    if (picker) {
        EXPECT_FLOAT_EQ(picker->getScaleX(), 1.f);
    }
    // From the deleted key the first change stores 1, the second 2, the third 1 again. The flag
    // must drop at once; the scale is read two frames later.
    for (int expected : {1, 2, 1}) {
        panel->changeLanguage(panel, MenuTouch::Kind::ENDED);
        EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::Language), expected);
        EXPECT_FALSE(panel->languageShown);
    }
    frames(2);
    if (picker) {
        EXPECT_FLOAT_EQ(picker->getScaleX(), 0.f);
    }

    // Both toggles must start out false. The second round returns them to false, which the run on
    // the other panel depends on.
    for (bool expected : {true, false}) {
        panel->menuSoundToggleCallback(panel);
        EXPECT_EQ(SettingsKeys::getBool(SettingsKeys::SoundToggle), expected);
        panel->menuMusicToggleCallback(panel);
        EXPECT_EQ(SettingsKeys::getBool(SettingsKeys::MusicToggle), expected);
    }
    EXPECT_FALSE(engine::AudioPlayer::getInstance()->isBackgroundMusicPlaying()) << "no music is started";
    // The effects still follow their own key.
    EXPECT_TRUE(SettingsKeys::getBool(SettingsKeys::Sound));

    engine::Director* director = engine::Director::getInstance();
    // Taken before the extra scene is pushed. tapAbout must bring the stack from depth + 1 back to
    // depth, and the extra scene is what gets popped, so the panel's own scene survives.
    std::size_t depth = director->getSceneStackSize();
    director->pushScene(engine::Scene::create());
    frames(2);
    panel->tapAbout(panel, MenuTouch::Kind::ENDED);
    frames(2);
    EXPECT_EQ(director->getSceneStackSize(), depth);
}

TEST_F(SettingPanelTest, TheMembersNoWidgetReachesKeepToTheirOwnKeys) {
    auto run = [this](int n) { frames(n); };
    SettingLayer* settings = openPanel();
    ASSERT_NE(settings, nullptr);
    {
        SCOPED_TRACE("settings");
        checkUnboundMembers(settings, run);
    }
    // The settings panel has to go first, as the achievements panel is looked up under the same
    // tag.
    ASSERT_TRUE(tapAndSettle("closeBtn"));
    HostScreen* host = screen<HostScreen>();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(tapAndSettle(topButton(host, "achieveBtn"), "achieveBtn"));
    auto* achievements = dynamic_cast<AchievementScence*>(host->contentLayer->getChildByTag(TagSidePanel));
    ASSERT_NE(achievements, nullptr);
    SCOPED_TRACE("achievements");
    checkUnboundMembers(achievements, run);
}

TEST_F(SettingPanelTest, TheCloseButtonMovesInByTheMargins) {
    struct Case {
        int width, height;
        float dx, dy;
    };
    const engine::Vec2 layoutPlace(790.f, 510.f);
    // Half of the extra size is the margin: 1136 - 960 = 176 gives 88, so x goes from 790 to 702;
    // 720 - 640 = 80 gives 40, so y goes from 510 to 470.
    for (Case c : {Case{960, 640, 0, 0}, Case{1136, 640, -88, 0}, Case{960, 720, 0, -40}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ASSERT_NE(openPanel(c.width, c.height), nullptr);
        engine::ui::Widget* close = testenv::findIn(panel()->settingPanel, "closeBtn");
        EXPECT_EQ(close->getPosition(), engine::Vec2(layoutPlace.x + c.dx, layoutPlace.y + c.dy));
        // The panel's centre rests 6 px above the visible centre.
        engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        // (480, 320) is the middle of the 960x640 layout, converted to world space for comparison
        // with the screen.
        engine::Vec2 centre = panel()->settingPanel->convertToWorldSpace(engine::Vec2(480, 320));
        EXPECT_NEAR(centre.x, visible.width / 2, 0.5f);
        EXPECT_NEAR(centre.y, visible.height / 2 + 6, 0.5f);
        // And it can be pressed.
        EXPECT_TRUE(tapAndSettle(close, "closeBtn"));
    }
}

}  // namespace
