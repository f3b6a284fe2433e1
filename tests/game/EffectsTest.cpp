// The timed effects on insects: their overlays, their ends to the frame, how one effect's
// end clears another's overlay, and the bomb skill's push.

#include "PieceTestFixture.h"

#include "SettingsKeys.h"

using engine::Vec2;
using piecetest::PieceTest;

// The overlay sits in topResult and the effect lasts 300 frames. The end goes through the stand
// step, which sets the spin to 3 rather than giving back the 5 from before.
TEST_F(PieceTest, DizzyShowsItsOverlayForFiveSecondsThenStands) {
    Ball* ball = enemy(Vec2(300.f, 300.f));
    ball->body->SetAngularVelocity(5.f);
    ball->addDizzyEffect();
    EXPECT_EQ(ball->mode, ModeDizzy);
    EXPECT_FLOAT_EQ(ball->body->GetAngularVelocity(), 0.f);
    engine::Node* dizzy = overlay(ball->topResult, TagDizzy);
    ASSERT_NE(dizzy, nullptr);
    EXPECT_EQ(dizzy->getLocalZOrder(), 99999);
    EXPECT_EQ(dizzy->getName(), "stromEffect");
    EXPECT_EQ(dizzy->getPosition(), Vec2(75.f, 45.f));
    EXPECT_EQ(dizzy->getAnchorPoint(), Vec2(0.5f, 0.5f));
    frames(framesIn(0.1) + 1);
    EXPECT_TRUE(shows(static_cast<engine::Sprite*>(dizzy), "dizzy2.png"));

    // Together with the frames above this makes 299, whatever framesIn(0.1) returns, so the next
    // frame is the 300th.
    frames(framesIn(5.0) - framesIn(0.1) - 2);
    EXPECT_EQ(ball->mode, ModeDizzy);
    frames(1);
    EXPECT_EQ(ball->mode, ModeStand);
    EXPECT_FLOAT_EQ(ball->body->GetAngularVelocity(), 3.f);
    EXPECT_EQ(ball->topResult->getChildrenCount(), 0u);
}

TEST_F(PieceTest, DizzyOnDizzyEndsTheFirstAndStartsAFreshFiveSeconds) {
    Ball* mine = player(Vec2(300.f, 300.f));
    mine->addDizzyEffect();
    frames(framesIn(2.0));
    // Set by hand as a probe: it is cleared only if the second call really runs the end of the
    // first dizzy.
    mine->charging = true;
    mine->addDizzyEffect();
    // The first dizzy ended through the stand step, which ends a charge.
    EXPECT_FALSE(mine->charging);
    EXPECT_EQ(mine->mode, ModeDizzy);
    EXPECT_EQ(mine->topResult->getChildrenCount(), 1u);

    // Counted from the second call. Had the first timer survived, it would have ended the mode two
    // seconds earlier, after three of these five seconds.
    frames(framesIn(5.0) - 1);
    EXPECT_EQ(mine->mode, ModeDizzy);
    frames(1);
    EXPECT_EQ(mine->mode, ModeStand);
}

TEST_F(PieceTest, FreezingOnFreezingReplacesTheIceAndItsEnd) {
    Ball* ball = player(Vec2(300.f, 300.f));
    ball->addFreezingEffect();
    EXPECT_EQ(ball->mode, ModeFrozen);
    engine::Node* ice = overlay(ball->topResult, TagFreezing);
    ASSERT_NE(ice, nullptr);
    EXPECT_FLOAT_EQ(ice->getScaleX(), 0.7f);
    EXPECT_EQ(ice->getName(), "freezingEffect");
    EXPECT_EQ(ice->getPosition(), Vec2(45.f, 45.f));

    // The second freeze comes with two seconds of the first one left. A single child afterwards
    // shows that the old ice was taken away, and the full five seconds that follow show that its
    // end went with it.
    frames(framesIn(3.0));
    ball->addFreezingEffect();
    EXPECT_EQ(ball->topResult->getChildrenCount(), 1u);
    frames(framesIn(5.0) - 1);
    EXPECT_EQ(ball->mode, ModeFrozen);
    // Raised one frame before the end, so that the end itself has a charge to clear.
    ball->charging = true;
    frames(1);
    EXPECT_EQ(ball->mode, ModeStand);
    // The player's freeze ends through the stand step, which ends a charge.
    EXPECT_FALSE(ball->charging);
    EXPECT_FLOAT_EQ(ball->body->GetAngularVelocity(), 3.f);
    EXPECT_EQ(ball->topResult->getChildrenCount(), 0u);
}

