// The roster, its skill panel, the got-insect popup and both shop pages drawn offscreen at
// three screen shapes, each to a PNG in the test's working folder (menus2-*.png) for a
// person to look at. Every screen is reached by taps, as a player reaches it.

#include <filesystem>
#include <string>

#include "MenuFixture.h"
#include "RoleScene.h"
#include "ShopScence.h"

namespace {

using namespace menus;

struct Shape {
    int width, height;
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class RosterShopShotTest : public MenuTest, public ::testing::WithParamInterface<Shape> {
protected:
    engine::BackendKind backendKind() const override { return engine::BackendKind::Offscreen; }
    void shoot(const std::string& what) {
        engine::Director::getInstance()->drawScene();
        const Shape s = GetParam();
        const std::string name = "menus2-" + what + "-" + std::to_string(s.width) + "x" + std::to_string(s.height) + ".png";
        const std::string path = (std::filesystem::current_path() / name).string();
        ASSERT_TRUE(engine::Runtime::saveScreenshot(path));
    }
};

TEST_P(RosterShopShotTest, RosterSkillPanelPopupAndShopPages) {
    launch(GetParam().width, GetParam().height);
    // A player some way in: a raised first insect with a reached skill, stones for the second.
    ASSERT_TRUE(data()->setIntValue("tolvane", 40));
    ASSERT_TRUE(data()->setIntValue("keldor", 2600));
    data()->getInsectInfo()[0].gotNum = 16;
    ASSERT_TRUE(tapAndSettle("roleBtn"));
    ASSERT_NE(screen<RoleScene>(), nullptr);
    shoot("roster");

    RoleScene* roster = screen<RoleScene>();
    ASSERT_TRUE(tapAndSettle(testenv::findIn(roster->rolePanel, "toSkillDesc"), "first card's skills"));
    ASSERT_TRUE(tapAndSettle(testenv::findIn(roster->skillPanel, "skill2"), "second slot"));
    shoot("skills");
    ASSERT_TRUE(tapAndSettle(testenv::findIn(roster->skillPanel, "closeSkill"), "close"));

    engine::Node* secondCard = roster->rolePanel->getChildByName("roleScrollView");
    ASSERT_TRUE(tapAndSettle(testenv::findIn(engine::ui::findWidgetByTag(roster->rolePanel, 1), "buyBtn"), "buy"));
    (void)secondCard;
    shoot("popup");
    ASSERT_TRUE(tapAndSettle("btn"));

    ASSERT_TRUE(tapAndSettle("shopBtn"));
    ASSERT_NE(screen<ShopScence>(), nullptr);
    shoot("bank");
    ASSERT_TRUE(tapAndSettle("itemShopBtn"));
    shoot("items");
}

INSTANTIATE_TEST_SUITE_P(Shapes, RosterShopShotTest,
                         ::testing::Values(Shape{960, 640}, Shape{1136, 640}, Shape{960, 720}));

}  // namespace
