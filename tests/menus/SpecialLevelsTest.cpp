// The special levels of the map's playable special nodes: each is reached from its node,
// plays as 100 + its number and is won by a scripted player.

#include "LevelScene.h"
#include "MenuFixture.h"

namespace {

using namespace menus;

// Plays special levels from the map to the stored star, with the node number as parameter, and
// checks one level's coins in a battle started directly from stored settings.
class SpecialLevelsTest : public MenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(SpecialLevelsTest, ReachedFromItsNodeAndWonByAScriptedPlayer) {
    const int s = GetParam();
    launch();
    data()->setTeachingMode(2);
    ASSERT_TRUE(tapAndSettle("copyBtn"));
    LevelScene* map = screen<LevelScene>();
    ASSERT_NE(map, nullptr);
    // Special node s sits on page s - 1.
    for (int page = 1; page < s; ++page) {
        // Node 1 needs no press, node 3 needs two.
        ASSERT_TRUE(tapAndSettle("toRight"));
    }
    ASSERT_TRUE(tapAndSettle(testenv::findIn(testenv::findIn(map->mapPanel, "special" + std::to_string(s)), "btn"),
                             "special node"));
    ASSERT_TRUE(tapAndSettle(testenv::findIn(map->preGamePanel, "startBtn"), "start"));
    GameScene* game = battle();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->levelError.empty()) << game->levelError;
    EXPECT_EQ(game->levelNumber, 100 + s);
    // Seeds the drand48 family by node number, so draws from it repeat between runs.
    srand48(s);
    ASSERT_TRUE(winBattleByScript());
    EXPECT_EQ(SettingsKeys::getLevelStars(100 + s), 1);
}

INSTANTIATE_TEST_SUITE_P(Special, SpecialLevelsTest, ::testing::Values(1, 2, 3));

TEST_F(SpecialLevelsTest, TheCoinLevelScattersFiftyCoinsPerKnockOut) {
    launch();
    data()->setTeachingMode(2);
    // Both keys are set before the battle scene is created, in place of the choice on the map.
    SettingsKeys::setInt(SettingsKeys::SpecialLevel, 1);
    SettingsKeys::setInt(SettingsKeys::SpecialLevelNum, 3);
    engine::Director::getInstance()->replaceScene(GameScene::createScene());
    frames(1);
    GameScene* game = battle();
    ASSERT_NE(game, nullptr);
    // Waits for the battle to leave BattleReady, giving up after 600 frames instead of hanging.
    for (int i = 0; i < 600 && game->battleState == BattleReady; ++i) frames(1);
    std::size_t foes = game->enemies.size();
    ASSERT_GE(foes, 4u);
    throwLeft(game->enemies.at(0));
    // Stops on the frame in which a foe is gone, so the coins are counted while still in flight.
    // Exactly one may be missing, or fifty would not be the count for one knock-out.
    for (int i = 0; i < 30 && game->enemies.size() == foes; ++i) frames(1);
    ASSERT_EQ(game->enemies.size(), foes - 1);
    int flying = 0;
    // The coins are recognised by their z-order on the battle layer.
    for (engine::Node* child : game->battleLayer->getChildren()) flying += child->getLocalZOrder() == 1098 ? 1 : 0;
    EXPECT_EQ(flying, 50);
}

}  // namespace
