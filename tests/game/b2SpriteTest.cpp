// The piece base: the ready gate of the per-frame sync, scaling, box extents, the breakable
// wall's change and how obstacles carry their bodies.

#include "PieceTestFixture.h"

#include "HardShield.h"
#include "b2Box.h"
#include "shield.h"

using engine::Vec2;
using piecetest::PieceTest;

namespace {

// enemyFollows is the expected result: whether an enemy's picture tracks its body in that state.
// The player's picture tracks in all three cases.
struct GateCase {
    int battleState;
    int teachingMode;
    bool enemyFollows;
};

void PrintTo(const GateCase& c, std::ostream* os) { *os << "state " << c.battleState << ", teaching " << c.teachingMode; }

// PieceTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SyncGateTest : public PieceTest, public ::testing::WithParamInterface<GateCase> {};

}  // namespace

TEST_P(SyncGateTest, OnlyThePlayerFollowsItsBodyWhileReadyOutsideTheTutorial) {
    const GateCase c = GetParam();
    setTeachingMode(c.teachingMode);
    battle->battleState = c.battleState;
    Ball* mine = player(Vec2(300.f, 300.f));
    Ball* other = enemy(Vec2(600.f, 300.f));
    // One metre is 32 pixels, so moving the body by 2 takes the picture 64 pixels on: from 300 to
    // 364, and for the enemy from 600 to 664.
    b2Vec2 moved(mine->body->GetPosition().x + 2.f, mine->body->GetPosition().y);
    mine->setTransform(moved);
    b2Vec2 otherMoved(other->body->GetPosition().x + 2.f, other->body->GetPosition().y);
    other->setTransform(otherMoved);

    frames(1);

    EXPECT_NEAR(mine->getPositionX(), 364.f, 1.f);
    EXPECT_NEAR(other->getPositionX(), c.enemyFollows ? 664.f : 600.f, 1.f);
}

INSTANTIATE_TEST_SUITE_P(States, SyncGateTest,
                         ::testing::Values(GateCase{BattleReady, 2, false}, GateCase{BattleReady, 1, true},
                                           GateCase{BattlePlaying, 2, true}),
                         [](const ::testing::TestParamInfo<GateCase>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ; the pair of state and teaching mode is different for each
                             // case.
                             return "state" + std::to_string(info.param.battleState) + "_teaching" +
                                    std::to_string(info.param.teachingMode);
                         });

TEST_F(PieceTest, InvisiblePieceIsNotSyncedAndJumpsToItsBodyWhenShownAgain) {
    Ball* other = enemy(Vec2(600.f, 300.f));
    other->setVisible(false);
    b2Vec2 moved(25.f, 10.f);
    other->setTransform(moved);
    frames(2);
    // Exact equality, because nothing may have been written to the hidden picture. Once shown, a
    // single frame takes it to 25 x 32 = 800 and 10 x 32 = 320.
    EXPECT_EQ(other->getPosition(), Vec2(600.f, 300.f));

    other->setVisible(true);
    frames(1);
    EXPECT_NEAR(other->getPositionX(), 800.f, 0.5f);
    EXPECT_NEAR(other->getPositionY(), 320.f, 0.5f);
}

TEST_F(PieceTest, SpriteRotationIsTheBodyAngleTurnedToClockwiseDegrees) {
    Ball* other = enemy(Vec2(600.f, 300.f));
    isolate(other);
    other->body->SetTransform(other->body->GetPosition(), 0.5f);
    frames(1);
    // 0.5 radians is 28.64789 degrees, negated because the body counts counterclockwise and the
    // picture clockwise.
    EXPECT_NEAR(other->getRotation(), -28.64789f, 1e-3f);
}

