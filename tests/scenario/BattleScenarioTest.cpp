// Whole battles driven by frames and injected touches on the headless engine: the start,
// the charge, knock-outs with their coins, the win and the loss, thinking enemies and the
// tutorial tips.

#include <cmath>

#include "../game/BattleSceneFixture.h"
#include "AppDelegate.h"
#include "Coin.h"
#include "SkillNode.h"

namespace {

using namespace battle;

// Plays battles on a headless engine by stepping frames, injecting touches and placing or throwing
// insects, then reads the scene's state, its sprites and the stored settings. Most tests build a
// level from text, start it, wait until play begins and then force one event, such as a knock-out.
// Times are counted in frames at 60 a second, and many checks sit just before and just after the
// moment something is due. Settings that shape a battle are written before it starts.
class BattleScenario : public BattleSceneTest {
protected:
    // Returns null once the tip has been removed, which the tests use to see that it has gone.
    engine::Sprite* readyTip() const { return static_cast<engine::Sprite*>(game->getChildByName("tip9789")); }
    // The countdown picture on screen shows the frame of number n.
    bool countdownShows(int n) const {
        // Recognises the number by its rectangle in the texture: for n = 3 the picture must show
        // the same area as second3.png. A missing picture or frame gives false.
        engine::SpriteFrame* frame =
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("second" + std::to_string(n) + ".png");
        return game->countdownPicture && frame && game->countdownPicture->getTextureRect().equals(frame->getRect());
    }
    void tapWidget(engine::ui::Widget* widget) {
        ASSERT_NE(widget, nullptr);
        engine::Size size = widget->getContentSize();
        // The centre is converted to world coordinates, and press and release share that point, so
        // the touch counts as a tap and not a drag.
        engine::Vec2 at = widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        touchDown(at.x, at.y);
        touchUp(at.x, at.y);
    }
};

// The player starts in the middle of the 1920 by 1280 arena, with one enemy on each side. Enemies
// are listed in this order, so the tests take the left one with at(0).
const std::string kTwoEnemies = levelText({}, {}, {hero(960, 640), enemy(1, 400, 1000), enemy(2, 1500, 1000)});

TEST_F(BattleScenario, ReadyTipThenCountdownThenPlay) {
    start(80, kTwoEnemies);
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    ASSERT_NE(readyTip(), nullptr);
    EXPECT_EQ(readyTip()->getLocalZOrder(), GameScene::ReadyTipTag);
    EXPECT_GT(readyTip()->getPositionY(), visible.height);
    frames(30);  // 0.5 s: the tip has dropped to the middle
    ASSERT_NE(readyTip(), nullptr);
    EXPECT_NEAR(readyTip()->getPositionY(), visible.height / 2, 1.f);
    frames(80);  // 1.85 s: the tip is gone and the 3 shows
    EXPECT_EQ(readyTip(), nullptr);
    EXPECT_TRUE(countdownShows(3));
    EXPECT_EQ(game->countdownPicture->getLocalZOrder(), GameScene::OverlayZOrder);
    EXPECT_EQ(countdown, 3);
    EXPECT_EQ(game->battleState, BattleReady);

    // A touch during the countdown is refused.
    touchDown(480, 320);
    EXPECT_FALSE(game->player->charging);
    touchUp(480, 320);

    // 48 frames are 0.8 s, the time from one number to the next, so each check falls at the same
    // point of its number.
    frames(48);  // 2.65 s
    EXPECT_EQ(countdown, 2);
    EXPECT_TRUE(countdownShows(2));
    frames(48);  // 3.45 s
    EXPECT_EQ(countdown, 1);
    EXPECT_TRUE(countdownShows(1));
    EXPECT_EQ(game->battleState, BattleReady);
    // 42 and 6 frames make up the last 0.8 s, and the two checks pin the start of play between
    // them.
    frames(42);  // 4.15 s
    EXPECT_EQ(game->battleState, BattleReady);
    frames(6);  // 4.25 s
    EXPECT_EQ(game->battleState, BattlePlaying);
    EXPECT_TRUE(game->timerRunning);
    EXPECT_EQ(game->countdownPicture, nullptr);
    EXPECT_FLOAT_EQ(game->player->getBody()->GetAngularVelocity(), 3.0f);
    // Slightly more than two seconds, so that the second tick has surely been counted.
    seconds(2.05f);
    EXPECT_EQ(game->usedTime, 2);
}

TEST_F(BattleScenario, ChargePushesAlongTheHeldFacing) {
    start(81, kTwoEnemies);
    untilPlaying();
    Ball* player = game->player;
    b2Body* body = player->getBody();
    // Stops the insect, so that the speed measured below comes from the push alone.
    body->SetLinearVelocity(b2Vec2(0, 0));
    touchDown(480, 320);
    ASSERT_TRUE(player->charging);
    // The touch stops the spin, which holds the facing for as long as the charge lasts.
    EXPECT_FLOAT_EQ(body->GetAngularVelocity(), 0.f);
    auto* attack = engine::ui::findWidgetByName(game->controlPanel, "attack");
    EXPECT_FLOAT_EQ(attack->getScale(), 1.0f);
    float aim = game->aimAngle;

    // The first push of the process goes along (0.5, 0), whatever the facing.
    frames(1);
    float firstSpeed = player->speed;
    // Box2D divides the velocity by 1 + step * damping in each step, here with a step of 1/60 s.
    // The push is measured after one such step, so the expected value is reduced in the same way.
    float damping = 1.f / (1.f + body->GetLinearDamping() / 60.f);
    EXPECT_NEAR(body->GetLinearVelocity().x, 0.5f * firstSpeed * damping, 1e-2);
    EXPECT_NEAR(body->GetLinearVelocity().y, 0.f, 1e-3);

    EXPECT_NEAR(firstSpeed, player->startSpeed + player->acceleration, 1e-4);

    // Later pushes go along the facing held since the touch began.
    body->SetLinearVelocity(b2Vec2(0, 0));
    // Six frames are 0.1 s, the time between two pushes, so one more push falls within them.
    frames(6);
    EXPECT_NEAR(body->GetAngle(), aim, 1e-5);
    b2Vec2 v = body->GetLinearVelocity();
    // Splits the velocity into a part along the facing and a part at right angles to it. With an
    // aim of 0 these are simply v.x and v.y.
    float along = v.x * std::cos(aim) + v.y * std::sin(aim);
    float across = -v.x * std::sin(aim) + v.y * std::cos(aim);
    EXPECT_GT(along, 1.f);
    EXPECT_NEAR(across, 0.f, 0.05f * along);

    // One push every 0.1 s: every push changes the speed (it grows, or drops to the cap).
    int pushes = 0;
    float speed = player->speed;
    for (int frame = 1; frame <= 60; ++frame) {
        frames(1);
        if (player->speed != speed) ++pushes;
        speed = player->speed;
    }
    // 60 frames at one push every 6 frames.
    EXPECT_EQ(pushes, 10);

    touchUp(480, 320);
    EXPECT_FALSE(player->charging);
    EXPECT_FLOAT_EQ(attack->getScale(), 0.9f);
    EXPECT_FLOAT_EQ(body->GetAngularVelocity(), 3.0f);
    // The repeating push must be gone from the player, or it would go on accelerating after the
    // release.
    EXPECT_EQ(player->getActionByTag(GameScene::ChargeActionTag), nullptr);
}

TEST_F(BattleScenario, TouchRefusedWhileDizzy) {
    start(82, kTwoEnemies);
    untilPlaying();
    Ball* player = game->player;
    player->addDizzyEffect();
    // A value no charge has set, to show that even a refused touch puts the speed back to its
    // start value.
    player->speed = 99.f;
    touchDown(480, 320);
    EXPECT_FALSE(player->charging);
    EXPECT_FLOAT_EQ(player->speed, player->startSpeed);
    // Long enough for a push to have come if the touch had started a charge.
    frames(6);
    EXPECT_EQ(player->getActionByTag(GameScene::ChargeActionTag), nullptr);
    touchUp(480, 320);
    EXPECT_EQ(player->getMode(), ModeDizzy);
}

TEST_F(BattleScenario, EnemyAtTheBoundaryLeavesAGhostAndCoins) {
    start(83, kTwoEnemies);
    untilPlaying();
    Ball* victim = game->enemies.at(0);
    throwLeft(victim);
    // Stops on the very frame the enemy leaves the list, so that the ghost and the flying coins
    // are counted before they disappear.
    for (int i = 0; i < 30 && game->enemies.size() == 2; ++i) frames(1);
    ASSERT_EQ(game->enemies.size(), 1u);
    EXPECT_EQ(spritesAtZ(100089), 1);  // the ghost
    EXPECT_EQ(spritesAtZ(1098), 8);    // coins flying
    // The list of pointers keeps its length when an enemy goes, so after a knock-out its size no
    // longer matches that of the enemies.
    EXPECT_EQ(game->enemyPointers.size(), 2u);
    frames(60);
    EXPECT_EQ(spritesAtZ(100089), 0);
    seconds(1.0f);
    EXPECT_EQ(spritesAtZ(1098), 0);
    std::vector<Coin*> coins = pieces<Coin>(TypeCoin);
    // Coins already picked up are in the bonus and the rest lie in the arena. Only the sum is
    // certain, since an insect may have touched some by now.
    EXPECT_EQ(int(coins.size()) + game->getGoldBonus(), 8);
    ASSERT_FALSE(coins.empty());

    // The player picks one up (one away from the arena's edge).
    Coin* target = nullptr;
    for (Coin* coin : coins) {
        engine::Vec2 p = coin->getPosition();
        // Keeps 100 px from each side of the 1920 by 1280 arena, so that moving the player onto
        // the coin does not knock it out. The last coin that fits is used.
        if (p.x > 100 && p.x < 1820 && p.y > 100 && p.y < 1180) target = coin;
    }
    ASSERT_NE(target, nullptr);
    int before = game->getGoldBonus();
    put(game->player, target->getPositionX(), target->getPositionY());
    frames(2);
    // At least one, because coins lying close together may be taken in the same two frames.
    EXPECT_GE(game->getGoldBonus(), before + 1);
    EXPECT_LT(pieces<Coin>(TypeCoin).size(), coins.size());
    EXPECT_EQ(game->battleState, BattlePlaying);
}

TEST_F(BattleScenario, WinFiveSecondsAfterTheLastEnemy) {
    start(1, levelText({}, {}, {hero(960, 640), enemy(1, 400, 1000)}));
    untilPlaying();
    SceneManager* manager = SceneManager::getInstance();
    int goldBefore = manager->getIntValue("keldor");
    seconds(2.1f);
    throwLeft(game->enemies.at(0));
    whileState(BattlePlaying, 1.f);
    ASSERT_EQ(game->battleState, BattleWon);
    EXPECT_FALSE(game->timerRunning);
    // The stored time is in whole seconds: 2.1 s of play and the short throw give 2.
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::UserTime), 2);

    // The player can still charge while the overlay is on its way.
    touchDown(480, 320);
    EXPECT_TRUE(game->player->charging);
    touchUp(480, 320);
    // Knocked out now, the player still wins.
    put(game->player, 960, 60);
    game->player->getBody()->SetLinearVelocity(b2Vec2(0, -40));
    frames(30);
    EXPECT_EQ(game->battleState, BattleWon);
    EXPECT_EQ(overlay<GameOverScene>(), nullptr);

    // With the 30 frames above this is 4.8 s after the win, and the next 0.3 s makes 5.1 s, so the
    // overlay must come up between the two.
    seconds(4.3f);
    EXPECT_EQ(overlay<GameWinScene>(), nullptr);
    seconds(0.3f);
    ASSERT_NE(overlay<GameWinScene>(), nullptr);
    EXPECT_EQ(game->battleState, BattleOver);
    EXPECT_FALSE(game->player->isVisible());
    int coins = game->getGoldBonus();
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::CurrentGold), coins);
    // The coins are added to the stored balance on a win; PlayerAtTheBoundaryLoses checks that a
    // loss leaves the balance alone.
    EXPECT_EQ(manager->getIntValue("keldor"), goldBefore + coins);
    EXPECT_EQ(SettingsKeys::getLevelStars(1), 1);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::LevelNum), 1);
    // Still 2 more than five seconds later, because the win stopped the timer.
    EXPECT_EQ(game->usedTime, 2);

    // Over: touches are refused.
    touchDown(100, 600);
    EXPECT_FALSE(game->player->charging);
}

