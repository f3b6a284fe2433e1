// Every screen at four window shapes, reached by taps as a player reaches it: each is drawn
// offscreen into shapes-<screen>-<size>.png in the test's working folder for a person to look
// at, and the controls a player needs on it (above all the ways out) must lie wholly inside
// the visible area. A frame narrower than 3:2 keeps the design's width, so nothing is cut at
// the sides; a wider one keeps its height.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "LevelScene.h"
#include "LotteryScene.h"
#include "RosterFixture.h"
#include "ScreenIds.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"

namespace {

using namespace menus;

// Walks one player's route through the game at each window shape, saving a picture of each stop
// and checking that the named controls lie inside the visible area. A Shape sets the launch size
// and also names the pictures and the test instances. The walk is a single long test in which each
// stop is reached from the one before, so a step that is moved or dropped breaks those after it.
// The helpers work on whichever scene is running at the time.
struct Shape {
    int width, height;
};

// GoogleTest finds this overload by its argument type and prints the parameter in failure messages
// as 960x640 rather than as raw bytes.
void PrintTo(const Shape& s, std::ostream* os) { *os << s.width << "x" << s.height; }

// Also serves as the test instance's suffix, where GoogleTest accepts only letters, digits and
// underscores, so the separator must be one of these.
std::string sizeName(const Shape& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

class WindowShapesTest : public RosterTest, public ::testing::WithParamInterface<Shape> {
protected:
    engine::BackendKind backendKind() const override { return engine::BackendKind::Offscreen; }

    // Draws the scene first, so the picture shows the state the last step left. The size in the
    // name keeps the shapes from overwriting each other's pictures. A failed save ends only this
    // helper: the failure is recorded and the walk goes on.
    void shoot(const std::string& screenName) {
        engine::Director::getInstance()->drawScene();
        const std::string name = "shapes-" + screenName + "-" + sizeName(GetParam()) + ".png";
        ASSERT_TRUE(engine::Runtime::saveScreenshot((std::filesystem::current_path() / name).string()));
    }
    // Each control `names` under `root`: found, shown and wholly inside the visible area.
    void expectWhole(engine::Node* root, const std::string& screenName, const std::vector<std::string>& names) {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        for (const std::string& name : names) {
            engine::ui::Widget* widget = testenv::findIn(root, name);
            // A missing control is reported and skipped, so one run lists every missing name and
            // the null pointer is not used below.
            if (!widget || !widget->isVisible()) {
                ADD_FAILURE() << screenName << ": no " << name << " shown";
                continue;
            }
            const engine::Size size = widget->getContentSize();
            const engine::Vec2 a = widget->convertToWorldSpace(engine::Vec2(0.f, 0.f));
            // Two opposite corners are enough for an upright widget. The minimum and maximum below
            // keep the check right even if a negative scale swaps the corners.
            const engine::Vec2 b = widget->convertToWorldSpace(engine::Vec2(size.width, size.height));
            // A pixel of rounding is allowed at the edges.
            const bool inside = std::min(a.x, b.x) >= -1.f && std::min(a.y, b.y) >= -1.f &&
                                std::max(a.x, b.x) <= visible.width + 1.f && std::max(a.y, b.y) <= visible.height + 1.f;
            EXPECT_TRUE(inside) << screenName << ": " << name << " spans (" << a.x << ", " << a.y << ") to (" << b.x
                                << ", " << b.y << ") of a visible " << visible.width << " x " << visible.height;
        }
    }
    engine::Node* running() const { return scene(); }
    LevelScene* map() const { return screen<LevelScene>(); }
    engine::ui::Widget* mapNode(const char* place) const {
        return testenv::findIn(testenv::findIn(map()->mapPanel, place), "btn");
    }
    // The map's pages, together, span the visible width: no plain strip beside the art.
    void expectMapArtAcross(const std::string& page) {
        auto* list = dynamic_cast<engine::ui::ScrollView*>(testenv::findIn(map()->mapPanel, "mapList"));
        ASSERT_NE(list, nullptr);
        std::vector<std::pair<float, float>> spans;
        for (engine::Node* child : list->getInnerContainer()->getChildren()) {
            auto* picture = dynamic_cast<engine::ui::ImageView*>(child);
            // rfind with position 0 tests for a prefix: "map1" is kept, "bitmap" is not. The cast
            // drops children of the list that are not pictures.
            if (!picture || picture->getName().rfind("map", 0) != 0) continue;
            spans.emplace_back(picture->convertToWorldSpace(engine::Vec2(0.f, 0.f)).x,
                               picture->convertToWorldSpace(engine::Vec2(picture->getContentSize().width, 0.f)).x);
        }
        // Ordered by left edge, so that a single pass can join neighbouring pages.
        std::sort(spans.begin(), spans.end());
        // The right end of the unbroken art so far, counted from the left edge of the window.
        // Spans (0, 500) and (520, 960) leave it at 500, because 520 lies beyond 501, and a
        // visible width of 960 then fails. A gap of up to one pixel is accepted as rounding.
        float covered = 0.f;
        for (const auto& span : spans)
            if (span.first <= covered + 1.f) covered = std::max(covered, span.second);
        EXPECT_GE(covered, engine::Director::getInstance()->getVisibleSize().width)
            << page << ": the map's art stops at x = " << covered;
        // Stricter than the pass above, which lets the first page begin up to one pixel in. The
        // empty test comes first because front() must not be called on an empty vector.
        EXPECT_TRUE(!spans.empty() && spans.front().first <= 0.f) << page << ": the map's art starts right of x = 0";
    }
    engine::Node* sidePanel() const { return map()->contentLayer->getChildByTag(TagSidePanel); }
    // Needs the map on screen, since map() is dereferenced at once. The node's tap opens the
    // pre-game panel, whose start button leads to the battle.
    void startLevelOne() {
        ASSERT_TRUE(tapAndSettle(mapNode("level1"), "node 1"));
        ASSERT_TRUE(tapAndSettle(testenv::findIn(map()->preGamePanel, "startBtn"), "start"));
        ASSERT_NE(battle(), nullptr);
    }
};

TEST_P(WindowShapesTest, EveryScreenShowsItsControlsWhole) {
    launch(GetParam().width, GetParam().height);
    // Mode 2 is past the tutorial. The walk goes back to mode 1 only for the win overlay, whose
    // tip is one of the controls checked.
    data()->setTeachingMode(2);
    shoot("home");
    expectWhole(running(), "home", {"copyBtn", "roleBtn", "shopBtn"});

    ASSERT_TRUE(tapAndSettle("copyBtn"));
    ASSERT_NE(map(), nullptr);
    shoot("map");
    expectWhole(running(), "map", {"toLeft", "toRight", "lotteryBtn", "achieveBtn", "settingBtn", "homeBtn", "roleBtn",
                                   "shopBtn"});
    expectMapArtAcross("first page");
    // One tap fewer than there are pages, since the first is already showing.
    for (int page = 1; page < LevelScene::Pages; ++page) ASSERT_TRUE(tapAndSettle("toRight"));
    shoot("map-last");
    expectMapArtAcross("last page");
    // Back to the first page, where the walk goes on with the node of level 1.
    for (int page = 1; page < LevelScene::Pages; ++page) ASSERT_TRUE(tapAndSettle("toLeft"));

    ASSERT_TRUE(tapAndSettle(mapNode("level1"), "node 1"));
    shoot("pregame");
    expectWhole(map()->preGamePanel, "pre-game panel", {"closeBtn", "startBtn", "changeRole"});

    // Short of gold and stones: a purchase opens the shortage alert, whose Get more pushes
    // the shop over the map; the shop's close button is then its way back.
    ASSERT_TRUE(data()->setIntValue("keldor", 0));
    // With both balances at zero the purchase falls short whichever currency the item costs.
    ASSERT_TRUE(data()->setIntValue("tolvane", 0));
    ASSERT_TRUE(tapAndSettle(testenv::findIn(map()->preGamePanel, "buyBtn"), "an item's Buy"));
    shoot("alert");
    expectWhole(running(), "shortage alert", {"getMore", "closeBtn"});
    ASSERT_TRUE(tapAndSettle(testenv::findInScene("getMore"), "Get more"));
    ASSERT_NE(screen<ShopScence>(), nullptr);
    shoot("shop-over-map");
    expectWhole(screen<ShopScence>()->bankPanel, "shop over the map", {"roleClose", "itemShopBtn", "bankShopBtn"});
    ASSERT_TRUE(tapAndSettle(testenv::findIn(screen<ShopScence>()->bankPanel, "roleClose"), "shop's close"));
    ASSERT_NE(map(), nullptr);
    ASSERT_TRUE(data()->setIntValue("keldor", 500));
    ASSERT_TRUE(data()->setIntValue("tolvane", 10));

    // The pre-game panel opened before the trip to the shop is still there: the shop was pushed
    // over the map and did not replace it.
    ASSERT_TRUE(tapAndSettle(testenv::findIn(map()->preGamePanel, "changeRole"), "change insect"));
    RoleScene* roster = screen<RoleScene>();
    ASSERT_NE(roster, nullptr);
    shoot("roster");
    expectWhole(roster->rolePanel, "roster", {"roleClose", "homeBtn", "shopBtn"});
    ASSERT_TRUE(tapAndSettle(testenv::findIn(roster->rolePanel, "toSkillDesc"), "first card's skills"));
    shoot("skills");
    expectWhole(roster->skillPanel, "skill panel", {"closeSkill"});
    ASSERT_TRUE(tapAndSettle(testenv::findIn(roster->skillPanel, "closeSkill"), "close skills"));

    ASSERT_TRUE(tapAndSettle(testenv::findIn(roster->rolePanel, "shopBtn"), "shop"));
    ShopScence* shop = screen<ShopScence>();
    ASSERT_NE(shop, nullptr);
    shoot("shop-bank");
    // Reached from the roster, the shop is left by its bottom bar (its close button is hidden).
    expectWhole(shop->bankPanel, "shop", {"itemShopBtn", "bankShopBtn", "copyBtn", "homeBtn"});
    ASSERT_TRUE(tapAndSettle(testenv::findIn(shop->bankPanel, "itemShopBtn"), "items page"));
    shoot("shop-items");
    expectWhole(shop->bankPanel, "shop's items", {"bankShopBtn", "copyBtn"});
    ASSERT_TRUE(tapAndSettle(testenv::findIn(shop->bankPanel, "copyBtn"), "shop's map button"));
    ASSERT_NE(map(), nullptr);

    ASSERT_TRUE(tapAndSettle("lotteryBtn"));
    ASSERT_NE(screen<LotteryScene>(), nullptr);
    shoot("wheel");
    expectWhole(running(), "wheel", {"backBtn", "startBtn"});
    ASSERT_TRUE(tapAndSettle("backBtn"));

    for (const char* panel : {"achieveBtn", "settingBtn"}) {
        ASSERT_TRUE(tapAndSettle(panel));
        // Making one side a std::string compares the characters; two const char pointers would
        // compare addresses.
        const std::string name = panel == std::string("achieveBtn") ? "achievements" : "settings";
        shoot(name);
        expectWhole(sidePanel(), name, {"closeBtn"});
        // The panel has to close before the next round, because the top bar stays locked while one
        // is open and the next tap would open nothing.
        ASSERT_TRUE(tapAndSettle(testenv::findIn(sidePanel(), "closeBtn"), "close"));
    }

    startLevelOne();
    frames(200);
    shoot("battle");
    expectWhole(running(), "battle", {"skills"});
    // The tutorial's win, whose overlay carries a tip.
    data()->setTeachingMode(1);
    ASSERT_TRUE(winBattleByScript());
    shoot("win");
    expectWhole(winOverlay(), "win overlay", {"backBtn", "againBtn", "nextLevel", "tipBtn", "tipTxt"});
    // Set back before the next battle, so that the loss is shown as it is after the tutorial.
    data()->setTeachingMode(2);
    // Returns to the map, where startLevelOne() has to begin.
    ASSERT_TRUE(tapAndSettle(testenv::findIn(winOverlay(), "backBtn"), "win overlay's map button"));

    startLevelOne();
    ASSERT_TRUE(loseBattleByScript());
    shoot("lose");
    expectWhole(loseOverlay(), "lose overlay", {"backBtn", "againBtn", "shopBtn"});
}

// 960x640 is exactly 3:2, 1136x640 is wider (about 1.78), and 960x720 (1.33) and 1280x1024 (1.25)
// are narrower, so both ways of fitting the design are covered.
INSTANTIATE_TEST_SUITE_P(Shapes, WindowShapesTest,
                         ::testing::Values(Shape{960, 640}, Shape{1136, 640}, Shape{960, 720}, Shape{1280, 1024}),
                         [](const ::testing::TestParamInfo<Shape>& info) { return sizeName(info.param); });

}  // namespace
