// The timed bomb (and its twin FloatZone): pulses, explosion at 3 s, the 150 px push at
// 3.2 s, the level-9 blast on map objects and the finish at 3.4 s.

#include "PieceTestFixture.h"

#include "Bomb.h"
#include "FloatZone.h"
#include "HardShield.h"

using engine::Vec2;
using piecetest::PieceTest;

namespace {

// Frame counts at the engine's sixty frames a second: 3.0 s is 180 frames, 3.2 s is 192 and 3.4 s
// is 204. The tests stop one frame short of each mark, check that nothing has happened yet, then
// run one frame more, so a timing shifted by a single frame fails.
constexpr int kExplosion = 180;
constexpr int kPush = 192;
constexpr int kFinish = 204;

}  // namespace

// The pulse scales the sprite while the physics circle keeps its size: 24 px of picture radius
// over 32 px per metre gives 0.75 both before and during the pulse.
TEST_F(PieceTest, BombPulsesItsPictureOnlyAndExplodesAfterThreeSeconds) {
    auto* bomb = add(Bomb::create(battle, TypeBomb, Vec2(400.f, 400.f)));
    EXPECT_FLOAT_EQ(bomb->powerNum, 0.6f);
    EXPECT_EQ(bomb->body->GetType(), b2_dynamicBody);
    // zd.png is 48 px wide.
    EXPECT_FLOAT_EQ(shapeRadius(bomb), 0.75f);
    EXPECT_FLOAT_EQ(bomb->body->GetLinearDamping(), 5.f);
    EXPECT_FLOAT_EQ(bomb->body->GetFixtureList()->GetRestitution(), 1.5f);

    frames(30);
    EXPECT_NEAR(bomb->getScaleX(), 1.2f, 1e-4f);
    EXPECT_NEAR(bomb->getScaleY(), 1.2f, 1e-4f);
    EXPECT_FLOAT_EQ(shapeRadius(bomb), 0.75f);

    // 30 frames have already run, so these 149 lead to frame 179, the last one with a dynamic
    // body.
    frames(kExplosion - 31);
    EXPECT_EQ(bomb->body->GetType(), b2_dynamicBody);
    frames(1);
    EXPECT_EQ(bomb->body->GetType(), b2_staticBody);
    // 23 frames more reach frame 203, one before the finish.
    frames(kFinish - kExplosion - 1);
    EXPECT_NE(bomb->mode, ModeFinished);
    frames(1);
    EXPECT_EQ(bomb->mode, ModeFinished);
    EXPECT_EQ(bomb->getNumberOfRunningActions(), 0u);
}

namespace {

// The expected speed is (150 - distance) * powerNum, so 50 px at 0.6 gives 100 * 0.6 = 60, and 149
// px gives 0.6.
struct PushCase {
    float distance;
    float powerNum;
    float expectedSpeed;
    bool dizzy;
};

// GoogleTest finds this by argument lookup and prints it for a failing case instead of raw bytes.
void PrintTo(const PushCase& c, std::ostream* os) { *os << c.distance << " px, power " << c.powerNum; }

class BombPushTest : public PieceTest, public ::testing::WithParamInterface<PushCase> {};

}  // namespace

TEST_P(BombPushTest, PushesInsectsAwayInsideOneHundredFiftyPixels) {
    const PushCase c = GetParam();
    auto* bomb = add(Bomb::create(battle, TypeBomb, Vec2(400.f, 400.f)));
    // Set after creation, so the 1.2 case also shows that the power is read at the blast.
    bomb->powerNum = c.powerNum;
    // One insect lies to the left and one above, so the two velocity checks cover a different axis
    // each.
    Ball* mine = player(Vec2(400.f - c.distance, 400.f));
    Ball* other = enemy(Vec2(400.f, 400.f + c.distance));
    isolate(mine);
    isolate(other);

    frames(kPush - 1);
    EXPECT_EQ(other->mode, ModeStand);
    frames(1);
    EXPECT_NEAR(mine->body->GetLinearVelocity().x, -c.expectedSpeed, 1e-3f);
    EXPECT_NEAR(other->body->GetLinearVelocity().y, c.expectedSpeed, 1e-3f);
    EXPECT_EQ(mine->mode, c.dizzy ? ModeDizzy : ModeStand);
    EXPECT_EQ(other->mode, c.dizzy ? ModeDizzy : ModeStand);
}

