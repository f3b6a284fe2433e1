// The battle scene's set-up, level building, bad level files, contact rules, charge
// pushes, enemy AI steps and camera, each on a small level in the headless engine.

#include <algorithm>
#include <cmath>
#include <fstream>

#include "BattleSceneFixture.h"
#include "LevelScene.h"
#include "Bomb.h"
#include "Coin.h"
#include "SkillNode.h"
#include "funAI.h"

namespace {

using namespace battle;

// Gives these tests a suite name of their own on top of the shared fixture. Most of them build a
// small level with start(), move pieces by hand with put() or face(), then either run a few frames
// or call one scene method directly and read the pieces back. Where the battle is left in the
// ready state, no enemy thinks and the pieces stay where the test puts them.
class GameSceneTest : public BattleSceneTest {};

// The level file comes from "SPECIAL_LEVEL" or "InsectCurrentLevel".
TEST_F(GameSceneTest, SetUpPicksTheLevelFile) {
    std::ofstream(m_dataDir + "103.txt") << levelText({}, {}, {hero(960, 640), enemy(1, 400, 400)});
    // With the special flag set the level number is 100 plus the stored special number, here 3,
    // and that sum names the file. The layer also carries it as its z order, and it is written
    // back as the current level.
    SettingsKeys::setInt(SettingsKeys::SpecialLevel, 1);
    SettingsKeys::setInt(SettingsKeys::SpecialLevelNum, 3);
    engine::Scene* scene = GameScene::createScene();
    auto* layer = static_cast<GameScene*>(scene->getChildByTag(GameScene::SceneTag));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLocalZOrder(), 103);
    EXPECT_EQ(layer->levelNumber, 103);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::CurrentLevel), 103);
    EXPECT_TRUE(logContains("103.txt"));
    EXPECT_TRUE(layer->levelError.empty());
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::CurrentScene), 103);
}

// Runs on the packaged level 1, so it checks only that a player and some enemies exist, not how
// many.
TEST_F(GameSceneTest, NoStoredLevelPlaysLevelOne) {
    engine::Scene* scene = GameScene::createScene();
    auto* layer = static_cast<GameScene*>(scene->getChildByTag(GameScene::SceneTag));
    EXPECT_EQ(layer->levelNumber, 1);
    EXPECT_TRUE(logContains("1.txt"));
    EXPECT_NE(layer->player, nullptr);
    EXPECT_FALSE(layer->enemies.empty());
}

// One of the boundary boxes: a piece-less body at (x, y) m with these half sizes.
bool hasBox(const std::vector<b2Body*>& boxes, float x, float y, float halfW, float halfH) {
    for (b2Body* body : boxes) {
        // The cast holds because the bodies passed in are the boundary boxes, each with one
        // polygon fixture.
        auto* shape = static_cast<b2PolygonShape*>(body->GetFixtureList()->GetShape());
        // Box2D's SetAsBox puts the first vertex at (-halfW, -halfH), so its absolute values are
        // the half sizes.
        float w = std::fabs(shape->m_vertices[0].x), h = std::fabs(shape->m_vertices[0].y);
        if (std::fabs(body->GetPosition().x - x) < 1e-4f && std::fabs(body->GetPosition().y - y) < 1e-4f &&
            std::fabs(w - halfW) < 1e-4f && std::fabs(h - halfH) < 1e-4f) {
            return true;
        }
    }
    return false;
}

// 960 by 640 px is 30 by 20 m. The boxes are centred 2.2 m outside the map, at -2.2, 20 + 2.2 =
// 22.2 and 30 + 2.2 = 32.2, with a half thickness of 1 m. Their inner faces thus lie 1.2 m, or
// 38.4 px, beyond the map's edge.
TEST_F(GameSceneTest, ArenaBoundaryOfASmallMap) {
    start(60, sizedLevel(960, 640, 2, {}, {}, {hero(480, 320), enemy(1, 200, 200)}));
    std::vector<b2Body*> boxes = boundaryBodies();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_TRUE(hasBox(boxes, 0, -2.2f, 30, 1));
    EXPECT_TRUE(hasBox(boxes, 0, 22.2f, 30, 1));
    EXPECT_TRUE(hasBox(boxes, -2.2f, 0, 1, 30));
    EXPECT_TRUE(hasBox(boxes, 32.2f, 0, 1, 30));
}

// An enemy that starts on the boundary is knocked out by the first physics step, but only the
// first frame of play removes it, with its ghost.
TEST_F(GameSceneTest, KnockedOutDuringTheCountdownGoesAtTheFirstFrameOfPlay) {
    start(64, levelText({}, {}, {hero(960, 640), enemy(1, 0, 640), enemy(2, 1500, 900)}));
    EXPECT_EQ(game->enemies.at(0)->getMode(), ModeFinished);
    // The 600 frames are a limit, so that a countdown that never ends fails the state check below
    // instead of hanging the run.
    for (int i = 0; i < 600 && game->battleState == BattleReady; ++i) {
        // The knocked-out enemy must stay in the list through the whole countdown, with no ghost
        // sprite at z 100089 yet.
        ASSERT_EQ(game->enemies.size(), 2u);
        ASSERT_EQ(spritesAtZ(100089), 0);
        frames(1);
    }
    EXPECT_EQ(game->battleState, BattlePlaying);
    EXPECT_EQ(game->enemies.size(), 1u);
    EXPECT_EQ(spritesAtZ(100089), 1);
}