TEST_F(PieceTest, SetScaleGrowsACircleButOnlyTheSkinOfABox) {
    // shield1.png and ball.png are 64 x 64.
    auto* post = add(HardShield::create(battle, TypeHardObstacle, Vec2(200.f, 200.f), ""));
    ASSERT_FLOAT_EQ(shapeRadius(post), 1.0f);
    post->setScale(2.f);
    EXPECT_FLOAT_EQ(shapeRadius(post), 2.0f);
    EXPECT_FLOAT_EQ(post->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(post->getScaleY(), 2.f);

    auto* box = add(b2Box::create(battle, TypeHardObstacle, Vec2(400.f, 200.f), ""));
    auto* polygon = static_cast<b2PolygonShape*>(box->body->GetFixtureList()->GetShape());
    const b2Vec2 corner = polygon->m_vertices[2];
    box->setScale(2.f);
    // Scaling multiplies the shape's m_radius, which is the size of a circle but only the thin
    // skin around a polygon. The box is drawn twice as large while its corners stay put; a box
    // that must collide at another size gets its factors through create, as in the next test.
    EXPECT_FLOAT_EQ(polygon->m_radius, 2.f * b2_polygonRadius);
    EXPECT_FLOAT_EQ(polygon->m_vertices[2].x, corner.x);
    EXPECT_FLOAT_EQ(polygon->m_vertices[2].y, corner.y);
    EXPECT_FLOAT_EQ(box->getScaleX(), 2.f);
}

TEST_F(PieceTest, BoxExtentsAreThePictureTimesItsScales) {
    auto* box = add(b2Box::create(battle, TypeHardObstacle, Vec2(400.f, 200.f), "", 2.f, 0.5f));
    auto* polygon = static_cast<b2PolygonShape*>(box->body->GetFixtureList()->GetShape());
    ASSERT_EQ(polygon->m_count, 4);
    float maxX = 0.f, maxY = 0.f;
    for (int i = 0; i < polygon->m_count; ++i) {
        maxX = std::max(maxX, polygon->m_vertices[i].x);
        maxY = std::max(maxY, polygon->m_vertices[i].y);
    }
    // The corners lie around the centre, so the largest coordinates are half extents: 64 x 2 / 2 /
    // 32 = 2 across and 64 x 0.5 / 2 / 32 = 0.5 up.
    EXPECT_FLOAT_EQ(maxX, 2.0f);
    EXPECT_FLOAT_EQ(maxY, 0.5f);
    EXPECT_EQ(box->body->GetType(), b2_staticBody);
    EXPECT_FLOAT_EQ(box->body->GetFixtureList()->GetRestitution(), 1.0f);
    EXPECT_FLOAT_EQ(box->body->GetFixtureList()->GetDensity(), 200.f);

    auto* plain = add(b2Box::create(battle, TypeHardObstacle, Vec2(400.f, 200.f), ""));
    EXPECT_FLOAT_EQ(plain->getXScale(), 1.0f);
    EXPECT_FLOAT_EQ(plain->getYScale(), 1.0f);
}

TEST_F(PieceTest, UpdateWallBreaksABreakableWallOnceAndNothingElse) {
    auto* wall = add(Shield::create(battle, TypeBreakableWall, Vec2(300.f, 300.f), "a_objects1.png"));
    wall->setRotation(30.f);
    wall->addChild(engine::Sprite::create());
    const float radiusBefore = shapeRadius(wall);
    b2Body* bodyBefore = wall->body;

    // Breaking changes the type and the picture and removes the children. Place, turn, radius and
    // the body itself must stay, so the pointer is compared too.
    wall->updateWall();
    EXPECT_EQ(wall->type, TypeBrokenWall);
    EXPECT_EQ(wall->getChildrenCount(), 0u);
    EXPECT_EQ(wall->getPosition(), Vec2(300.f, 300.f));
    EXPECT_FLOAT_EQ(wall->getRotation(), 30.f);
    EXPECT_EQ(wall->body, bodyBefore);
    EXPECT_FLOAT_EQ(shapeRadius(wall), radiusBefore);
    ASSERT_NE(wall->getTexture(), nullptr);
    EXPECT_NE(wall->getTexture()->getPath().find("brokenWall.png"), std::string::npos);

    auto* brokenPicture = wall->getTexture();
    // The new child shows whether the second call does anything: a wall already broken must keep
    // both it and its picture.
    wall->addChild(engine::Sprite::create());
    wall->updateWall();
    EXPECT_EQ(wall->type, TypeBrokenWall);
    EXPECT_EQ(wall->getChildrenCount(), 1u);
    EXPECT_EQ(wall->getTexture(), brokenPicture);

    auto* post = add(HardShield::create(battle, TypeHardObstacle, Vec2(500.f, 300.f), ""));
    post->addChild(engine::Sprite::create());
    post->updateWall();
    EXPECT_EQ(post->type, TypeHardObstacle);
    EXPECT_EQ(post->getChildrenCount(), 1u);
}

TEST_F(PieceTest, SpinningPostTurnsOnlyOncePlayBegins) {
    setTeachingMode(2);
    battle->battleState = BattleReady;
    auto* post = add(HardShield::create(battle, TypeHardObstacle, Vec2(500.f, 300.f), ""));
    post->body->SetType(b2_dynamicBody);
    // Box2D ignores an angular velocity set on a static body, so the type has to change first.
    post->body->SetAngularVelocity(-12.f);
    frames(10);
    EXPECT_FLOAT_EQ(post->getRotation(), 0.f);
    EXPECT_NEAR(post->body->GetAngle(), 0.f, 1e-6f);

    battle->battleState = BattlePlaying;
    frames(1);
    // The speed must outlast the ten ready frames. Negative is clockwise for the body, which is a
    // positive turn for the picture.
    EXPECT_GT(post->getRotation(), 0.f);
}

TEST_F(PieceTest, InvisibleBoxLeavesItsBodyButAnInvisiblePostCarriesIt) {
    auto* box = add(b2Box::create(battle, TypeHardObstacle, Vec2(400.f, 200.f), ""));
    auto* post = add(HardShield::create(battle, TypeHardObstacle, Vec2(200.f, 200.f), ""));
    box->setPosition(464.f, 200.f);
    frames(1);
    // For these static obstacles the picture leads and the body follows: 464 / 32 = 14.5 metres.
    // Once hidden, the box's body stays there instead of going to 496 / 32 = 15.5, while the
    // hidden post's body still goes to 264 / 32 = 8.25 and takes the turn, 90 degrees as minus
    // half pi.
    EXPECT_NEAR(box->body->GetPosition().x, 14.5f, 1e-4f);
    EXPECT_FLOAT_EQ(box->getPositionX(), 464.f);

    box->setVisible(false);
    post->setVisible(false);
    box->setPosition(496.f, 200.f);
    post->setPosition(264.f, 200.f);
    post->setRotation(90.f);
    frames(1);
    EXPECT_NEAR(box->body->GetPosition().x, 14.5f, 1e-4f);
    EXPECT_NEAR(post->body->GetPosition().x, 8.25f, 1e-4f);
    EXPECT_NEAR(post->body->GetAngle(), -1.570797f, 1e-5f);
}

TEST_F(PieceTest, PieceWithAMissingPictureSaysSoAndStillTakesPart) {
    auto* post = add(HardShield::create(battle, TypeHardObstacle, Vec2(300.f, 300.f), "noSuchPicture.png"));
    EXPECT_TRUE(logContains("should set texture first!"));
    ASSERT_NE(post->body, nullptr);
    EXPECT_FLOAT_EQ(shapeRadius(post), 0.f);
    auto* box = add(b2Box::create(battle, TypeHardObstacle, Vec2(500.f, 300.f), "noSuchPicture.png"));
    ASSERT_NE(box->body, nullptr);

    // An insect runs into them; the world goes on with sound numbers.
    Ball* other = enemy(Vec2(200.f, 300.f));
    // Without damping the insect is not slowed on its way; the 100 pixels to the centre of the
    // post are 3.125 metres.
    other->body->SetLinearDamping(0.f);
    other->body->SetLinearVelocity(b2Vec2(20.f, 0.f));
    frames(30);
    // NaN would pass the next check, since it differs from 200, so finiteness needs its own.
    EXPECT_TRUE(std::isfinite(other->getPositionX()));
    EXPECT_NE(other->getPositionX(), 200.f);
    EXPECT_EQ(post->getPosition(), Vec2(300.f, 300.f));
    EXPECT_EQ(box->getPosition(), Vec2(500.f, 300.f));
}