TEST_F(BattleScenario, PlayerAtTheBoundaryLoses) {
    start(84, kTwoEnemies);
    untilPlaying();
    seconds(1.1f);
    SceneManager* manager = SceneManager::getInstance();
    int goldBefore = manager->getIntValue("keldor");
    put(game->player, 960, 100);
    game->player->getBody()->SetLinearVelocity(b2Vec2(0, -30));
    whileState(BattlePlaying, 1.f);
    ASSERT_EQ(game->battleState, BattleOver);
    EXPECT_NE(overlay<GameOverScene>(), nullptr);
    EXPECT_EQ(overlay<GameWinScene>(), nullptr);
    EXPECT_FALSE(game->player->isVisible());
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::UserTime), 1);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::CurrentGold), game->getGoldBonus());
    // The coins of a lost battle are noted as CurrentGold but not paid into the balance.
    EXPECT_EQ(manager->getIntValue("keldor"), goldBefore);
    EXPECT_EQ(spritesAtZ(100089), 1);
    // The screen shakes and comes back to rest.
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    bool shook = false;
    for (int i = 0; i < 12; ++i) {
        frames(1);
        // Remembers any displacement, since the shake may pass through the rest position on some
        // frames.
        shook = shook || running->getPosition() != engine::Vec2(0, 0);
    }
    EXPECT_TRUE(shook);
    // Nothing changes once it is over.
    seconds(6.f);
    EXPECT_EQ(overlay<GameWinScene>(), nullptr);
    EXPECT_EQ(running->getPosition(), engine::Vec2(0, 0));
}