TEST_F(GameSceneTest, LevelBuildMakesTilesRiversAndInsects) {
    start(61, sizedLevel(1920, 1280, 3, {floorTile(7, 100, 100), floorTile(1, 240, 160), floorTile(7, 400, 100)},
                         {object(7, 800, 300, 45), object(6, 800, 900, 45)},
                         {enemyFacing(3, 300, 900, 0, 2), hero(960, 640), enemyFacing(1, 1500, 900, 30, 0)}));
    // Two of the three floor tiles are of kind 7. The tags count those zones alone: the third tile
    // gets tag 2 even though a tile of another kind stands before it.
    ASSERT_EQ(game->fadeOutZones.size(), 2u);
    EXPECT_EQ(game->fadeOutZones.at(0)->getTag(), 1);
    EXPECT_EQ(game->fadeOutZones.at(1)->getTag(), 2);
    // Both object lines ask for 45 degrees, yet the first river is turned to 180 and the second
    // keeps its angle.
    ASSERT_EQ(game->rivers.size(), 2u);
    EXPECT_FLOAT_EQ(game->rivers.at(0)->getRotation(), 180.f);
    EXPECT_EQ(game->rivers.at(0)->getTag(), 2);
    EXPECT_FLOAT_EQ(game->rivers.at(1)->getRotation(), 45.f);
    EXPECT_EQ(game->rivers.at(1)->getTag(), 1);

    // The player's line stands between the two enemy lines and takes no number: enemy tags run 1,
    // 2, and each pointer has the tag of the enemy at the same index.
    ASSERT_EQ(game->enemies.size(), 2u);
    ASSERT_EQ(game->enemyPointers.size(), 2u);
    Ball* first = game->enemies.at(0);
    Ball* second = game->enemies.at(1);
    EXPECT_EQ(first->getTag(), 1);
    EXPECT_EQ(second->getTag(), 2);
    EXPECT_EQ(game->enemyPointers.at(0)->getTag(), 1);
    EXPECT_EQ(game->enemyPointers.at(1)->getTag(), 2);
    EXPECT_EQ(first->getName(), "ball1222");
    EXPECT_FALSE(first->arrowSprite->isVisible());
    EXPECT_EQ(first->thinkFunction, &funAI);

    // Kind 3 at level 2 takes row 2 with one level step; level 0 counts as one step too.
    const SInsectInfo* table = SceneManager::getInstance()->getInsectInfo();
    // The sight range is 150 * level + 150 px: 450 at level 2, and 150 for the second enemy at
    // level 0.
    EXPECT_FLOAT_EQ(first->sightRange, 450.f);
    // The row is the kind minus one, so kind 3 reads table[2]. Density and m0 must agree, since
    // both are the mass of the same level.
    EXPECT_NEAR(first->getBody()->GetFixtureList()->GetDensity(), table[2].m + table[2].ma, 1e-5);
    EXPECT_NEAR(first->m0, table[2].m + table[2].ma, 1e-5);
    EXPECT_NEAR(first->startSpeed, table[2].v0 + table[2].va, 1e-5);
    EXPECT_NEAR(first->maxSpeed, table[2].maxV, 1e-5);
    EXPECT_FLOAT_EQ(second->sightRange, 150.f);
    EXPECT_NEAR(second->startSpeed, table[0].v0 + table[0].va, 1e-5);

    // The player: the chosen row (0) at that row's level.
    Ball* player = game->player;
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getType(), TypePlayer);
    EXPECT_EQ(player->insectType, 1);
    // The two category bits differ so that filters can tell the sides apart; a mask of 0x000C
    // takes in both.
    EXPECT_EQ(player->getBody()->GetFixtureList()->GetFilterData().categoryBits, 0x0008);
    EXPECT_EQ(first->getBody()->GetFixtureList()->GetFilterData().categoryBits, 0x0004);
    // The level steps are gotNum - 1, so a gotNum of 3 adds va twice and a gotNum of 1 adds
    // nothing. A row with gotNum 0 counts as one step.
    int k = table[0].gotNum > 0 ? table[0].gotNum - 1 : 1;
    EXPECT_NEAR(player->startSpeed, table[0].v0 + table[0].va * k, 1e-5);
    EXPECT_FLOAT_EQ(player->getBody()->GetLinearDamping(), 6.0f);

    // Facing: 90 degrees minus the line's rotation.
    EXPECT_NEAR(first->getBody()->GetAngle(), 90 * 0.0174533, 1e-5);
    EXPECT_NEAR(second->getBody()->GetAngle(), 60 * 0.0174533, 1e-5);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("Skarnel_Skill_Tree"), "11111111");
    EXPECT_EQ(game->battleState, BattleReady);
}

// A friction kind from the level header, paired with the linear damping the insects must get.
class FrictionKindTest : public BattleSceneTest, public ::testing::WithParamInterface<std::pair<int, float>> {};

