// Map hazards on a real battle: sliders, movers, sweepers, cannons and missiles, bomb
// droppers, rivers and fade-out tiles, timed from the moment the battle scene runs (cannons
// and droppers from the start of play).

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <random>
#include <set>

#include "Battle2Fixture.h"
#include "Bomb.h"
#include "HardShield.h"
#include "SkillNode.h"
#include "b2Box.h"
#include "shield.h"

using namespace battle2;
using engine::Vec2;

namespace {

class HazardsTest : public BattleTest {
protected:
    b2Sprite* mapObject(std::size_t i) const { return game->mapObjects.at(i); }

    // Missile sprites (z 1098) not seen before, each marked so that it counts once.
    std::vector<engine::Node*> newMissiles() {
        std::vector<engine::Node*> found;
        for (engine::Node* child : game->battleLayer->getChildren()) {
            if (child->getLocalZOrder() != 1098 || child->getName() == "seen") continue;
            child->setName("seen");
            found.push_back(child);
        }
        return found;
    }
    int missilesOnLayer() const { return spritesAtZ(1098); }
    void removeMissiles() {
        std::vector<engine::Node*> missiles;
        for (engine::Node* child : game->battleLayer->getChildren())
            if (child->getLocalZOrder() == 1098) missiles.push_back(child);
        for (engine::Node* m : missiles) m->removeFromParent();
    }
    // Index of the cannon nearest to `p`.
    std::size_t nearestCannon(const Vec2& p) const {
        std::size_t best = 0;
        for (std::size_t i = 1; i < game->cannons.size(); ++i)
            if (game->cannons.at(i)->getPosition().distance(p) < game->cannons.at(best)->getPosition().distance(p))
                best = i;
        return best;
    }
};

void expectAt(engine::Node* node, float x, float y, float tolerance = 0.5f) {
    EXPECT_NEAR(node->getPositionX(), x, tolerance);
    EXPECT_NEAR(node->getPositionY(), y, tolerance);
}

// The factory by kind: class, type, body, scale, rotation, z-order; rivers are no map object.
TEST_F(HazardsTest, MapObjectFactoryMakesEachKindsPiece) {
    const int kinds[] = {1, 2, 3, 4, 5, 8, 9, 10, 12};
    std::vector<std::string> objects;
    for (std::size_t i = 0; i < std::size(kinds); ++i)
        objects.push_back(object(kinds[i], 200.f + 180.f * float(i), 700, 30, 1.5f));
    objects.push_back(object(6, 960, 300, 0, 1));
    start(5, levelText({}, objects, {hero(960, 1000), enemy(1, 1800, 1150)}));
    ASSERT_EQ(game->mapObjects.size(), std::size(kinds));
    EXPECT_TRUE(logContains("getB2Object:a_objects12.png"));

    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        const int kind = kinds[i];
        SCOPED_TRACE(kind);
        b2Sprite* piece = mapObject(i);
        b2Body* body = piece->getBody();
        const bool box = kind == 4 || kind == 5 || kind == 8 || kind == 9 || kind == 10;
        if (kind == 1) {
            EXPECT_NE(dynamic_cast<Shield*>(piece), nullptr);
            EXPECT_EQ(piece->getType(), TypeBreakableWall);
            EXPECT_EQ(piece->getName(), "shield");
            EXPECT_FLOAT_EQ(piece->getScale(), 1.f);
        } else {
            EXPECT_TRUE(box ? dynamic_cast<b2Box*>(piece) != nullptr : dynamic_cast<HardShield*>(piece) != nullptr);
            EXPECT_EQ(piece->getType(), TypeHardObstacle);
            EXPECT_FLOAT_EQ(piece->getScale(), 1.5f);
        }
        EXPECT_EQ(body->GetType(), kind == 3 ? b2_dynamicBody : b2_staticBody);
        // The spinning post has turned with the build's physics step.
        if (kind == 3) {
            EXPECT_FLOAT_EQ(body->GetAngularVelocity(), -12.f);
        } else {
            EXPECT_NEAR(body->GetAngle(), 30 * -0.0174533f, 1e-5f);
        }
        EXPECT_FLOAT_EQ(piece->getRotation(), 30.f);
        EXPECT_EQ(piece->getParent(), game->battleLayer);
        EXPECT_EQ(piece->getLocalZOrder(), 100);
        // Only the dropper's box takes the line's scale.
        if (box) {
            EXPECT_FLOAT_EQ(piece->getXScale(), kind == 10 ? 1.5f : 1.f);
        }
    }
    // The cannon, with its hidden aim at its place and heading.
    ASSERT_EQ(game->cannons.size(), 1u);
    EXPECT_EQ(game->cannons.at(0), mapObject(5));
    ASSERT_EQ(game->cannonAimSprites.size(), 1u);
    engine::Sprite* aim = game->cannonAimSprites.at(0);
    EXPECT_FALSE(aim->isVisible());
    EXPECT_EQ(aim->getParent(), game->battleLayer);
    EXPECT_EQ(aim->getLocalZOrder(), 0);
    expectAt(aim, 200 + 180 * 5, 700);
    EXPECT_NEAR(aim->getRotation(), 30.f, 1.f);
}