// The freeze runs from 0 to 5 s and the dizzy from 1 to 6 s. At 5 s the end of the freeze empties
// the shared topResult container and stands the insect up, though the dizzy had a second to go.
TEST_F(PieceTest, FrozenAndDizzyWhicheverEndsFirstClearsBoth) {
    Ball* ball = enemy(Vec2(300.f, 300.f));
    ball->addFreezingEffect();
    frames(framesIn(1.0));
    ball->addDizzyEffect();
    EXPECT_EQ(ball->topResult->getChildrenCount(), 2u);
    frames(framesIn(4.0));
    EXPECT_EQ(ball->topResult->getChildrenCount(), 0u);
    EXPECT_EQ(ball->mode, ModeStand);
    // A marker mode: if the end of the dizzy still ran at 6 s, it would turn this into ModeStand.
    // The wait goes on to 7 s.
    ball->mode = ModeIdle;
    frames(framesIn(2.0));
    EXPECT_EQ(ball->mode, ModeIdle);
}

// Each coat doubles the density, 0.2 to 0.4 to 0.8, and lasts three seconds. The first end puts
// back 0.2 in one step instead of halving, so the second coat must not end again.
TEST_F(PieceTest, SlimeCoatTwiceQuadruplesAndTheFirstEndClearsBoth) {
    Ball* ball = enemy(Vec2(300.f, 300.f));
    ball->addSlimeOn();
    EXPECT_EQ(ball->mode, ModeSlimed);
    EXPECT_FLOAT_EQ(density(ball), 0.4f);
    engine::Node* coat = overlay(ball->result, TagDefyCircle);
    ASSERT_NE(coat, nullptr);
    EXPECT_EQ(coat->getLocalZOrder(), 8888);
    EXPECT_EQ(coat->getName(), "defyCircle");

    frames(framesIn(1.0));
    ball->addSlimeOn();
    EXPECT_FLOAT_EQ(density(ball), 0.8f);
    // 60 + 119 makes frame 179 since the first coat; the next frame is its end.
    frames(framesIn(2.0) - 1);
    EXPECT_EQ(ball->mode, ModeSlimed);
    frames(1);
    EXPECT_EQ(ball->mode, ModeIdle);
    EXPECT_FLOAT_EQ(density(ball), 0.2f);
    EXPECT_EQ(ball->result->getChildrenCount(), 0u);

    // The second coat would have ended at 4 s. This runs to 4.5 s, and a late end would overwrite
    // the marker mode.
    ball->mode = ModeAttack;
    frames(framesIn(1.5));
    EXPECT_EQ(ball->mode, ModeAttack);
}