TEST_P(FrictionKindTest, InsectDampingFollowsTheFrictionKind) {
    start(62, sizedLevel(1920, 1280, GetParam().first, {}, {}, {hero(960, 640), enemy(2, 300, 300)}));
    EXPECT_FLOAT_EQ(game->player->getBody()->GetLinearDamping(), GetParam().second);
    EXPECT_FLOAT_EQ(game->enemies.at(0)->getBody()->GetLinearDamping(), GetParam().second);
}

// Kind 7 is not one of the three with a damping of their own and falls back to 5, the same as kind
// 2.
INSTANTIATE_TEST_SUITE_P(Kinds, FrictionKindTest,
                         ::testing::Values(std::make_pair(1, 4.0f), std::make_pair(2, 5.0f), std::make_pair(3, 6.0f),
                                           std::make_pair(7, 5.0f)));

// The first three packaged levels: each builds, nobody starts on the boundary, and play begins
// with every enemy still there.
class FirstLevelsTest : public BattleSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(FirstLevelsTest, BuildsAndStartsPlay) {
    startPackaged(GetParam());
    ASSERT_TRUE(game->levelError.empty()) << game->levelError;
    ASSERT_NE(game->player, nullptr);
    // Counted before the countdown, because an insect that starts on the boundary would be gone by
    // the first frame of play.
    std::size_t enemies = game->enemies.size();
    EXPECT_GE(enemies, 2u);
    untilPlaying();
    EXPECT_EQ(game->battleState, BattlePlaying);
    EXPECT_EQ(game->enemies.size(), enemies);
    EXPECT_TRUE(game->player->isVisible());
}

// Range leaves out its end, so this runs levels 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Levels, FirstLevelsTest, ::testing::Range(1, 4));

// Level files the battle cannot play: one log line, a message, a way back, no crash.
struct BadLevel {
    const char* name;
    // The struct does not own the text, so the string behind it must outlive the tests.
    const char* text;  // null: no file at all
    int chosenInsect;
};
void PrintTo(const BadLevel& bad, std::ostream* out) { *out << bad.name; }

class BadLevelTest : public BattleSceneTest, public ::testing::WithParamInterface<BadLevel> {};

TEST_P(BadLevelTest, BattleDoesNotStartAndOffersAWayBack) {
    const BadLevel& bad = GetParam();
    // The missing case writes nothing, and the set-up has to cope with a file that is not there.
    if (bad.text) std::ofstream(m_dataDir + "70.txt") << bad.text;
    SettingsKeys::setInt(SettingsKeys::CurrentLevel, 70);
    SettingsKeys::setInt(SettingsKeys::CurrentInsect, bad.chosenInsect);
    engine::Scene* scene = GameScene::createScene();
    engine::Director::getInstance()->runWithScene(scene);
    game = static_cast<GameScene*>(scene->getChildByTag(GameScene::SceneTag));
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->levelError.empty());
    EXPECT_TRUE(logContains("battle cannot start"));
    EXPECT_EQ(game->player, nullptr);
    // No physics world is made for a refused level, so whatever runs each frame must cope with
    // null here; the 300 frames below go through that.
    EXPECT_EQ(game->world, nullptr);
    // Five seconds and a tap in the middle of the screen: neither the passing time nor a touch may
    // start the battle.
    frames(300);
    touchDown(480, 320);
    touchUp(480, 320);
    EXPECT_EQ(game->battleState, BattleReady);

    auto* back = engine::ui::findWidgetByName(game, "levelErrorBack");
    ASSERT_NE(back, nullptr);
    // The tap needs screen coordinates, so the middle of the button is taken in its own space and
    // converted.
    engine::Vec2 at = back->convertToWorldSpace(
        engine::Vec2(back->getContentSize().width / 2, back->getContentSize().height / 2));
    touchDown(at.x, at.y);
    touchUp(at.x, at.y);
    // Gives the scene change a second to finish before the running scene is read.
    frames(60);
    // The way back leads to the level map.
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->getChildByTag(GameScene::SceneTag), nullptr);
    EXPECT_NE(dynamic_cast<LevelScene*>(running->getChildByTag(102)), nullptr);
}

// These live at namespace scope because the cases below keep raw pointers from c_str(); a
// temporary string would leave them dangling.
const std::string kNoPlayer = levelText({}, {}, {enemy(1, 300, 300)});
const std::string kKindNine = levelText({}, {}, {hero(960, 640), enemy(9, 300, 300)});
const std::string kKindZero = levelText({}, {}, {hero(960, 640), enemy(0, 300, 300)});
const std::string kTwoPlayers = levelText({}, {}, {hero(960, 640), hero(300, 300), enemy(1, 600, 600)});

INSTANTIATE_TEST_SUITE_P(Files, BadLevelTest,
                         ::testing::Values(BadLevel{"missing", nullptr, 0}, BadLevel{"noPlayer", kNoPlayer.c_str(), 0},
                                           BadLevel{"kindNine", kKindNine.c_str(), 0},
                                           BadLevel{"kindZero", kKindZero.c_str(), 0},
                                           BadLevel{"twoPlayers", kTwoPlayers.c_str(), 0}),
                         [](const ::testing::TestParamInfo<BadLevel>& info) { return std::string(info.param.name); });

