// The "progress could not be saved" notice over every screen that shows counters, reached by
// taps, at three screen shapes: no counter (gold, stones, pearls) lies under it. Each screen is
// also drawn to a PNG (notice-*.png) in the test's working folder for a person to look at.

#include <filesystem>
#include <string>
#include <vector>

#include "LotteryScene.h"
#include "MenuFixture.h"
#include "ProgressNotice.h"
#include "engine/Types.h"

namespace {

using namespace menus;

struct Shape {
    int width, height;
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.width << "x" << s.height; }

// The node's rectangle on the screen.
engine::Rect onScreen(const engine::Node* node) {
    engine::Size size = node->getContentSize();
    engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
    engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

bool shown(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

void collectCounters(engine::Node* node, std::vector<engine::Node*>& counters) {
    const std::string& name = node->getName();
    if ((name == "goldNum" || name == "stoneNum" || name == "fruitNum") && shown(node)) counters.push_back(node);
    for (engine::Node* child : node->getChildren()) collectCounters(child, counters);
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

class ProgressNoticeTest : public MenuTest, public ::testing::WithParamInterface<Shape> {
protected:
    engine::BackendKind backendKind() const override { return engine::BackendKind::Offscreen; }
    // Shows the notice over the running screen and checks it against every counter there.
    void expectNoCounterHidden(const std::string& screenName) {
        SCOPED_TRACE(screenName);
        ProgressNotice::show(nullptr);
        engine::Node* notice = scene()->getChildByName(ProgressNotice::NodeName);
        ASSERT_NE(notice, nullptr);
        std::vector<engine::Node*> counters;
        collectCounters(scene(), counters);
        EXPECT_FALSE(counters.empty());
        engine::Rect strip = onScreen(notice);
        for (engine::Node* counter : counters) EXPECT_FALSE(overlap(strip, onScreen(counter))) << counter->getName();
        // Wholly on screen.
        engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        EXPECT_GE(strip.origin.y, 0.f);
        EXPECT_LE(strip.origin.y + strip.size.height, visible.height);
        engine::Director::getInstance()->drawScene();
        const Shape s = GetParam();
        const std::string file = "notice-" + screenName + "-" + std::to_string(s.width) + "x" + std::to_string(s.height) + ".png";
        EXPECT_TRUE(engine::Runtime::saveScreenshot((std::filesystem::current_path() / file).string()));
        notice->removeFromParent();
    }
};

TEST_P(ProgressNoticeTest, HidesNoCounterOnAnyScreen) {
    launch(GetParam().width, GetParam().height);
    ASSERT_TRUE(tapAndSettle("copyBtn"));
    expectNoCounterHidden("levels");
    ASSERT_TRUE(tapAndSettle("lotteryBtn"));
    ASSERT_NE(screen<LotteryScene>(), nullptr);
    expectNoCounterHidden("lottery");
    ASSERT_TRUE(tapAndSettle("backBtn"));
    ASSERT_TRUE(tapAndSettle("roleBtn"));
    expectNoCounterHidden("roster");
    ASSERT_TRUE(tapAndSettle("shopBtn"));
    expectNoCounterHidden("shop");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ProgressNoticeTest, ::testing::Values(Shape{960, 640}, Shape{1136, 640}, Shape{960, 720}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