TEST_F(BattleScenario, EnemiesThinkAndPointersFollowThem) {
    // One enemy within sight, one far away and off screen.
    start(85, levelText({}, {}, {hero(480, 320), enemy(1, 680, 320), enemy(2, 1800, 1200)}));
    untilPlaying();
    Ball* near = game->enemies.at(0);
    Ball* far = game->enemies.at(1);
    // The first frame of play already turned the far one toward the centre.
    EXPECT_EQ(far->getMode(), ModeIdle);
    engine::Sprite* pointer = game->enemyPointers.at(1);
    EXPECT_TRUE(pointer->isVisible());
    engine::Vec2 layer = game->battleLayer->getPosition();
    // The pointer's position is relative to the battle layer, which moves with the camera. Adding
    // the layer's offset gives the place on screen: 1900 on a layer at -960 is 940.
    engine::Vec2 onScreen = pointer->getPosition() + layer;
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Only the right and top edges are possible, as the far enemy stands above and to the right of
    // the player.
    bool onEdge = std::fabs(onScreen.x - visible.width) < 1.f || std::fabs(onScreen.y - visible.height) < 1.f;
    EXPECT_TRUE(onEdge) << onScreen.x << ", " << onScreen.y;

    bool attacked = false;
    // Up to three seconds for the near enemy to decide, ending early once it attacks.
    for (int i = 0; i < 180 && !attacked; ++i) {
        frames(1);
        attacked = near->getMode() == ModeAttack;
    }
    EXPECT_TRUE(attacked);
}