// A level whose map and enemy level lie near the int range: the reader keeps them to what the
// battle can use, so the set-up's sight range and a knock-out's coins, scattered over the map,
// stay within range (the debug build stops on an overflow).
TEST_F(GameSceneTest, ALevelWithValuesNearTheIntRangePlaysAndScattersCoins) {
    // The first enemy's level is the largest int, where 150 * level would overflow unless the
    // level is cut down first.
    start(64, sizedLevel(2147483000, 2147483000, 1, {}, {},
                         {hero(960, 640), enemyFacing(1, 300, 300, 0, 2147483647), enemy(2, 1500, 1000)}));
    ASSERT_TRUE(game->levelError.empty()) << game->levelError;
    // The level is cut to 999, which gives 999 * 150 + 150 = 150000 px.
    EXPECT_EQ(game->enemies.at(0)->sightRange, 999.f * 150 + 150);
    untilPlaying();
    throwLeft(game->enemies.at(0));
    frames(30);
    EXPECT_EQ(game->enemies.size(), 1u);
}

// ---- contact rules (in the ready state, where nothing thinks) ----

TEST_F(GameSceneTest, EnemyHittingAnObstacleStandsAgainAndTheWallBreaksInTwoHits) {
    start(63, levelText({}, {object(2, 600, 600), object(1, 1200, 600)},
                        {hero(960, 200), enemy(1, 300, 1000), enemy(2, 1500, 1000)}));
    Ball* first = game->enemies.at(0);
    Ball* second = game->enemies.at(1);
    // A mode other than stand, so that the change made by the contact can be seen.
    first->setMode(ModeAttack);
    // 50 px from the centre of the obstacle, close enough to overlap; the contact is reported by
    // the next physics steps.
    put(first, 600, 650);
    frames(2);
    EXPECT_EQ(first->getMode(), ModeStand);

    b2Sprite* wall = game->mapObjects.at(1);
    ASSERT_EQ(wall->getType(), TypeBreakableWall);
    put(second, 1200, 650);
    frames(2);
    EXPECT_EQ(wall->getType(), TypeBrokenWall);
    // Box2D reports the beginning of a contact once per touch. The enemy has to leave, and frames
    // have to run, before a second approach counts as another hit.
    put(second, 1500, 1000);
    frames(2);
    put(second, 1200, 650);
    frames(2);
    EXPECT_EQ(wall->getMode(), ModeFinished);
}

TEST_F(GameSceneTest, EnemiesBumpingReturnToStandButThePlayerKeepsItsMode) {
    start(64, levelText({}, {}, {hero(960, 200), enemy(1, 300, 1000), enemy(2, 1500, 1000)}));
    Ball* first = game->enemies.at(0);
    Ball* second = game->enemies.at(1);
    first->setMode(ModeNavigate);
    second->setMode(ModeAttack);
    // The first enemy stands at x = 300, so 70 px separate the centres and the two insects
    // overlap.
    put(second, 370, 1000);
    frames(2);
    EXPECT_EQ(first->getMode(), ModeStand);
    EXPECT_EQ(second->getMode(), ModeStand);

    // The same kind of bump against the player: the enemy goes back to stand, while the player's
    // slimed mode must survive.
    game->player->setMode(ModeSlimed);
    first->setMode(ModeAttack);
    put(first, 960, 280);
    frames(2);
    EXPECT_EQ(first->getMode(), ModeStand);
    EXPECT_EQ(game->player->getMode(), ModeSlimed);
}

TEST_F(GameSceneTest, OnlyThePlayerCollectsACoin) {
    start(65, levelText({}, {}, {hero(960, 640), enemy(1, 300, 300)}));
    untilPlaying();
    // One coin is put on the player and one on the enemy. After two frames the bonus is 1 and a
    // single coin is left, the one the enemy lies on.
    Coin* coin = Coin::create(game, TypeCoin, game->player->getPosition());
    game->battleLayer->addChild(coin, 1100);
    Coin* other = Coin::create(game, TypeCoin, game->enemies.at(0)->getPosition());
    game->battleLayer->addChild(other, 1100);
    frames(2);
    EXPECT_EQ(game->getGoldBonus(), 1);
    EXPECT_EQ(pieces<Coin>(TypeCoin).size(), 1u);
}

TEST_F(GameSceneTest, PickupsGoToTheirOwners) {
    // Row 0 owns 211, 206, 209; row 1 owns 208, 210, 207.
    start(66, levelText({}, {}, {hero(960, 640), enemy(2, 300, 300)}));
    // Makes a pickup that collides with both sides: the mask 0x000C is the enemy bit 0x0004 plus
    // the player bit 0x0008. Without it, the stone left lying on the player would not prove that
    // ownership was checked.
    auto spawn = [this](int type, engine::Vec2 at) {
        SkillNode* node = SkillNode::create(game, type, at);
        b2Fixture* fixture = node->getBody()->GetFixtureList();
        b2Filter filter = fixture->GetFilterData();
        filter.categoryBits = 0x0010;
        filter.maskBits = 0x000C;
        fixture->SetFilterData(filter);
        game->battleLayer->addChild(node, 9998);
        return node;
    };
    SkillNode* massDown = spawn(TypeMassDownPickup, game->player->getPosition());
    // The player's row 0 does not own the stone, so it stays although they touch; the enemy of
    // kind 2 plays row 1, which does.
    SkillNode* stoneForPlayer = spawn(TypeStonePickup, game->player->getPosition() + engine::Vec2(10, 0));
    SkillNode* stoneForEnemy = spawn(TypeStonePickup, game->enemies.at(0)->getPosition());
    frames(1);
    EXPECT_EQ(massDown->getMode(), ModeFinished);
    EXPECT_NE(stoneForPlayer->getMode(), ModeFinished);
    EXPECT_EQ(stoneForEnemy->getMode(), ModeFinished);
    // Taking a pickup also shows up in the control panel: the first slot becomes visible and bears
    // the type of the pickup as its tag.
    auto* slot = engine::ui::findWidgetByName(game->controlPanel, "skill1");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->getTag(), 211);
    EXPECT_TRUE(slot->isVisible());
}

