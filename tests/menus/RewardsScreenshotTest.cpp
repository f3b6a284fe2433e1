// The lottery mid-turn and with its prize, the achievements panel at the top and the bottom of
// its list, and both pages of the settings panel, drawn offscreen at three screen shapes into
// PNGs in the test's working folder (rewards-*.png) for a person to look at.

#include "AchievementScence.h"
#include "LotteryScene.h"
#include "RewardsFixture.h"
#include "SettingLayer.h"
#include "engine/ui/ScrollView.h"

namespace {

using namespace rewards;

struct Shape {
    int width;
    int height;
};

class RewardsScreenshotTest : public RewardsTest, public ::testing::WithParamInterface<Shape> {
protected:
    engine::BackendKind backendKind() const override { return engine::BackendKind::Offscreen; }
    HostScreen* host() { return launchHost(SceneLevelMap, GetParam().width, GetParam().height); }
    void shoot(const std::string& name) {
        frames(1);
        std::string file = "rewards-" + name + "-" + std::to_string(GetParam().width) + "x" +
                           std::to_string(GetParam().height) + ".png";
        EXPECT_TRUE(engine::Runtime::saveScreenshot(file)) << file;
    }
};

TEST_P(RewardsScreenshotTest, Lottery) {
    HostScreen* screenBelow = host();
    ASSERT_TRUE(testenv::tap(topButton(screenBelow, "lotteryBtn"), "lotteryBtn"));
    frames(2);
    shoot("lottery-free");
    holdClockForZone(7);
    ASSERT_TRUE(testenv::tap("startBtn"));
    frames(50);
    shoot("lottery-turning");
    frames(260);
    shoot("lottery-prize");
}

TEST_P(RewardsScreenshotTest, AchievementsPanel) {
    HostScreen* screenBelow = host();
    ASSERT_TRUE(testenv::tap(topButton(screenBelow, "achieveBtn"), "achieveBtn"));
    frames(30);
    shoot("achievements-top");
    auto* list = dynamic_cast<engine::ui::ScrollView*>(testenv::findInScene("shopList"));
    ASSERT_NE(list, nullptr);
    list->jumpToBottom();
    shoot("achievements-bottom");
}

TEST_P(RewardsScreenshotTest, SettingsPanel) {
    HostScreen* screenBelow = host();
    ASSERT_TRUE(testenv::tap(topButton(screenBelow, "settingBtn"), "settingBtn"));
    frames(30);
    shoot("settings-game");
    ASSERT_TRUE(testenv::tap("optionSetting"));
    shoot("settings-option");
}

INSTANTIATE_TEST_SUITE_P(Shapes, RewardsScreenshotTest,
                         ::testing::Values(Shape{960, 640}, Shape{1136, 640}, Shape{960, 720}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
