#pragma once
// The lottery and the two side panels over a host screen, as a player reaches them: the game
// launched, a host with the shared top bar running at its SceneId, taps through the dispatch,
// the lottery's clock held still, and the sounds the taps made.

#include <ctime>
#include <string>
#include <vector>

#include "LotteryDay.h"
#include "LotteryOdds.h"
#include "MenuFixture.h"
#include "MenuScreen.h"
#include "ScreenCreate.h"
#include "ScreenIds.h"
#include "SettingsKeys.h"
#include "engine/AudioPlayer.h"
#include "engine/GLView.h"
#include "engine/ui/TextBMFont.h"

namespace rewards {

// A main screen made of the shared parts with the top-bar rules of one of the three screens:
// the level map tests the lock before its lottery click, the roster and the shop click first,
// and the shop pushes the lottery under a zoom-flip.
class HostScreen : public MenuScreen {
public:
    static HostScreen* create() { return ScreenCreate::finish(new HostScreen()); }
    bool init() override {
        if (!initScreen(TagMapContent)) return false;
        addTopBar(this, &HostScreen::toLottery, &HostScreen::toAchievement, &HostScreen::toSetting);
        updatePackage();
        return true;
    }
    void updatePackage() override {
        popupAllowed = 1;
        writeCounters();
        ++refreshes;
    }
    void toLottery(engine::Ref*, MenuTouch::Kind kind) {
        if (MenuTouch::ended(kind)) openLottery(lotteryClickFirst, zoomFlip);
    }
    void toAchievement(engine::Ref*, MenuTouch::Kind kind) {
        if (MenuTouch::endedWithClick(kind)) openAchievements();
    }
    void toSetting(engine::Ref*, MenuTouch::Kind kind) {
        if (MenuTouch::endedWithClick(kind)) openSettings();
    }
    bool lotteryClickFirst = false;
    bool zoomFlip = false;
    int refreshes = 0;
};

inline std::time_t& heldTime() {
    static std::time_t now = 0;
    return now;
}

class RewardsTest : public menus::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        holdClockAt(std::time(nullptr));
    }
    void TearDown() override {
        LotteryDay::setClock(nullptr);
        MenuTest::TearDown();
    }
    static void holdClockAt(std::time_t when) {
        heldTime() = when;
        LotteryDay::setClock([] { return heldTime(); });
    }
    // Moves the held clock on, within the same day where possible, to a second whose draw
    // is `zone`.
    static void holdClockForZone(int zone) {
        for (std::time_t t = heldTime();; ++t) {
            srand48(t);
            if (LotteryOdds::drawZone() == zone) {
                holdClockAt(t);
                return;
            }
        }
    }
    // Launches, then runs a host screen at `sceneId` whose refresh the overlays call.
    HostScreen* launchHost(int sceneId = SceneLevelMap, int width = 960, int height = 640) {
        launch(width, height);
        engine::Scene* hostScene = engine::Scene::create();
        HostScreen* host = HostScreen::create();
        hostScene->addChild(host, sceneId, sceneId);
        engine::Director::getInstance()->replaceScene(hostScene);
        SettingsKeys::setInt(SettingsKeys::TopScene, sceneId);
        frames(40);
        return host;
    }
    static std::string text(engine::Node* root, const char* name) {
        auto* label = dynamic_cast<engine::ui::TextBMFont*>(testenv::findIn(root, name));
        return label ? label->getString() : "<none>";
    }
    static engine::ui::Widget* topButton(HostScreen* host, const char* name) { return testenv::findIn(host->topBar, name); }
    static std::vector<std::string> sounds() { return engine::AudioPlayer::getInstance()->getPlayedEffects(); }
    static void clearSounds() { engine::AudioPlayer::getInstance()->clearHistory(); }
    int gold() const { return data()->getIntValue("keldor"); }
    int stones() const { return data()->getIntValue("tolvane"); }
    std::string dbPath() const { return m_dataDir + "db.db"; }
};

}  // namespace rewards