// At the arena's edge a hard obstacle stays, any other piece is knocked out with a star; once
// the battle is over no contact counts.
TEST_F(GameSceneTest, BoundaryKnocksOutAllButHardObstacles) {
    start(74, levelText({}, {object(3, 600, 600)}, {hero(960, 640), enemy(1, 300, 1000)}));
    b2Sprite* post = game->mapObjects.at(0);
    ASSERT_EQ(post->getType(), TypeHardObstacle);
    // The lower boundary's inner face lies at -38.4 px, so a centre at -40 is already inside the
    // box.
    put(post, 600, -40);
    frames(1);
    EXPECT_EQ(post->getMode(), ModeStand);
    // The star of a knock-out is the sprite at z 11198; none may appear for the obstacle, and
    // exactly one for the bomb below.
    EXPECT_EQ(spritesAtZ(11198), 0);

    Bomb* bomb = Bomb::create(game, TypeBomb, engine::Vec2(1200, -40));
    game->battleLayer->addChild(bomb);
    frames(1);
    EXPECT_EQ(bomb->getMode(), ModeFinished);
    EXPECT_EQ(spritesAtZ(11198), 1);

    // The second bomb lies on the same boundary as the first, so the battle state is what spares
    // it.
    game->battleState = BattleOver;
    Bomb* late = Bomb::create(game, TypeBomb, engine::Vec2(1400, -40));
    game->battleLayer->addChild(late);
    frames(1);
    EXPECT_EQ(late->getMode(), ModeStand);
}

// After a collision the player, not charging, spins again by its mode (not once the battle
// is won).
struct SpinCase {
    int mode;
    float before;
    float after;
    // Most cases run in the ready state; the last one overrides it.
    int state = BattleReady;
};

class EndContactSpinTest : public BattleSceneTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(EndContactSpinTest, PlayerSpinAfterACollision) {
    // The obstacle is 40 px from the player, so they touch after one frame. The enemy is far from
    // both, which leaves this as the touching contact the loop finds.
    start(67, levelText({}, {object(2, 960, 600)}, {hero(960, 640), enemy(1, 300, 300)}));
    frames(1);
    b2Contact* touching = nullptr;
    for (b2Contact* c = game->world->GetContactList(); c; c = c->GetNext())
        if (c->IsTouching()) touching = c;
    ASSERT_NE(touching, nullptr);
    game->player->setMode(GetParam().mode);
    game->player->getBody()->SetAngularVelocity(GetParam().before);
    game->battleState = GetParam().state;
    // Called directly with the live contact, so no further physics step can change the spin
    // between the set-up and the check.
    game->EndContact(touching);
    EXPECT_FLOAT_EQ(game->player->getBody()->GetAngularVelocity(), GetParam().after);
}

// The spin is raised to the mode's own value but never lowered: standing at 1 goes to 3, standing
// at 5 stays at 5. Dizzy and stoned players, and a won battle, keep what they had.
INSTANTIATE_TEST_SUITE_P(Modes, EndContactSpinTest,
                         ::testing::Values(SpinCase{ModeStand, 1.f, 3.f}, SpinCase{ModeStand, 5.f, 5.f},
                                           SpinCase{ModeSlimed, 0.f, 1.5f}, SpinCase{ModeSupersonic, 0.f, 8.f},
                                           SpinCase{ModeDizzy, 0.f, 0.f}, SpinCase{ModeStoned, 0.5f, 0.5f},
                                           SpinCase{ModeStand, 1.f, 1.f, BattleWon}));

// ---- touch control ----

TEST_F(GameSceneTest, ChargePushSpeedsGrowAndCap) {
    start(68, levelText({}, {}, {hero(960, 640), enemy(1, 300, 300)}));
    Ball* player = game->player;
    player->startSpeed = 1.0f;
    player->acceleration = 1.2f;
    player->maxSpeed = 5.0f;
    player->speed = player->startSpeed;
    // A call either adds the step or applies the cap, not both. 4.6 is below 5, so it grows to
    // 5.8; 5.8 is above, so it becomes 5.0; 5.0 is not above the cap, so it grows again to 6.2.
    // From there the two values alternate.
    const float expected[] = {2.2f, 3.4f, 4.6f, 5.8f, 5.0f, 6.2f, 5.0f, 6.2f};
    for (float speed : expected) {
        game->runForce(player);
        EXPECT_NEAR(player->speed, speed, 1e-4);
    }
}

