// The achievements panel over the level map: what each row shows for its tier, claims through
// the row's button with each currency rule, the covered screen redrawn at once, and the stored
// tiers shown again on the next opening.

#include "AchievementScence.h"
#include "LevelScene.h"
#include "RewardsFixture.h"
#include "SqliteTestFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace {

using namespace rewards;

class AchievementPanelTest : public RewardsTest {
protected:
    // The seed's rows, with row 4 (list position 4) changed as `sql` says, then the panel open.
    AchievementScence* openPanel(const std::string& sql = "") {
        launch();
        if (!sql.empty()) sqlitetest::exec(dbPath(), sql);
        EXPECT_TRUE(tapAndSettle("copyBtn"));
        map = screen<LevelScene>();
        return reopen();
    }
    AchievementScence* reopen() {
        EXPECT_TRUE(tapAndSettle(testenv::findIn(map->topBar, "achieveBtn"), "achieveBtn"));
        return dynamic_cast<AchievementScence*>(map->contentLayer->getChildByTag(TagSidePanel));
    }
    engine::ui::Widget* row(AchievementScence* panel, int i) {
        auto* list = testenv::findIn(panel->achievementPanel, "shopList");
        for (engine::Node* child : list->getChildren())
            if (child->getTag() == i) return dynamic_cast<engine::ui::Widget*>(child);
        return nullptr;
    }
    engine::ui::Button* claimButton(engine::ui::Widget* r) {
        return dynamic_cast<engine::ui::Button*>(testenv::findIn(r, "buyBtn"));
    }
    // Scrolls the list so that the row is in view, then taps its claim button.
    ::testing::AssertionResult claim(AchievementScence* panel, int i) {
        auto* list = dynamic_cast<engine::ui::ScrollView*>(testenv::findIn(panel->achievementPanel, "shopList"));
        list->jumpToPercentVertical(100.f * i / (Achievements::Count - 1));
        return testenv::tap(claimButton(row(panel, i)), "row " + std::to_string(i) + " buyBtn");
    }
    bool shown(engine::ui::Widget* r, const char* name) {
        engine::ui::Widget* w = testenv::findIn(r, name);
        return w && w->isVisible();
    }
    std::string storedTier(int id) {
        return sqlitetest::one(dbPath(), "select gotNum from achivement where achi_id = " + std::to_string(id));
    }
    LevelScene* map = nullptr;
};

TEST_F(AchievementPanelTest, RowsShowTheirTierProgressAndReward) {
    AchievementScence* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // First Steps: 6 of 1, claimable; Big Spender: 1000 of 1000, claimable (the target reached
    // exactly); Trainer: 1 of 5, in progress; Collector: done; Star Hunter: a tier claimed.
    engine::ui::Widget* first = row(panel, 0);
    EXPECT_EQ(text(first, "AchiName"), " First Steps");
    EXPECT_EQ(text(first, "info"), "Battles won: 1");
    EXPECT_EQ(text(first, "p1"), "6");
    EXPECT_EQ(text(first, "p2"), "1");
    EXPECT_EQ(text(first, "money"), "100");
    EXPECT_TRUE(claimButton(first)->isEnabled());
    EXPECT_FALSE(shown(first, "status"));
    EXPECT_TRUE(claimButton(row(panel, 3))->isEnabled());
    EXPECT_FALSE(shown(row(panel, 3), "status"));
    engine::ui::Widget* trainer = row(panel, 4);
    EXPECT_FALSE(claimButton(trainer)->isEnabled());
    EXPECT_FALSE(claimButton(trainer)->isBright());
    EXPECT_TRUE(shown(trainer, "status"));
    engine::ui::Widget* collector = row(panel, 5);
    EXPECT_TRUE(shown(collector, "star1") && shown(collector, "star2") && shown(collector, "star3"));
    EXPECT_EQ(text(collector, "money"), " ");
    EXPECT_EQ(text(collector, "p2"), "8");
    EXPECT_FALSE(claimButton(collector)->isEnabled());
    EXPECT_FALSE(shown(collector, "status"));
    engine::ui::Widget* stars = row(panel, 7);
    EXPECT_TRUE(shown(stars, "star1"));
    EXPECT_FALSE(shown(stars, "star2"));
    EXPECT_EQ(text(stars, "info"), "Stars earned: 15");
    // A button that is not enabled takes no touch.
    EXPECT_FALSE(claim(panel, 4));
    EXPECT_FALSE(claim(panel, 5));
}