// The aim swings from the cannon's heading to 50 degrees past it and back, 3 s each way; in
// play the cannon's body takes the aim's angle every frame. Shut down, both stand still.
TEST_F(HazardsTest, CannonFollowsItsSwingingAimUntilShutDown) {
    start(5, levelText({}, {object(8, 1800, 1200, 20)}, {hero(960, 640), enemy(1, 200, 200)}));
    b2Sprite* cannon = game->cannons.at(0);
    engine::Sprite* aim = game->cannonAimSprites.at(0);
    // The battle must not end inside the six seconds (an ended battle no longer turns its
    // cannons): missiles, the first one included, are taken away before they land as bombs
    // that could blast either insect out of the arena, and a silenced enemy does not attack.
    for (int i = 0; i < 600 && game->battleState == BattleReady; ++i) {
        frames(1);
        removeMissiles();
    }
    game->enemies.at(0)->setMode(ModeSilenced);
    float lowest = 1e9f, highest = -1e9f;
    for (int f = 0; f < 6 * 60; ++f) {
        frames(1);
        removeMissiles();
        ASSERT_EQ(game->battleState, BattlePlaying) << f;
        lowest = std::min(lowest, aim->getRotation());
        highest = std::max(highest, aim->getRotation());
        ASSERT_NEAR(cannon->getBody()->GetAngle(), aim->getRotation() * -0.017453292f, 1e-4f) << f;
    }
    EXPECT_NEAR(lowest, 20.f, 0.5f);
    EXPECT_NEAR(highest, 70.f, 0.5f);

    game->shutDownCannon();
    removeMissiles();
    const float stopped = aim->getRotation();
    seconds(6.f);
    EXPECT_FLOAT_EQ(aim->getRotation(), stopped);
    EXPECT_EQ(missilesOnLayer(), 0);
}