// The end of a touch gives the spin back by the player's mode and leaves it standing, except
// while dizzy, frozen or stoned, which it leaves alone.
TEST_F(GameSceneTest, TouchEndSpinsByModeAndStands) {
    start(70, levelText({}, {}, {hero(960, 640), enemy(1, 300, 300)}));
    // Set by hand to skip the countdown, as touches are meant for a battle in play.
    game->battleState = BattlePlaying;
    Ball* player = game->player;
    b2Body* body = player->getBody();
    const std::pair<int, float> released[] = {{ModeStand, 3.f}, {ModeSlimed, 1.5f}, {ModeSupersonic, 8.f}};
    for (auto [mode, spin] : released) {
        player->setMode(mode);
        player->charging = true;
        body->SetAngularVelocity(0.f);
        // The handler gets null for both the touch and the event, so it has to work without
        // reading them.
        game->onTouchEnded(nullptr, nullptr);
        EXPECT_FALSE(player->charging);
        EXPECT_FLOAT_EQ(body->GetAngularVelocity(), spin) << mode;
        // Slimed and supersonic only choose the spin; the mode itself still falls back to stand.
        EXPECT_EQ(player->getMode(), ModeStand) << mode;
    }
    // For these modes the charge ends and nothing else changes; 0.5 is a spin no mode sets, so any
    // write would be seen.
    for (int mode : {ModeDizzy, ModeFrozen, ModeStoned}) {
        player->setMode(mode);
        player->charging = true;
        body->SetAngularVelocity(0.5f);
        game->onTouchEnded(nullptr, nullptr);
        EXPECT_FALSE(player->charging);
        EXPECT_FLOAT_EQ(body->GetAngularVelocity(), 0.5f) << mode;
        EXPECT_EQ(player->getMode(), mode);
    }
}

TEST_F(GameSceneTest, StandModeSparesDisabledPieces) {
    start(69, levelText({}, {}, {hero(960, 640), enemy(1, 300, 300)}));
    Ball* enemyInsect = game->enemies.at(0);
    // Each of these modes has to outlast a call that would put a navigating enemy back to stand,
    // as the last step shows.
    for (int mode : {ModeSupersonic, ModeDizzy, ModeFrozen, ModeStoned, ModeSilenced}) {
        enemyInsect->setMode(mode);
        game->toStandMode(enemyInsect);
        EXPECT_EQ(enemyInsect->getMode(), mode);
    }
    enemyInsect->setMode(ModeNavigate);
    game->toStandMode(enemyInsect);
    EXPECT_EQ(enemyInsect->getMode(), ModeStand);
}

// ---- enemy AI steps ----

class EnemyAiTest : public BattleSceneTest {
protected:
    // The base set-up has to come first, because start() needs its engine. The fixed seed makes
    // the AI's lrand48 draws the same in every run. The battle stays in the ready state, and the
    // tests call the AI steps themselves.
    void SetUp() override {
        BattleSceneTest::SetUp();
        start(71, levelText({}, {}, {hero(960, 640), enemy(1, 300, 300)}));
        foe = game->enemies.at(0);
        srand48(7);
    }
    Ball* foe = nullptr;
};

TEST_F(EnemyAiTest, StandingEnemyAttacksOnlyWithinSightAndFacing) {
    // The limit is exclusive: 299 px is within a sight of 300, while 300 px is not and sends the
    // enemy to idle.
    foe->sightRange = 300;
    put(game->player, 960, 640);
    put(foe, 661, 640);  // 299 px, the player due east
    face(foe, 0);
    standProcess(game, foe);
    EXPECT_EQ(foe->getMode(), ModeAttack);
    // A fresh attack starts from startSpeed and aims at where the player is now.
    EXPECT_FLOAT_EQ(foe->speed, foe->startSpeed);
    EXPECT_EQ(foe->targetPoint, game->player->getPosition());

    foe->setMode(ModeStand);
    put(foe, 660, 640);  // 300 px: out of sight
    standProcess(game, foe);
    EXPECT_EQ(foe->getMode(), ModeIdle);

    // Facing 179 degrees with the player at -179: the difference is not wrapped.
    foe->setMode(ModeStand);
    // The enemy is placed 200 px from the player so that the player lies in direction -179. The
    // real gap is 2 degrees, but it is computed as 179 - (-179) = 358, so the enemy does not
    // attack yet and stays in stand mode.
    float b = -179 * 0.0174533f;
    put(foe, 960 - 200 * std::cos(b), 640 - 200 * std::sin(b));
    face(foe, 179);
    standProcess(game, foe);
    EXPECT_EQ(foe->getMode(), ModeStand);
}

TEST_F(EnemyAiTest, AttackRectangleAndItsEdge) {
    foe->setMode(ModeAttack);
    // A tenth of the map's width, 192 px, already counts as outside and turns the attack into
    // idle, while x = 1920 below still counts as inside.
    put(foe, 0.1f * 1920, 640);
    attackProcess(game, foe);
    EXPECT_EQ(foe->getMode(), ModeIdle);

    foe->setMode(ModeAttack);
    foe->startSpeed = 2.f;
    foe->speed = foe->startSpeed;
    put(foe, 1920, 640);
    attackProcess(game, foe);
    EXPECT_EQ(foe->getMode(), ModeAttack);
    // One attack step adds the acceleration once and stops the spin.
    EXPECT_NEAR(foe->speed, foe->startSpeed + foe->acceleration, 1e-4);
    EXPECT_FLOAT_EQ(foe->getBody()->GetAngularVelocity(), 0.f);

    // Capped at 18 before the next step is added.
    foe->speed = 18.5f;
    // 18.5 is first cut to 18 and then gets its step, so the result may lie above 18 by one
    // acceleration.
    game->attack(foe, game->player, 2);
    EXPECT_NEAR(foe->speed, 18.f + foe->acceleration, 1e-4);
}