INSTANTIATE_TEST_SUITE_P(Distances, BombPushTest,
                         ::testing::Values(PushCase{50.f, 0.6f, 60.f, true}, PushCase{149.f, 0.6f, 0.6f, true},
                                           PushCase{150.f, 0.6f, 0.f, false}, PushCase{50.f, 1.2f, 120.f, true},
                                           // On the bomb itself there is no direction: still, but dizzy.
                                           PushCase{0.f, 0.6f, 0.f, true}),
                         [](const ::testing::TestParamInfo<PushCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // power is written in tenths; adding 0.5 rounds before the cut to
                             // int, and 1.2 becomes 12.
                             return "at" + std::to_string(int(info.param.distance)) + "px_power" +
                                    std::to_string(int(info.param.powerNum * 10.f + 0.5f)) + "tenths";
                         });

TEST_F(PieceTest, BombPushedDuringItsCountdownBlastsWhereItLies) {
    auto* bomb = add(Bomb::create(battle, TypeBomb, Vec2(400.f, 400.f)));
    Ball* nearHome = enemy(Vec2(420.f, 400.f));
    Ball* nearNewPlace = enemy(Vec2(650.f, 400.f));
    isolate(nearHome);
    isolate(nearNewPlace);
    frames(framesIn(1.0));
    // Bodies are placed in metres, hence the division by 32.
    b2Vec2 moved(600.f / 32.f, 400.f / 32.f);
    bomb->setTransform(moved);

    // The blast is measured from x = 600: the insect at 650 is 50 px away and gets 60, the one at
    // 420 is 180 px away and out of reach.
    frames(kPush - framesIn(1.0));
    EXPECT_NEAR(bomb->getPositionX(), 600.f, 1e-3f);
    EXPECT_EQ(nearHome->body->GetLinearVelocity(), b2Vec2(0.f, 0.f));
    EXPECT_EQ(nearHome->mode, ModeStand);
    EXPECT_NEAR(nearNewPlace->body->GetLinearVelocity().x, 60.f, 1e-3f);
    EXPECT_EQ(nearNewPlace->mode, ModeDizzy);
}

TEST_F(PieceTest, BombOnADizzyInsectStartsAFreshDizzy) {
    add(Bomb::create(battle, TypeBomb, Vec2(400.f, 400.f)));
    Ball* other = enemy(Vec2(400.f, 500.f));
    isolate(other);
    // The first dizzy starts at 2.2 s, one second before the blast.
    frames(kPush - framesIn(1.0));
    other->addDizzyEffect();
    frames(framesIn(1.0));
    EXPECT_EQ(other->mode, ModeDizzy);
    // The first dizzy would have ended 4 s after the blast.
    frames(framesIn(4.5));
    EXPECT_EQ(other->mode, ModeDizzy);
    frames(framesIn(0.5));
    EXPECT_EQ(other->mode, ModeStand);
}

namespace {

class LevelNineTest : public PieceTest, public ::testing::WithParamInterface<int> {};

}  // namespace

// The near wall is 100 px away and the far one 160 px. Level 109 ends in 9 but must not count as
// level 9.
TEST_P(LevelNineTest, OnlyLevelNineBlastsFinishMapObjectsInReach) {
    battle->levelNumber = GetParam();
    add(Bomb::create(battle, TypeBomb, Vec2(400.f, 400.f)));
    auto* nearWall = add(HardShield::create(battle, TypeHardObstacle, Vec2(500.f, 400.f), ""));
    auto* farWall = add(HardShield::create(battle, TypeHardObstacle, Vec2(400.f, 560.f), ""));
    battle->mapObjects.pushBack(nearWall);
    battle->mapObjects.pushBack(farWall);
    frames(kPush);
    EXPECT_EQ(nearWall->mode, GetParam() == 9 ? ModeFinished : ModeStand);
    EXPECT_EQ(farWall->mode, ModeStand);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelNineTest, ::testing::Values(9, 8, 109),
                         [](const ::testing::TestParamInfo<int>& info) { return "level" + std::to_string(info.param); });

TEST_F(PieceTest, FloatZoneBehavesAsABomb) {
    auto* zone = add(FloatZone::create(battle, TypeBomb, Vec2(400.f, 400.f)));
    Ball* other = enemy(Vec2(400.f, 450.f));
    isolate(other);
    EXPECT_FLOAT_EQ(zone->powerNum, 0.6f);
    frames(kExplosion);
    EXPECT_EQ(zone->body->GetType(), b2_staticBody);
    frames(kPush - kExplosion);
    EXPECT_NEAR(other->body->GetLinearVelocity().y, 60.f, 1e-3f);
    frames(kFinish - kPush);
    EXPECT_EQ(zone->mode, ModeFinished);
}