TEST_F(HazardsTest, SlidersLeaveAndReturnEveryFiveSeconds) {
    start(5, levelText({},
                       {object(4, 960, 300, 0, 1, 3), object(4, 400, 300, 0, 1, 0), object(5, 1400, 640, 0, 1, 1),
                        object(5, 400, 900, 0, 1, 2)},
                       {hero(960, 1000), enemy(1, 1800, 1150)}));
    // Kind 4 leaves at once (up for moveType 3, else down) fading out; kind 5 stays.
    seconds(0.6f);
    expectAt(mapObject(0), 960, 1300);
    expectAt(mapObject(1), 400, -700);
    EXPECT_EQ(mapObject(0)->getOpacity(), 0);
    expectAt(mapObject(2), 1400, 640);
    expectAt(mapObject(3), 400, 900);
    EXPECT_EQ(mapObject(2)->getOpacity(), 255);

    seconds(4.2f);  // 4.8 s: still away
    expectAt(mapObject(0), 960, 1300);
    // 5.6 s: kind 4 is back and shown, kind 5 has left (left for moveType 1, else right).
    seconds(0.8f);
    expectAt(mapObject(0), 960, 300);
    expectAt(mapObject(1), 400, 300);
    EXPECT_EQ(mapObject(1)->getOpacity(), 255);
    expectAt(mapObject(2), 400, 640);
    expectAt(mapObject(3), 1400, 900);
    EXPECT_EQ(mapObject(3)->getOpacity(), 0);
    // In play the box bodies are where their sprites are.
    EXPECT_NEAR(mapObject(3)->getBody()->GetPosition().x * 32.f, 1400.f, 1.f);

    // 10.6 s: the other way round again.
    seconds(5.f);
    expectAt(mapObject(0), 960, 1300);
    expectAt(mapObject(2), 1400, 640);
}

TEST_F(HazardsTest, MoversGoAndComeBackByMoveType) {
    start(5, levelText({},
                       {object(9, 1200, 300, 0, 1, 1), object(9, 600, 700, 0, 1, 2), object(9, 900, 1000, 0, 1, 3),
                        object(9, 300, 900, 0, 1, 4), object(9, 1500, 600, 0, 1, 9)},
                       {hero(960, 1150), enemy(1, 1800, 1150)}));
    seconds(1.f - kFrame);
    // Half way out after 1 s: 2 s each way.
    expectAt(mapObject(2), 1410, 1000, 10);
    seconds(1.f);
    const float R = 1920.f;
    expectAt(mapObject(0), 1200 - R / 3, 300, 6);
    expectAt(mapObject(1), 600 + R / 3, 700, 6);
    expectAt(mapObject(2), 1920, 1000, 10);
    expectAt(mapObject(3), 300, 0, 10);
    expectAt(mapObject(4), 1500, 600, 0);
    seconds(2.f);
    expectAt(mapObject(0), 1200, 300, 6);
    expectAt(mapObject(2), 900, 1000, 10);
    expectAt(mapObject(3), 300, 900, 10);
}

TEST_F(HazardsTest, SweepersCrossTheWholeMapAtRandomPlaces) {
    start(5, levelText({},
                       {object(9, 1700, 700, 0, 1, 5), object(9, 200, 300, 0, 1, 6), object(9, 500, 200, 0, 1, 7),
                        object(9, 1000, 1100, 0, 1, 8)},
                       {hero(960, 640), enemy(1, 1800, 1150)}));
    // The battle must not end while the sweepers are watched (an ended battle stops them):
    // static insects are not pushed, since moving hazards only collide with dynamic bodies.
    game->player->getBody()->SetType(b2_staticBody);
    game->enemies.at(0)->getBody()->SetType(b2_staticBody);
    // First move: 2 s straight along the sweep direction (the build's frame counts as the first).
    seconds(1.f - kFrame);
    expectAt(mapObject(0), 1700 - 960, 700, 10);
    expectAt(mapObject(1), 200 + 960, 300, 10);
    expectAt(mapObject(2), 500, 200 + 540, 10);
    expectAt(mapObject(3), 1000, 1100 - 550, 10);

    // Each crossing: from one edge at a random whole-pixel place to the opposite edge in 2 s.
    std::set<int> places[4];
    for (int crossing = 0; crossing < 4; ++crossing) {
        seconds(1.5f);  // a quarter into the crossing
        const float along[4] = {mapObject(0)->getPositionX(), mapObject(1)->getPositionX(), mapObject(2)->getPositionY(),
                                mapObject(3)->getPositionY()};
        EXPECT_NEAR(along[0], 1920 - 480, 12);
        EXPECT_NEAR(along[1], 480, 12);
        EXPECT_NEAR(along[2], 320, 12);
        EXPECT_NEAR(along[3], 1280 - 320, 12);
        const float across[4] = {mapObject(0)->getPositionY(), mapObject(1)->getPositionY(), mapObject(2)->getPositionX(),
                                 mapObject(3)->getPositionX()};
        const float limit[4] = {1280, 1280, 1920, 1920};
        for (int i = 0; i < 4; ++i) {
            EXPECT_GE(across[i], 0);
            EXPECT_LT(across[i], limit[i]);
            EXPECT_EQ(across[i], std::floor(across[i]));
            places[i].insert(int(across[i]));
        }
        seconds(0.5f);
    }
    for (const auto& seen : places) EXPECT_GT(seen.size(), 1u);
}