TEST_F(EnemyAiTest, IdleAndNavigateArrival) {
    face(foe, 0);
    put(foe, 500, 500);
    foe->setMode(ModeIdle);
    // The target lies straight ahead. 80 px away counts as arrived; 81 px does not, so the enemy
    // sets off in navigate mode.
    foe->targetPoint = engine::Vec2(580, 500);
    idleProcess(game, foe);
    EXPECT_EQ(foe->getMode(), ModeStand);
    foe->setMode(ModeIdle);
    foe->targetPoint = engine::Vec2(581, 500);
    idleProcess(game, foe);
    EXPECT_EQ(foe->getMode(), ModeNavigate);

    // A navigating enemy has arrived at an offset of 40 px on both axes; one pixel more on x keeps
    // it going.
    foe->targetPoint = engine::Vec2(540, 540);
    naviProcess(game, foe);
    EXPECT_EQ(foe->getMode(), ModeStand);
    foe->setMode(ModeNavigate);
    foe->targetPoint = engine::Vec2(541, 540);
    naviProcess(game, foe);
    EXPECT_EQ(foe->getMode(), ModeNavigate);
}

// Disabled enemies and a battle that is won or over think nothing; a slimed enemy either
// retargets the centre or pushes on, never both.
TEST_F(EnemyAiTest, ThinkingByModeAndState) {
    game->battleState = BattlePlaying;
    put(foe, 700, 700);
    // A target the AI would not choose by itself, near the map's corner, so that any retarget
    // shows as a difference.
    const engine::Vec2 marked(1, 2);
    for (int mode : {ModeDizzy, ModeFrozen, ModeSilenced, ModeSupersonic, ModeStoned}) {
        foe->setMode(mode);
        foe->targetPoint = marked;
        foe->speed = 1.f;
        funAI(game, foe);
        EXPECT_EQ(foe->getMode(), mode);
        EXPECT_EQ(foe->targetPoint, marked);
        EXPECT_FLOAT_EQ(foe->speed, 1.f);
    }
    for (int state : {BattleWon, BattleOver}) {
        game->battleState = state;
        foe->setMode(ModeStand);
        foe->sightRange = 1;  // would go idle at once
        funAI(game, foe);
        EXPECT_EQ(foe->getMode(), ModeStand);
    }

    game->battleState = BattlePlaying;
    foe->startSpeed = 1.f;  // a retarget restarts the speed, a push raises it
    int retargets = 0, pushes = 0;
    for (int i = 0; i < 100; ++i) {
        // Mode, target and speed are reset in each round, so every draw is judged alone.
        foe->setMode(ModeSlimed);
        foe->targetPoint = marked;
        foe->speed = 1.f;
        funAI(game, foe);
        bool retargeted = foe->getMode() == ModeIdle;
        bool pushed = foe->speed > 1.f;
        // Two booleans that differ mean that exactly one of the two happened.
        EXPECT_NE(retargeted, pushed);
        EXPECT_EQ(retargeted, foe->targetPoint != marked);
        if (!retargeted) {
            EXPECT_EQ(foe->getMode(), ModeSlimed);
        }
        retargets += retargeted;
        pushes += pushed;
    }
    // The choice is random, so the bounds are loose. As each round counts for one side, the
    // hundred split somewhere between 21 to 79 and 59 to 41.
    EXPECT_GT(retargets, 20);
    EXPECT_GT(pushes, 40);
}

TEST_F(EnemyAiTest, CentreTargetsStayNearTheMiddle) {
    for (int i = 0; i < 200; ++i) {
        game->moveToCenter(foe);
        // The bounds are uneven because the offsets are whole numbers from -300 to 299 on x and
        // from -200 to 199 on y. 200 draws look for one that falls outside.
        EXPECT_GE(foe->targetPoint.x, 960 - 300);
        EXPECT_LE(foe->targetPoint.x, 960 + 299);
        EXPECT_GE(foe->targetPoint.y, 640 - 200);
        EXPECT_LE(foe->targetPoint.y, 640 + 199);
    }
}

// ---- coin shower ----