TEST_F(BattleScenario, TutorialLossPointsAtAgainWhichStartsANewBattle) {
    SceneManager::getInstance()->setTeachingMode(1);
    start(86, kTwoEnemies);
    untilPlaying();
    put(game->player, 960, 100);
    game->player->getBody()->SetLinearVelocity(b2Vec2(0, -30));
    whileState(BattlePlaying, 1.f);
    GameOverScene* lost = overlay<GameOverScene>();
    ASSERT_NE(lost, nullptr);
    frames(20);  // grown to full size
    tapWidget(engine::ui::findWidgetByName(lost, "tipBtn"));
    frames(60);
    // Looked up again from the director, because game still refers to the lost battle and not to
    // the one just started.
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    auto* fresh = dynamic_cast<GameScene*>(running->getChildByTag(GameScene::SceneTag));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->battleState, BattleReady);
    EXPECT_EQ(fresh->usedTime, 0);
    // The lost battle had counted this down, so a 3 shows that the new one set it again.
    EXPECT_EQ(countdown, 3);
}

TEST_F(BattleScenario, TimedLevelFourEndsAtThirtySecondsWithoutPickups) {
    // A marker value: finding it unchanged at the end shows that this timed win does not store its
    // time.
    SettingsKeys::setInt(SettingsKeys::UserTime, 77);
    start(4, kTwoEnemies);
    untilPlaying();
    // Held still for the whole battle, so that the clock decides it.
    for (Ball* insect : game->enemies) insect->setMode(ModeSilenced);
    // 29.5 s and then 30.5 s, one check on each side of the limit.
    seconds(29.5f);
    EXPECT_EQ(game->battleState, BattlePlaying);
    EXPECT_TRUE(pieces<SkillNode>().empty());
    seconds(1.f);
    EXPECT_EQ(game->battleState, BattleOver);
    EXPECT_NE(overlay<GameWinScene>(), nullptr);
    EXPECT_EQ(game->usedTime, 30);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::UserTime), 77);
    seconds(2.f);
    // The clock runs on after the end here, unlike after a win by knock-out, where usedTime stays
    // as it was.
    EXPECT_EQ(game->usedTime, 32);
}