// Cannon number i (list order) tries every 2i + 1 s; the others are stopped so that no two
// tries fall in one frame, and the first-shot rule is kept on so that every try fires.
class CannonTest : public HazardsTest, public ::testing::WithParamInterface<int> {};

TEST_P(CannonTest, CannonNumberITriesEveryTwoIPlusOneSeconds) {
    const int running = GetParam();
    start(5, levelText({}, {object(8, 200, 1100), object(8, 1000, 1200), object(8, 1800, 200)},
                       {hero(1500, 900), enemy(1, 1800, 1150)}));
    // Cannons start with play; the shot of that moment itself: at most one cannon. The enemy
    // stays where it is, so that the battle goes on.
    untilPlaying();
    for (Ball* enemy : game->enemies) enemy->thinkFunction = nullptr;
    EXPECT_LE(newMissiles().size(), 1u);
    for (int i = 0; i < 3; ++i)
        if (i != running) game->cannons.at(std::size_t(i))->stopAllActions();
    std::vector<int> shotFrames;
    for (int f = 1; f <= int(6.5f * 60); ++f) {
        bshowMissile = false;
        frames(1);
        for (engine::Node* missile : newMissiles()) {
            EXPECT_EQ(nearestCannon(missile->getPosition()), std::size_t(running));
            shotFrames.push_back(f);
        }
    }
    const int period = 2 * running + 1;
    ASSERT_EQ(shotFrames.size(), std::size_t(6 / period));
    for (std::size_t k = 0; k < shotFrames.size(); ++k)
        EXPECT_NEAR(shotFrames[k], 60 * period * int(k + 1), 1) << k;
}

INSTANTIATE_TEST_SUITE_P(Cannons, CannonTest, ::testing::Values(0, 1, 2));

TEST_F(HazardsTest, FirstShotIsDrawnFromTheMinimalStandardGenerator) {
    start(5, levelText({}, {object(8, 200, 1100), object(8, 1000, 1200), object(8, 1800, 200)},
                       {hero(1500, 900), enemy(1, 1800, 1150)}));
    std::set<std::size_t> picked;
    for (long seed = 1; seed <= 24; ++seed) {
        game->shutDownCannon();
        removeMissiles();
        srand48(seed);
        long s = lrand48() % 2147483647L;
        std::minstd_rand reference(static_cast<std::minstd_rand::result_type>(s == 0 ? 1 : s));
        const std::size_t expected = std::uniform_int_distribution<std::size_t>(0, 3)(reference);
        picked.insert(expected);

        srand48(seed);
        bshowMissile = false;
        game->startUpCannon();
        const auto fired = newMissiles();
        if (expected == 3) {
            EXPECT_TRUE(fired.empty()) << "seed " << seed;
        } else {
            ASSERT_EQ(fired.size(), 1u) << "seed " << seed;
            EXPECT_EQ(nearestCannon(fired[0]->getPosition()), expected) << "seed " << seed;
        }
    }
    EXPECT_EQ(picked.size(), 4u);

    // After a battle's first shot only one try in five fires.
    game->shutDownCannon();
    removeMissiles();
    int fired = 0;
    for (int i = 0; i < 1000; ++i) {
        game->showMissile(game->cannons.at(0), nullptr);
        fired += int(newMissiles().size());
    }
    EXPECT_NEAR(fired, 200, 60);
}

