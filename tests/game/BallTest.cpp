// The insect piece: its children and looks, its body, the player's marker, the stone look
// and mass down.

#include "PieceTestFixture.h"

using engine::Vec2;
using piecetest::PieceTest;

namespace {

// Expected state of one child node; "what" only names it in failure messages.
struct ChildCase {
    const char* what;
    int z;
    Vec2 position;
    float scale;
    float rotation;
    bool visible;
};

// A null child ends this helper but not the calling test, so the remaining children are still
// checked. Only the x scale is compared.
void expectChild(engine::Node* child, const ChildCase& c) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->getLocalZOrder(), c.z);
    EXPECT_EQ(child->getPosition(), c.position);
    EXPECT_FLOAT_EQ(child->getScaleX(), c.scale);
    EXPECT_FLOAT_EQ(child->getRotation(), c.rotation);
    EXPECT_EQ(child->isVisible(), c.visible);
}

}  // namespace

TEST_F(PieceTest, InsectHasItsChildrenAndBody) {
    Ball* mine = player(Vec2(320.f, 320.f));
    // The z orders put marker and shadow lowest, the result node just above them, body, stone and
    // eye together at 900, and topResult over them all. The stone picture exists from the start
    // but is hidden.
    expectChild(mine->markerSprite, {"marker", -2, Vec2(48.f, 45.f), 1.2f, 0.f, true});
    expectChild(mine->shadowSprite, {"shadow", -2, Vec2(48.f, 45.f), 0.5f, 0.f, true});
    expectChild(mine->result, {"result", -1, Vec2(0.f, 0.f), 1.f, 0.f, true});
    expectChild(mine->arrowSprite, {"arrow", 0, Vec2(115.f, 45.f), 1.f, 0.f, true});
    expectChild(mine->bodySprite, {"body", 900, Vec2(0.f, 95.f), 0.5f, 90.f, true});
    expectChild(mine->stoneSprite, {"stone", 900, Vec2(50.f, 46.f), 0.5f, 90.f, false});
    expectChild(mine->eyeSprite, {"eye", 900, Vec2(80.f, 45.f), 0.5f, 90.f, true});
    expectChild(mine->topResult, {"topResult", 9999, Vec2(0.f, 0.f), 1.f, 0.f, true});
    EXPECT_EQ(mine->bodySprite->getAnchorPoint(), Vec2(0.f, 0.f));
    EXPECT_EQ(mine->result->getAnchorPoint(), Vec2(0.f, 0.f));
    EXPECT_EQ(mine->topResult->getAnchorPoint(), Vec2(0.f, 0.f));
    EXPECT_TRUE(mine->isScheduled("ballScheduleUpdate"));
    EXPECT_TRUE(logContains("ball.cpp insecttype :1"));

    // ballAll.png is 90 x 90: a 45 px collision circle.
    ASSERT_NE(mine->body, nullptr);
    EXPECT_EQ(mine->body->GetType(), b2_dynamicBody);
    // Physics lengths are pixels divided by 32, so the 45 px radius becomes 1.40625, and x 320
    // becomes the 10 checked further down.
    EXPECT_FLOAT_EQ(shapeRadius(mine), 45.f / 32.f);
    b2Fixture* fixture = mine->body->GetFixtureList();
    EXPECT_FLOAT_EQ(fixture->GetDensity(), 0.2f);
    EXPECT_FLOAT_EQ(fixture->GetRestitution(), 1.5f);
    EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.2f);
    EXPECT_EQ(fixture->GetFilterData().categoryBits, 0x0001);
    EXPECT_FLOAT_EQ(mine->body->GetLinearDamping(), 3.0f);
    EXPECT_FLOAT_EQ(mine->body->GetGravityScale(), 0.f);
    // Box2D keeps the user data as an integer, so it is cast back to b2Sprite* before being
    // compared with the insect.
    EXPECT_EQ(reinterpret_cast<b2Sprite*>(mine->body->GetUserData().pointer), mine);
    EXPECT_NEAR(mine->body->GetPosition().x, 10.f, 1e-5f);
    EXPECT_FLOAT_EQ(mine->m0, 0.2f);
    EXPECT_FLOAT_EQ(mine->powerNum, 0.2f);
    EXPECT_FLOAT_EQ(mine->maxSpeed, 18.f);
    // This field matches the body's linear damping of 3, not the fixture's friction of 0.2.
    EXPECT_FLOAT_EQ(mine->friction, 3.f);
    EXPECT_FLOAT_EQ(mine->acceleration, 1.2f);
    EXPECT_FLOAT_EQ(mine->startSpeed, 1.0f);
    EXPECT_FLOAT_EQ(mine->sightRange, 250.f);

    // An enemy gets neither the marker nor the scheduled update that the player has.
    Ball* other = enemy(Vec2(600.f, 320.f));
    EXPECT_EQ(other->markerSprite, nullptr);
    EXPECT_FALSE(other->isScheduled("ballScheduleUpdate"));
}

