// A running battle and each of its end screens, drawn offscreen to PNGs in the test's working
// folder (battle-*.png) for a person to look at.

#include "../game/BattleSceneFixture.h"
#include "SkillNode.h"

namespace {

using namespace battle;

class BattleScreenshotTest : public BattleSceneTest {
protected:
    engine::BackendKind backendKind() const override { return engine::BackendKind::Offscreen; }
    void shoot(const std::string& name) {
        frames(1);
        EXPECT_TRUE(engine::Runtime::saveScreenshot("battle-" + name + ".png"));
    }
};

const std::string kArena = levelText(
    {floorTile(1, 240, 160), floorTile(1, 720, 160), floorTile(1, 240, 480), floorTile(1, 720, 480),
     floorTile(1, 1200, 160), floorTile(1, 1200, 480)},
    {object(2, 760, 300, 0, 0.8f), object(1, 300, 520)},
    {hero(480, 320), enemy(1, 250, 200), enemy(2, 700, 480), enemy(3, 1700, 1100)});

TEST_F(BattleScreenshotTest, RunningBattle) {
    start(95, kArena);
    untilPlaying();
    // A knocked-out enemy's ghost and coins, a stored skill, an off-screen pointer.
    throwLeft(game->enemies.at(0));
    SkillNode* pickup = SkillNode::create(game, TypeMassDownPickup, game->player->getPosition());
    game->battleLayer->addChild(pickup, 9998);
    frames(20);
    shoot("running");
}

// The win overlay, without and with the tutorial's tip.
class WinShotTest : public BattleScreenshotTest, public ::testing::WithParamInterface<int> {};

TEST_P(WinShotTest, WinOverlay) {
    SceneManager::getInstance()->setTeachingMode(GetParam());
    start(96, levelText({floorTile(1, 240, 160), floorTile(1, 720, 160), floorTile(1, 240, 480),
                         floorTile(1, 720, 480)},
                        {}, {hero(480, 320), enemy(1, 250, 200)}));
    untilPlaying();
    throwLeft(game->enemies.at(0));
    seconds(7.f);
    ASSERT_NE(overlay<GameWinScene>(), nullptr);
    shoot(GetParam() == 1 ? "win-tutorial" : "win");
}

INSTANTIATE_TEST_SUITE_P(TeachingModes, WinShotTest, ::testing::Values(2, 1));

// The lose overlay in the tutorial battle and after it, each with its tips.
class LoseShotTest : public BattleScreenshotTest, public ::testing::WithParamInterface<int> {};

TEST_P(LoseShotTest, LoseOverlayWithTheTutorialTips) {
    SceneManager::getInstance()->setTeachingMode(GetParam());
    start(97, kArena);
    untilPlaying();
    put(game->player, 480, 60);
    game->player->getBody()->SetLinearVelocity(b2Vec2(0, -40));
    seconds(1.f);
    ASSERT_NE(overlay<GameOverScene>(), nullptr);
    shoot(GetParam() == 1 ? "lose" : "lose-after-tutorial");
}

INSTANTIATE_TEST_SUITE_P(TeachingModes, LoseShotTest, ::testing::Values(1, 2));

TEST_F(BattleScreenshotTest, LevelThatCannotBePlayed) {
    start(98, levelText({}, {}, {enemy(1, 250, 200)}));
    ASSERT_FALSE(game->levelError.empty());
    shoot("level-error");
}

}  // namespace