// Each flying coin heads for (lrand48() mod R, lrand48() mod T), x drawn first, at R pixels a
// second, and turns into a collectible coin where it lands.
TEST_F(GameSceneTest, CoinShowerFliesToTargetsDrawnXThenY) {
    start(74, levelText({}, {}, {hero(960, 640), enemy(1, 300, 300)}));
    const long seed = 4242;
    srand48(seed);
    std::vector<engine::Vec2> targets;
    for (int i = 0; i < 8; ++i) {
        // Two separate statements fix the order of the draws; as arguments of one call they could
        // be evaluated in either order.
        float x = float(lrand48() % 1920);
        float y = float(lrand48() % 1280);
        targets.emplace_back(x, y);
    }
    // The same seed again, so that the scene draws the very numbers predicted above. Any other
    // lrand48 call in between would shift the targets.
    srand48(seed);
    const engine::Vec2 from(960, 640);
    game->showAddtionalCoin(from);
    // The RefPtr holds each coin after the layer has removed it, so the position of one that has
    // already landed can still be read.
    std::vector<engine::RefPtr<engine::Node>> flying;
    for (engine::Node* child : game->battleLayer->getChildren())
        if (child->getLocalZOrder() == 1098) flying.emplace_back(child);
    ASSERT_EQ(flying.size(), 8u);

    frames(6);  // 0.1 s: 192 px along the way, or landed
    for (std::size_t i = 0; i < flying.size(); ++i) {
        engine::Vec2 way = targets[i] - from;
        // At 1920 px a second, 0.1 s covers 192 px. A target 384 px away gives a share of 0.5; a
        // nearer one than 192 px is capped at 1, the landing point.
        float share = std::min(1.f, 192.f / way.length());
        engine::Vec2 want = from + way * share;
        EXPECT_NEAR(flying[i]->getPositionX(), want.x, 1.f) << "coin " << i;
        EXPECT_NEAR(flying[i]->getPositionY(), want.y, 1.f) << "coin " << i;
    }
    // With the 0.1 s above this makes 0.7 s, or 1344 px of flight, while the farthest corner is
    // about 1154 px from the centre.
    seconds(0.6f);  // from the centre every target is within 0.6 s
    EXPECT_EQ(spritesAtZ(1098), 0);
    // A coin that lands on the player may be collected at once, so the coins lying about and the
    // bonus are added up.
    EXPECT_EQ(int(pieces<Coin>(TypeCoin).size()) + game->getGoldBonus(), 8);
}

// ---- camera and markers (called directly in the ready state) ----

TEST_F(GameSceneTest, CameraScrollsInsideTheBandAndStopsAtTheMapEdge) {
    start(72, levelText({}, {}, {hero(960, 640), enemy(1, 300, 300)}));
    put(game->player, 700, 320);
    // The player seems to have moved 10 px to the right since the last view. The layer shifts by
    // 28 px, which puts the player at 700 - 28 = 672 on the screen, or 0.7 of its 960 px width.
    game->lastViewPosition = engine::Vec2(690, 320);
    game->battleLayer->setPosition(0, 0);
    game->updateView();
    EXPECT_FLOAT_EQ(game->battleLayer->getPositionX(), -28.f);

    put(game->player, 1700, 320);
    game->lastViewPosition = engine::Vec2(1690, 320);
    // -960 is the last position that still fills the screen, 960 - 1920. The player is at 1700 -
    // 960 = 740, beyond 672, but the layer may not scroll any further.
    game->battleLayer->setPosition(-960, 0);
    game->updateView();
    EXPECT_FLOAT_EQ(game->battleLayer->getPositionX(), -960.f);

    // Outside the map: back to the start point, angle kept.
    face(game->player, 30);
    put(game->player, -80, 320);
    game->updateView();
    EXPECT_NEAR(game->player->getBody()->GetPosition().x * 32, 960, 1e-3);
    EXPECT_NEAR(game->player->getBody()->GetAngle(), 30 * 0.0174533, 1e-5);
}

TEST_F(GameSceneTest, PointersSitWhereThePathLeavesTheScreen) {
    start(73, levelText({}, {}, {hero(960, 640), enemy(1, 300, 300), enemy(2, 300, 300), enemy(3, 300, 300)}));
    // With the layer at the origin, map and screen coordinates are the same, so the expected
    // numbers can be read directly.
    game->battleLayer->setPosition(0, 0);
    put(game->player, 480, 320);
    put(game->enemies.at(0), 480, 900);   // straight above
    put(game->enemies.at(1), 400, 300);   // on screen
    put(game->enemies.at(2), -300, 1100);  // beyond the top-left corner
    game->updateDirection();
    engine::Sprite* above = game->enemyPointers.at(0);
    EXPECT_TRUE(above->isVisible());
    EXPECT_NEAR(above->getPositionX(), 480, 1e-3);
    EXPECT_NEAR(above->getPositionY(), 640, 1e-3);
    // A pointer that is not needed is parked far off the screen.
    EXPECT_EQ(game->enemyPointers.at(1)->getPosition(), engine::Vec2(-1000, -1000));
    engine::Sprite* corner = game->enemyPointers.at(2);
    // The path runs 780 px left and 780 px up. It meets the top edge after 320 of those 780 px, so
    // x is 480 - 320 = 160.
    EXPECT_NEAR(corner->getPositionX(), 480 - 780 * (320.f / 780.f), 1e-2);
    EXPECT_NEAR(corner->getPositionY(), 640, 1e-2);

    // A knocked-out enemy still in the list must lose its pointer: it is hidden as well as parked.
    game->enemies.at(0)->setMode(ModeFinished);
    game->updateDirection();
    EXPECT_FALSE(above->isVisible());
    EXPECT_EQ(above->getPosition(), engine::Vec2(-1000, -1000));
}

}  // namespace
