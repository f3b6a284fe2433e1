// The roster, its skill panel (an owned insect's and a locked one's), the got-insect popup
// and both shop pages drawn offscreen at three screen shapes, each to a PNG in the test's
// working folder (menus2-*.png) for a person to look at. Every screen is reached by taps, as
// a player reaches it.

#include <filesystem>
#include <string>

#include "MenuFixture.h"
#include "RoleScene.h"
#include "ShopScence.h"
#include "engine/ui/ScrollView.h"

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
    auto* list = dynamic_cast<engine::ui::ScrollView*>(testenv::findIn(roster->rolePanel, "roleScrollView"));
    ASSERT_NE(list, nullptr);
    engine::Node* secondCard = list->getInnerContainer()->getChildByTag(1);
    ASSERT_TRUE(tapAndSettle(testenv::findIn(roster->rolePanel, "toSkillDesc"), "first card's skills"));
    ASSERT_TRUE(tapAndSettle(testenv::findIn(roster->skillPanel, "skill2"), "second slot"));
    shoot("skills");
    ASSERT_TRUE(tapAndSettle(testenv::findIn(roster->skillPanel, "closeSkill"), "close"));
    // An insect not owned: its skills locked, with their unlock levels.
    ASSERT_TRUE(tapAndSettle(testenv::findIn(secondCard, "toSkillDesc"), "second card's skills"));
    shoot("skills-locked");
    ASSERT_TRUE(tapAndSettle(testenv::findIn(roster->skillPanel, "closeSkill"), "close"));

    ASSERT_TRUE(tapAndSettle(testenv::findIn(secondCard, "buyBtn"), "buy"));
    shoot("popup");
    ASSERT_TRUE(tapAndSettle("btn"));

    ASSERT_TRUE(tapAndSettle("shopBtn"));
    ASSERT_NE(screen<ShopScence>(), nullptr);
    shoot("bank");
    // The stone packs at the list's right end, priced in money.
    auto* bank = dynamic_cast<engine::ui::ScrollView*>(testenv::findInScene("bankList"));
    ASSERT_NE(bank, nullptr);
    bank->jumpToPercentHorizontal(100.f);
    shoot("bank-end");
    bank->jumpToPercentHorizontal(0.f);
    ASSERT_TRUE(tapAndSettle("itemShopBtn"));
    shoot("items");
}

INSTANTIATE_TEST_SUITE_P(Shapes, RosterShopShotTest,
                         ::testing::Values(Shape{960, 640}, Shape{1136, 640}, Shape{960, 720}));

}  // namespace