TEST_F(PieceTest, EyesSitByInsectKind) {
    // Indexed by kind minus one, as kinds count from 1. Kinds 1 and 9 share the same place.
    const Vec2 expected[] = {Vec2(80.f, 45.f), Vec2(84.f, 45.f), Vec2(78.f, 46.f), Vec2(83.f, 46.f), Vec2(64.f, 46.f),
                             Vec2(89.f, 45.f), Vec2(68.f, 45.f), Vec2(86.f, 45.f), Vec2(80.f, 45.f)};
    for (int kind = 1; kind <= 9; ++kind) {
        // A step of 100 px keeps these insects, 90 px across, from touching.
        Ball* ball = insect(TypeEnemy, Vec2(100.f * kind, 300.f), kind);
        EXPECT_EQ(ball->eyeSprite->getPosition(), expected[kind - 1]) << "kind " << kind;
    }
}

TEST_F(PieceTest, LevelAboveFifteenSelectsTheSecondLook) {
    // Levels 15 and 16 sit on either side of the limit, so a shift of one level in either
    // direction fails the test.
    Ball* young = insect(TypeEnemy, Vec2(200.f, 300.f), 3, 15);
    Ball* old = insect(TypeEnemy, Vec2(500.f, 300.f), 3, 16);
    EXPECT_TRUE(shows(young->stoneSprite, "stoneInsect3_1.png"));
    EXPECT_TRUE(shows(old->stoneSprite, "stoneInsect3_2.png"));
    // The body animation shows its second frame from 0.1 s on.
    frames(framesIn(0.1) + 1);
    // In these names the first digit is the kind, the second the look, and the number after the
    // underscore the animation frame.
    EXPECT_TRUE(shows(young->bodySprite, "31_2.png"));
    EXPECT_TRUE(shows(old->bodySprite, "32_2.png"));
}

TEST_F(PieceTest, EyesBlinkAfterTwoSeconds) {
    Ball* ball = insect(TypeEnemy, Vec2(200.f, 300.f), 2);
    // The extra frame steps past the two second mark, so the check does not hang on which side of
    // it the last frame falls.
    frames(framesIn(2.0) + 1);
    EXPECT_TRUE(shows(ball->eyeSprite, "eye2_1.png"));
}

TEST_F(PieceTest, PlayerMarkerTurnsThreeDegreesEveryTwentiethOfASecond) {
    Ball* mine = player(Vec2(320.f, 320.f));
    // A twentieth of a second is three frames of 1/60 s: after two the marker has not moved, and
    // the third turns it by 3 degrees. The 57 frames that follow make 60 in all, so 20 turns and
    // 60 degrees.
    frames(2);
    EXPECT_FLOAT_EQ(mine->markerSprite->getRotation(), 0.f);
    frames(1);
    EXPECT_FLOAT_EQ(mine->markerSprite->getRotation(), 3.f);
    frames(57);
    EXPECT_NEAR(mine->markerSprite->getRotation(), 60.f, 1e-3f);
}