TEST_F(BattleScenario, PickupsEveryEvenSecondAndFiftyCoinsOnSpecialLevels) {
    SettingsKeys::setInt(SettingsKeys::SpecialLevel, 1);
    SettingsKeys::setInt(SettingsKeys::SpecialLevelNum, 3);
    start(103, kTwoEnemies);
    untilPlaying();
    // Advances one frame at a time so as to stop on the frame of the second tick; a longer step
    // could let an insect take the pickup before it is counted.
    while (game->usedTime < 2) {
        EXPECT_TRUE(pieces<SkillNode>().empty());
        frames(1);
    }
    // Spawned by the tick of this frame, before any insect could touch it.
    EXPECT_EQ(pieces<SkillNode>().size(), 1u);
    throwLeft(game->enemies.at(0));
    for (int i = 0; i < 30 && game->enemies.size() == 2; ++i) frames(1);
    // An enemy on the ordinary level of the ghost test throws 8.
    EXPECT_EQ(spritesAtZ(1098), 50);
}

TEST_F(BattleScenario, CameraKeepsThePlayerInTheBandAndNeverShowsBeyondTheMap) {
    start(87, kTwoEnemies);
    untilPlaying();
    // Silenced, so that they neither push the player off the path nor end the battle.
    for (Ball* insect : game->enemies) insect->setMode(ModeSilenced);
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    float w = visible.width, h = visible.height;
    // From the start point up to the top-right corner, down to the bottom-left one and back,
    // about 10 px a frame.
    std::vector<engine::Vec2> corners = {game->player->getPosition(), {1820, 1180}, {100, 100}, {960, 640}};
    std::vector<engine::Vec2> path;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        // From (960, 640) to (1820, 1180) is about 1015 px, which gives 101 steps of just over 10
        // px.
        int steps = int(corners[i].distance(corners[i + 1]) / 10);
        // k runs from 1 to steps, so each leg ends exactly on its corner and the next does not
        // repeat it.
        for (int k = 1; k <= steps; ++k) path.push_back(corners[i] + (corners[i + 1] - corners[i]) * (float(k) / steps));
    }
    for (const engine::Vec2& at : path) {
        put(game->player, at.x, at.y);
        // Cancels any speed left over, so that the insect moves only as the path tells it.
        game->player->getBody()->SetLinearVelocity(b2Vec2(0, 0));
        frames(1);
        engine::Vec2 layer = game->battleLayer->getPosition();
        ASSERT_LE(layer.x, 0.f);
        // The layer's offset runs from 0 at the left edge of the map down to the visible width
        // minus 1920: with a width of 960, to -960. Below that, the screen would show what lies
        // beyond the right edge.
        ASSERT_GE(layer.x, w - 1920 - 1);
        ASSERT_LE(layer.y, 0.f);
        ASSERT_GE(layer.y, h - 1280 - 1);
        // Away from the map's edges the insect (where the step left it) stays in the middle band.
        engine::Vec2 where = game->player->getPosition();
        engine::Vec2 onScreen = where + layer;
        // With w = 960 this covers x from 304 to 1616, where the insect must appear between 272
        // and 688 on screen. Nearer the edges the camera stops at the map's border and the insect
        // may leave the band. The 16 px allow for the camera trailing a step of about 10 px.
        if (where.x > 0.3f * w + 16 && where.x < 1920 - 0.3f * w - 16) {
            ASSERT_GE(onScreen.x, 0.3f * w - 16) << where.x;
            ASSERT_LE(onScreen.x, 0.7f * w + 16) << where.x;
        }
        if (where.y > 0.3f * h + 16 && where.y < 1280 - 0.3f * h - 16) {
            ASSERT_GE(onScreen.y, 0.3f * h - 16) << where.y;
            ASSERT_LE(onScreen.y, 0.7f * h + 16) << where.y;
        }
    }
}

// The host's testing start (--battle N): the launch chooses level N and runs its battle.
TEST_F(BattleScenario, StartUpCanGoStraightIntoABattle) {
    // Set beforehand to show that a direct start clears it; the last check expects 0.
    SettingsKeys::setInt(SettingsKeys::SpecialLevel, 1);
    AppDelegate app;
    // Has to come before the launch call, which picks the first scene.
    app.setStartLevel(2);
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    frames(1);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(running, nullptr);
    auto* battle = dynamic_cast<GameScene*>(running->getChildByTag(GameScene::SceneTag));
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->levelNumber, 2);
    EXPECT_TRUE(battle->levelError.empty());
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::CurrentLevel), 2);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::SpecialLevel), 0);
}

}  // namespace