TEST_F(HazardsTest, MissileLandsNearTheScreenMiddleAndTurnsIntoABomb) {
    start(5, levelText({}, {object(8, 1800, 1200)}, {hero(1500, 900), enemy(1, 1800, 100)}));
    game->shutDownCannon();
    removeMissiles();
    const std::size_t bombsBefore = pieces<Bomb>().size();
    bshowMissile = false;
    game->showMissile(game->cannons.at(0), nullptr);
    const auto missiles = newMissiles();
    ASSERT_EQ(missiles.size(), 1u);
    engine::RefPtr<engine::Node> missile(missiles[0]);
    EXPECT_LT(missile->getPosition().distance(game->cannons.at(0)->getPosition()), 24.f);

    seconds(1.f);
    // The visible middle (480, 320) with up to 340 and 250 px either way.
    const Vec2 landing = missile->getPosition();
    EXPECT_GE(landing.x, 140 - 4);
    EXPECT_LE(landing.x, 819 + 4);
    EXPECT_GE(landing.y, 70 - 4);
    EXPECT_LE(landing.y, 569 + 4);
    // A short hop on, 30 px further along its flight, it becomes a bomb 1.2 s after the shot.
    seconds(0.2f - kFrame);
    EXPECT_NE(missile->getParent(), nullptr);
    EXPECT_EQ(pieces<Bomb>().size(), bombsBefore);
    frames(2);
    EXPECT_EQ(missile->getParent(), nullptr);
    const auto bombs = pieces<Bomb>(TypeBomb);
    ASSERT_EQ(bombs.size(), bombsBefore + 1);
    bool hopped = false;
    for (Bomb* bomb : bombs) hopped = hopped || std::fabs(bomb->getPosition().distance(landing) - 30.f) < 2.f;
    EXPECT_TRUE(hopped);
}