TEST_F(PieceTest, InsectWithoutBattleHasNoBody) {
    // Without a battle the insect takes its position straight from the argument, and its mass and
    // speed values stay zero.
    Ball* loose = Ball::create(nullptr, TypeEnemy, Vec2(50.f, 60.f), "", 1, 1);
    battle->battleLayer->addChild(loose);
    EXPECT_EQ(loose->body, nullptr);
    EXPECT_EQ(loose->getPosition(), Vec2(50.f, 60.f));
    EXPECT_FLOAT_EQ(loose->m0, 0.f);
    EXPECT_FLOAT_EQ(loose->maxSpeed, 0.f);
    EXPECT_FLOAT_EQ(loose->mag(), 0.f);
    // Scaling, resetting and hiding must all cope with the null body and leave the position as it
    // was.
    loose->setScale(2.f);
    loose->reset();
    loose->hide();
    EXPECT_EQ(loose->getPosition(), Vec2(50.f, 60.f));
}

TEST_F(PieceTest, StoneLookAlwaysEndsInStandMode) {
    Ball* ball = enemy(Vec2(200.f, 300.f));
    // Starting from another mode shows that leaving the stone look does not bring the earlier mode
    // back: it ends in ModeStand, not ModeSlimed.
    ball->mode = ModeSlimed;
    ball->showStoneZone();
    EXPECT_EQ(ball->mode, ModeStoned);
    EXPECT_FALSE(ball->bodySprite->isVisible());
    EXPECT_FALSE(ball->eyeSprite->isVisible());
    EXPECT_TRUE(ball->stoneSprite->isVisible());
    ball->hideStoneZone();
    EXPECT_EQ(ball->mode, ModeStand);
    EXPECT_TRUE(ball->bodySprite->isVisible());
    EXPECT_TRUE(ball->eyeSprite->isVisible());
    EXPECT_FALSE(ball->stoneSprite->isVisible());
}

TEST_F(PieceTest, TwoMassDownsTwoSecondsApartEachRestoreAfterFive) {
    Ball* ball = enemy(Vec2(200.f, 300.f));
    const float fullMass = ball->body->GetMass();
    // Each call halves the current density, 0.2 to 0.1 and then 0.05. The shape stays the same, so
    // the mass falls in step with it.
    ball->massLevelDown();
    EXPECT_FLOAT_EQ(density(ball), 0.1f);
    EXPECT_NEAR(ball->body->GetMass(), fullMass * 0.5f, 1e-5f);
    EXPECT_EQ(ball->bodySprite->getOpacity(), 123);

    frames(framesIn(2.0));
    ball->massLevelDown();
    EXPECT_FLOAT_EQ(density(ball), 0.05f);
    // The containers do not carry the timers.
    ball->removeAllEffectSprite();

    // Two seconds plus three, less one frame, is just short of five seconds after the first call,
    // so nothing may be restored yet.
    frames(framesIn(3.0) - 1);
    EXPECT_FLOAT_EQ(density(ball), 0.05f);
    frames(1);
    // The first timer restores the full 0.2, not the 0.1 from before the second call, even though
    // the second timer is still running.
    EXPECT_FLOAT_EQ(density(ball), 0.2f);
    EXPECT_NEAR(ball->body->GetMass(), fullMass, 1e-5f);
    EXPECT_EQ(ball->bodySprite->getOpacity(), 255);

    // Density is already back to normal, so a marked powerNum is what makes the second restore
    // visible. It comes seven seconds after the first call, five after the second, and sets 0.9
    // back to 0.2.
    ball->setPowerNum(0.9f);
    frames(framesIn(2.0) - 1);
    EXPECT_FLOAT_EQ(ball->powerNum, 0.9f);
    frames(1);
    EXPECT_FLOAT_EQ(ball->powerNum, 0.2f);
    EXPECT_FLOAT_EQ(density(ball), 0.2f);
}

TEST_F(PieceTest, SetM0LeavesTheFixtureAlone) {
    Ball* ball = enemy(Vec2(200.f, 300.f));
    // setM0 carries powerNum along with m0, but the density given when the body was made stays at
    // 0.2.
    ball->setM0(0.5f);
    EXPECT_FLOAT_EQ(ball->m0, 0.5f);
    EXPECT_FLOAT_EQ(ball->powerNum, 0.5f);
    EXPECT_FLOAT_EQ(density(ball), 0.2f);
}