namespace {

// One effect that plays once: the b2Sprite method that starts it, the tag its overlay carries, its
// length in seconds and the mode the insect has afterwards.
struct LookCase {
    const char* name;
    void (b2Sprite::*start)();
    int tag;
    double seconds;
    int modeAfter;
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class OnceLookTest : public PieceTest, public ::testing::WithParamInterface<LookCase> {};

}  // namespace

TEST_P(OnceLookTest, PlaysOnceThenClearsTheContainer) {
    const LookCase c = GetParam();
    Ball* ball = enemy(Vec2(300.f, 300.f));
    // Cases that expect ModeAttack afterwards are looks that leave the mode alone; the others set
    // their own at the end.
    ball->mode = ModeAttack;
    (ball->*c.start)();
    engine::Node* look = overlay(ball->result, c.tag);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->getName(), "defyCircle");
    EXPECT_EQ(look->getPosition(), Vec2(45.f, 45.f));
    // These overlays use their tag as their z order too.
    EXPECT_EQ(look->getLocalZOrder(), c.tag);
    frames(framesIn(c.seconds) - 1);
    EXPECT_NE(overlay(ball->result, c.tag), nullptr);
    EXPECT_EQ(ball->mode, ModeAttack);
    frames(1);
    EXPECT_EQ(ball->result->getChildrenCount(), 0u);
    EXPECT_EQ(ball->mode, c.modeAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, OnceLookTest,
    ::testing::Values(LookCase{"defy", &b2Sprite::addDefyCircle, TagDefyCircle, 1.4, ModeStand},
                      LookCase{"supersonic", &b2Sprite::addSupersonicEffect, TagDefyCircle, 1.6, ModeAttack},
                      LookCase{"slime", &b2Sprite::addSlimeEffect, TagDefyCircle, 0.8, ModeIdle},
                      LookCase{"freezing", &b2Sprite::showFreezingEffect, TagDefyCircle, 0.8, ModeAttack},
                      LookCase{"float", &b2Sprite::addFloatEffect, TagFloat, 0.7, ModeStand}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

// Both overlays share the result container, so the end of the look at 0.8 s takes the coat away
// with it. The end of the coat, due at 3 s, then no longer runs: at 3.8 s the density is still the
// doubled 0.4.
TEST_F(PieceTest, OncePlayedLookClearsASlimeCoatAndLeavesItsDensity) {
    Ball* ball = enemy(Vec2(300.f, 300.f));
    ball->addSlimeOn();
    ball->addSlimeEffect();
    frames(framesIn(0.8));
    EXPECT_EQ(ball->result->getChildrenCount(), 0u);
    EXPECT_EQ(ball->mode, ModeIdle);
    frames(framesIn(3.0));
    EXPECT_FLOAT_EQ(density(ball), 0.4f);
    EXPECT_EQ(ball->mode, ModeIdle);
}

TEST_F(PieceTest, TapFreeClearsBothContainersAndKeepsTheDensity) {
    Ball* mine = player(Vec2(300.f, 300.f));
    mine->addDizzyEffect();
    mine->addSlimeOn();
    mine->removeAllEffectSprite();
    EXPECT_EQ(mine->result->getChildrenCount(), 0u);
    EXPECT_EQ(mine->topResult->getChildrenCount(), 0u);
    EXPECT_EQ(mine->mode, ModeStand);
    EXPECT_FLOAT_EQ(mine->body->GetAngularVelocity(), 3.f);
    EXPECT_FLOAT_EQ(density(mine), 0.4f);
    // Neither end runs any more.
    mine->mode = ModeAttack;
    // Six seconds outlast both the five of the dizzy and the three of the coat.
    frames(framesIn(6.0));
    EXPECT_EQ(mine->mode, ModeAttack);
    EXPECT_FLOAT_EQ(density(mine), 0.4f);
}

// The density doubles with each call, but the circle is replaced, not stacked. The reset goes from
// 0.8 straight back to 0.2, whatever number of doublings came before.
TEST_F(PieceTest, MassLevelUpDoublesAndShowsOnePowerCircle) {
    Ball* ball = enemy(Vec2(300.f, 300.f));
    ball->massLevelUp();
    EXPECT_FLOAT_EQ(density(ball), 0.4f);
    engine::Node* circle = overlay(ball->result, TagPowerCircle);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->getName(), "powerNum");
    EXPECT_FLOAT_EQ(circle->getScaleX(), 2.f);
    ball->massLevelUp();
    EXPECT_FLOAT_EQ(density(ball), 0.8f);
    EXPECT_EQ(ball->result->getChildrenCount(), 1u);
    ball->removePowerCircle();
    EXPECT_EQ(ball->result->getChildrenCount(), 0u);
    ball->resetMassLevel();
    EXPECT_FLOAT_EQ(density(ball), 0.2f);
    EXPECT_EQ(ball->result->getChildrenCount(), 0u);
}

// The enemy's run ends by itself at frame 180, while the player's lasts until it is switched off
// by a call with false.
TEST_F(PieceTest, SupersonicEndsAfterThreeSecondsForEnemiesOnly) {
    Ball* mine = player(Vec2(300.f, 300.f));
    Ball* other = enemy(Vec2(700.f, 300.f));
    mine->superSonicTimer(true);
    other->superSonicTimer(true);
    EXPECT_EQ(other->mode, ModeSupersonic);
    EXPECT_FLOAT_EQ(other->body->GetAngularVelocity(), 8.f);
    frames(framesIn(3.0) - 1);
    EXPECT_EQ(other->mode, ModeSupersonic);
    frames(1);
    EXPECT_EQ(other->mode, ModeStand);
    EXPECT_EQ(mine->mode, ModeSupersonic);
    mine->superSonicTimer(false);
    EXPECT_EQ(mine->mode, ModeStand);
}

// The speed is (150 - distance) * 0.2 within a reach of 200 px. At 100 px this gives 10 away from
// the caster; at 180 px it gives -6, a pull towards it; at exactly 200 px the target is out of
// reach.
TEST_F(PieceTest, BombSkillOfThePlayerPushesEnemiesAtTwoTenthsAndFourTenths) {
    Ball* mine = player(Vec2(400.f, 400.f));
    isolate(mine);
    Ball* near = enemy(Vec2(500.f, 400.f));
    Ball* mid = enemy(Vec2(400.f, 580.f));
    Ball* edge = enemy(Vec2(200.f, 400.f));
    for (Ball* b : {near, mid, edge}) isolate(b);
    mine->bombBoom();
    engine::Node* blast = overlay(mine->result, TagDefyCircle);
    ASSERT_NE(blast, nullptr);

    frames(framesIn(0.2) - 1);
    EXPECT_FLOAT_EQ(near->body->GetLinearVelocity().x, 0.f);
    frames(1);
    // The log line tells that the caster was met among the targets; the checks below show that it
    // was neither pushed nor made dizzy.
    EXPECT_TRUE(logContains("same to myself"));
    EXPECT_NEAR(near->body->GetLinearVelocity().x, 10.f, 1e-4f);
    EXPECT_NEAR(mid->body->GetLinearVelocity().y, -6.f, 1e-4f);
    EXPECT_EQ(edge->body->GetLinearVelocity(), b2Vec2(0.f, 0.f));
    EXPECT_EQ(near->mode, ModeDizzy);
    EXPECT_EQ(mid->mode, ModeDizzy);
    EXPECT_EQ(edge->mode, ModeStand);
    EXPECT_EQ(mine->body->GetLinearVelocity(), b2Vec2(0.f, 0.f));
    EXPECT_NE(mine->mode, ModeDizzy);

    // The second push measures again: after 12 frames at 10 m/s the target is 164 px away.
    frames(framesIn(0.2));
    // 12 frames at 10 m/s are 2 m, or 64 px, on top of the first 100. The target is now past 150
    // px, so the second push replaces its speed with a pull of 2.8.
    EXPECT_NEAR(near->body->GetLinearVelocity().x, (150.f - 164.f) * 0.2f, 1e-2f);
    EXPECT_EQ(mine->result->getChildrenCount(), 0u);
}

// At bomb level 2 a target 210 px away is reached and one at 221 px is not. The strength still
// counts from 150 px, so the player gets (150 - 210) * 0.2 = -12, towards the caster.
TEST_F(PieceTest, BombSkillReachGrowsWithTheBombLevel) {
    SettingsKeys::setInt(SettingsKeys::BombLevel, 2);
    Ball* caster = enemy(Vec2(400.f, 400.f));
    Ball* mine = player(Vec2(610.f, 400.f));
    Ball* other = enemy(Vec2(400.f, 621.f));
    isolate(caster);
    isolate(mine);
    isolate(other);
    caster->bombBoom();
    frames(framesIn(0.2));
    EXPECT_FALSE(logContains("same to myself"));
    EXPECT_NEAR(mine->body->GetLinearVelocity().x, -12.f, 1e-4f);
    EXPECT_EQ(mine->mode, ModeDizzy);
    EXPECT_EQ(other->body->GetLinearVelocity(), b2Vec2(0.f, 0.f));
    EXPECT_EQ(caster->mode, ModeStand);
}