TEST_F(HazardsTest, DropperDropsAtTwoThreeAndSixSecondsOfEachCycle) {
    start(5, levelText({}, {object(10, 1500, 300)}, {hero(400, 1000), enemy(1, 200, 1150)}));
    b2Sprite* dropper = mapObject(0);
    const b2Filter filter = dropper->getBody()->GetFixtureList()->GetFilterData();
    EXPECT_EQ(filter.categoryBits, 0x0010);
    EXPECT_EQ(filter.maskBits, 0x001C);

    // Droppers start with play; their cycle counts from there. The enemy stays where it is, so
    // that the battle goes on.
    untilPlaying();
    for (Ball* enemy : game->enemies) enemy->thinkFunction = nullptr;
    std::vector<float> times;
    int frame = 0;
    for (; frame <= int(12.5f * 60); ++frame) {
        for (Bomb* bomb : pieces<Bomb>()) {
            if (bomb->getName() == "seen") continue;
            bomb->setName("seen");
            times.push_back(float(frame) / 60.f);
            EXPECT_FLOAT_EQ(bomb->homePosition.x, 1435.f);
            EXPECT_GE(bomb->homePosition.y, 40.f);
            EXPECT_LE(bomb->homePosition.y, 559.f);
            EXPECT_FLOAT_EQ(bomb->getPowerNum(), 1.2f);
            EXPECT_FLOAT_EQ(bomb->getBody()->GetFixtureList()->GetDensity(), 0.02f);
        }
        frames(1);
    }
    const float expected[] = {2, 3, 6, 8, 9, 12};
    ASSERT_EQ(times.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(times[i], expected[i], 2.5f / 60.f) << i;
}

// A river drifts whatever stands in it by 0.06 m a frame: kind 7 to the right, kind 6 to
// the left, whatever the river's drawn rotation.
struct RiverCase {
    int kind;
    float rotation;
    float drift;
};
void PrintTo(const RiverCase& c, std::ostream* os) {
    *os << "kind " << c.kind << " at " << c.rotation << " degrees";
}
class RiverTest : public HazardsTest, public ::testing::WithParamInterface<RiverCase> {};

TEST_P(RiverTest, PiecesInsideDriftEveryFrameOfPlay) {
    const RiverCase c = GetParam();
    start(5, levelText({}, {object(c.kind, 960, 640, c.rotation)}, {hero(960, 640), enemy(1, 1800, 1150)}));
    untilPlaying();
    ASSERT_EQ(game->battleState, BattlePlaying);
    frames(1);
    const float before = game->player->getBody()->GetPosition().x;
    frames(10);
    EXPECT_NEAR(game->player->getBody()->GetPosition().x - before, 10 * c.drift, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Rivers, RiverTest,
                         ::testing::Values(RiverCase{7, 0, 0.06f}, RiverCase{7, 45, 0.06f}, RiverCase{6, 45, -0.06f},
                                           RiverCase{6, 0, -0.06f}));

TEST_F(HazardsTest, FadeOutTilesWarnInPairsAndVanish) {
    std::vector<std::string> tiles;
    for (int i = 0; i < 5; ++i) tiles.push_back(floorTile(7, 300 + 300 * i, 300));
    start(5, levelText(tiles, {}, {hero(960, 900), enemy(1, 1800, 1150)}));
    ASSERT_EQ(game->fadeOutZones.size(), 5u);
    auto shown = [&] {
        int n = 0;
        for (engine::Sprite* tile : game->fadeOutZones) n += tile->isVisible() ? 1 : 0;
        return n;
    };
    auto masks = [&] {
        int n = 0;
        for (engine::Node* child : game->battleLayer->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getTexture() && sprite->getTexture()->getPath().find("maskWrite.png") != std::string::npos)
                ++n;
        }
        return n;
    };
    seconds(0.5f);
    EXPECT_EQ(masks(), 2);
    seconds(2.4f);  // 2.9 s
    EXPECT_EQ(shown(), 5);
    seconds(0.2f);  // 3.1 s
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(masks(), 2);
    seconds(3.f);  // 6.1 s
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(masks(), 1);
    seconds(3.f);  // 9.1 s
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(masks(), 0);
    EXPECT_TRUE(logContains("startFadeOutZone2"));
    EXPECT_TRUE(logContains("EndFadeOutZone"));
}

TEST_F(HazardsTest, PlayerOnAVanishedTileLosesAndObjectsOnOneGo) {
    // Two tiles vanish together at 3 s, before play begins at 4.2 s.
    start(5, levelText({floorTile(7, 600, 600), floorTile(7, 1200, 600)}, {object(2, 1200, 600, 0, 0.5f)},
                       {hero(600, 600), enemy(1, 1800, 1150)}));
    untilPlaying();
    EXPECT_EQ(game->battleState, BattleOver);
    EXPECT_TRUE(game->mapObjects.empty());
}

TEST_F(HazardsTest, EnemyOnAVanishedTileIsRemoved) {
    start(5, levelText({floorTile(7, 600, 600), floorTile(7, 1200, 600)}, {},
                       {hero(960, 1000), enemy(1, 600, 600), enemy(2, 1800, 1150)}));
    untilPlaying();
    EXPECT_EQ(game->battleState, BattlePlaying);
    EXPECT_EQ(game->enemies.size(), 1u);
    EXPECT_TRUE(logContains("kill some  insect "));
    // Any piece on a vanished tile goes, a pickup as well.
    engine::RefPtr<SkillNode> pickup(game->addSkillNode(1, 1200, 600));
    game->battleLayer->addChild(pickup.get(), 9998);
    frames(1);
    EXPECT_EQ(pickup->getParent(), nullptr);
    EXPECT_EQ(pickup->getMode(), ModeRemoved);
}

}  // namespace