TEST_F(AchievementPanelTest, ClaimsPayEachTierAndRedrawTheMapAtOnce) {
    // Row 4 set at its last tier with a reward of type 3: the gold icon, paid in stones.
    AchievementScence* panel =
        openPanel("update achivement set gotNum = 2, ifNum = 30, award_type = 3 where achi_id = 5;");
    ASSERT_NE(panel, nullptr);
    int goldBefore = gold(), stonesBefore = stones();
    clearSounds();

    // Gold at tier 1, then tier 2; the map's counters change while the panel stays open.
    ASSERT_TRUE(claim(panel, 0));
    EXPECT_EQ(gold(), goldBefore + 100);
    EXPECT_EQ(storedTier(1), "1");
    EXPECT_EQ(text(map->topBar, "goldNum"), std::to_string(goldBefore + 100));
    EXPECT_EQ(map->popupAllowed, 1);
    EXPECT_EQ(map->contentLayer->getChildByTag(TagSidePanel), panel);
    engine::ui::Widget* first = row(panel, 0);
    EXPECT_TRUE(shown(first, "star1"));
    EXPECT_EQ(text(first, "p2"), "5");
    EXPECT_EQ(text(first, "money"), "300");
    EXPECT_EQ(text(first, "info"), "Battles won: 5");
    ASSERT_TRUE(claim(panel, 0));
    EXPECT_EQ(gold(), goldBefore + 400);
    EXPECT_FALSE(claimButton(first)->isEnabled()) << "6 battles do not reach 20";

    // Stones (type 2).
    ASSERT_TRUE(claim(panel, 2));
    EXPECT_EQ(stones(), stonesBefore + 2);
    EXPECT_EQ(text(map->topBar, "stoneNum"), std::to_string(stonesBefore + 2));

    // Type 3 at the last tier: stones, and the row is done.
    engine::ui::Widget* trainer = row(panel, 4);
    EXPECT_EQ(text(trainer, "money"), "2000");
    ASSERT_TRUE(claim(panel, 4));
    EXPECT_EQ(stones(), stonesBefore + 2002);
    EXPECT_EQ(gold(), goldBefore + 400);
    EXPECT_EQ(storedTier(5), "3");
    EXPECT_TRUE(shown(trainer, "star3"));
    EXPECT_EQ(text(trainer, "money"), " ");
    EXPECT_FALSE(claimButton(trainer)->isEnabled());
    EXPECT_TRUE(sounds().empty());

    // Closed and opened again: the stored tiers.
    ASSERT_TRUE(tapAndSettle(testenv::findIn(panel, "closeBtn"), "closeBtn"));
    EXPECT_EQ(map->contentLayer->getChildByTag(TagSidePanel), nullptr);
    panel = reopen();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->achievementRows[0].gotNum, 2);
    EXPECT_EQ(text(row(panel, 0), "p2"), "20");
    EXPECT_TRUE(shown(row(panel, 0), "star2"));
    EXPECT_EQ(panel->achievementRows[4].gotNum, 3);
    EXPECT_EQ(bankItemIndex, 4);
}

TEST_F(AchievementPanelTest, ThePanelRestsAtItsPlaceOnEveryScreenShape) {
    struct Case {
        int width, height;
        float x;
    };
    // x = offX + (visible width - 730) / 2 - 180; y is 90 everywhere; the hops leave it 6 px up.
    for (Case c : {Case{960, 640, -65}, Case{1136, 640, 111}, Case{960, 720, -65}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        HostScreen* host = launchHost(SceneLevelMap, c.width, c.height);
        ASSERT_TRUE(tapAndSettle(topButton(host, "achieveBtn"), "achieveBtn"));
        engine::Node* panel = host->contentLayer->getChildByTag(TagSidePanel);
        ASSERT_NE(dynamic_cast<AchievementScence*>(panel), nullptr);
        EXPECT_EQ(panel->getAnchorPoint(), engine::Vec2(0, 0));
        EXPECT_NEAR(panel->getPositionX(), c.x, 0.01f);
        EXPECT_NEAR(panel->getPositionY(), 96.f, 0.01f);
        // Its close button is on screen and takes the touch.
        EXPECT_TRUE(tapAndSettle(testenv::findIn(panel, "closeBtn"), "closeBtn"));
        EXPECT_EQ(host->contentLayer->getChildByTag(TagSidePanel), nullptr);
    }
}

TEST_F(AchievementPanelTest, AClaimThatCannotBeStoredChangesNothing) {
    AchievementScence* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    int goldBefore = gold();
    sqlitetest::exec(dbPath(), "delete from achivement where achi_id = 1;");
    ASSERT_TRUE(claim(panel, 0));
    EXPECT_EQ(gold(), goldBefore);
    EXPECT_EQ(panel->achievementRows[0].gotNum, 0);
    EXPECT_FALSE(shown(row(panel, 0), "star1"));
    EXPECT_TRUE(logContains("progress could not be saved"));
}

}  // namespace
