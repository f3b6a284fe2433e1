// Coins and skill pickups: bodies and filters, the coin's spin and 8 s expiry, the pickup's
// icon, flash and time-out.

#include "PieceTestFixture.h"

#include "Coin.h"
#include "SkillNode.h"

#include <set>

using engine::Vec2;
using piecetest::PieceTest;

TEST_F(PieceTest, CoinBodyTouchesOnlyThePlayerAndOtherCoins) {
    auto* coin = add(Coin::create(battle, TypeCoin, Vec2(300.f, 300.f)));
    b2Fixture* fixture = coin->body->GetFixtureList();
    // 0x0108 is 0x0100 plus 0x0008. Box2D needs each body's mask to meet the other's category, and
    // a coin's mask of 0x0008 meets the 0x0008 in another coin's category, which is why coins
    // collide with each other.
    EXPECT_EQ(fixture->GetFilterData().categoryBits, 0x0108);
    EXPECT_EQ(fixture->GetFilterData().maskBits, 0x0008);
    EXPECT_FLOAT_EQ(fixture->GetDensity(), 0.0001f);
    EXPECT_FLOAT_EQ(fixture->GetRestitution(), 0.f);
    // Box2D scales velocity by 1 / (1 + step * damping) each step. At 1/60 s that is 1 / (1 + 500
    // / 60), about 0.11, so a pushed coin stops almost at once.
    EXPECT_FLOAT_EQ(coin->body->GetLinearDamping(), 500.f);
    EXPECT_TRUE(coin->body->IsBullet());
    EXPECT_EQ(coin->body->GetType(), b2_dynamicBody);
    // coin1.png is 40 px wide.
    EXPECT_FLOAT_EQ(shapeRadius(coin), 20.f / 32.f);
    EXPECT_FLOAT_EQ(coin->powerNum, 0.6f);
    EXPECT_FALSE(coin->persistent);
}

TEST_F(PieceTest, CoinSpinsThroughAllFourFramesEveryPointSixSeconds) {
    auto* coin = add(Coin::create(battle, TypeCoin, Vec2(300.f, 300.f)));
    std::vector<int> seen;
    for (int step = 0; step < 8; ++step) {
        // Nine frames are 0.15 s, a quarter of the 0.6 s spin. The single frame first moves every
        // sample just past a picture change, so none falls on the boundary; eight samples cover
        // two turns.
        frames(step == 0 ? 1 : 9);
        for (int i = 1; i <= 4; ++i)
            if (shows(coin, "coin" + std::to_string(i) + ".png")) seen.push_back(i);
    }
    // A sample that matches none of the four pictures adds nothing and leaves the list short.
    // Below, n % 4 + 1 gives the follower: 2 after 1, and 1 after 4.
    ASSERT_EQ(seen.size(), 8u);
    for (std::size_t k = 1; k < seen.size(); ++k) EXPECT_EQ(seen[k], seen[k - 1] % 4 + 1) << "step " << k;
}

TEST_F(PieceTest, CoinExpiresAfterEightSecondsUnlessPersistent) {
    auto* coin = add(Coin::create(battle, TypeCoin, Vec2(300.f, 300.f)));
    auto* kept = add(Coin::create(battle, TypeCoin, Vec2(600.f, 300.f)));
    // The flag is set after create, so the expiry has to respect a value that arrives later than
    // the coin itself.
    kept->persistent = true;
    // 8 s are 480 frames. The coin must live through frame 479 and finish on frame 480, which pins
    // the expiry to a single frame; the persistent one is followed for 5 s more.
    frames(framesIn(8.0) - 1);
    EXPECT_NE(coin->mode, ModeFinished);
    frames(1);
    EXPECT_EQ(coin->mode, ModeFinished);
    EXPECT_NE(kept->mode, ModeFinished);
    frames(framesIn(5.0));
    EXPECT_NE(kept->mode, ModeFinished);
}

namespace {

// One row of the icon table: a pickup type and the name of the cached sprite frame it has to show.
struct IconCase {
    int type;
    const char* frame;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// IconCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const IconCase& c, std::ostream* os) { *os << "type " << c.type; }

class PickupIconTest : public PieceTest, public ::testing::WithParamInterface<IconCase> {};

}  // namespace

TEST_P(PickupIconTest, ShowsTheIconOfItsType) {
    auto* pickup = add(SkillNode::create(battle, GetParam().type, Vec2(300.f, 300.f)));
    EXPECT_TRUE(shows(pickup, GetParam().frame)) << GetParam().frame;
}

// Types 8, 10 and 12 share floatS.png, so the icon alone does not tell them apart. The test names
// come from the type number, which has to be unique in the list.
INSTANTIATE_TEST_SUITE_P(Types, PickupIconTest,
                         ::testing::Values(IconCase{8, "floatS.png"}, IconCase{9, "frozenS.png"},
                                           IconCase{10, "floatS.png"}, IconCase{11, "addMS.png"},
                                           IconCase{12, "floatS.png"}, IconCase{13, "silentTimeS.png"},
                                           IconCase{14, "supersonicS.png"}, IconCase{15, "slimeSkillS.png"},
                                           IconCase{16, "timedBombS.png"}, IconCase{17, "defyCircleS.png"},
                                           IconCase{18, "stonedS.png"}),
                         [](const ::testing::TestParamInfo<IconCase>& info) { return "type" + std::to_string(info.param.type); });

TEST_F(PieceTest, PickupBodyIsAOneMetreCircleAndItFlashesTwice) {
    auto* pickup = add(SkillNode::create(battle, TypeBombPickup, Vec2(300.f, 300.f)));
    EXPECT_FLOAT_EQ(shapeRadius(pickup), 1.0f);
    EXPECT_EQ(pickup->body->GetType(), b2_dynamicBody);
    b2Fixture* fixture = pickup->body->GetFixtureList();
    EXPECT_FLOAT_EQ(fixture->GetDensity(), 0.f);
    EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.f);
    EXPECT_FLOAT_EQ(fixture->GetRestitution(), 0.f);
    // 0x0001 is Box2D's default category. Pickups that come from addFloatZone carry 0x0010
    // instead, as PickupsTest checks.
    EXPECT_EQ(fixture->GetFilterData().categoryBits, 0x0001);

    // Each half second ends on a turning point of the flash: dark at 0.5 s and 1.5 s, white at 1 s
    // and 2 s. No action may be left running after that, so the flash ends instead of looping.
    frames(framesIn(0.5));
    EXPECT_EQ(pickup->getColor(), engine::Color3B(125, 125, 125));
    frames(framesIn(0.5));
    EXPECT_EQ(pickup->getColor(), engine::Color3B::WHITE);
    frames(framesIn(0.5));
    EXPECT_EQ(pickup->getColor(), engine::Color3B(125, 125, 125));
    frames(framesIn(0.5));
    EXPECT_EQ(pickup->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(pickup->getNumberOfRunningActions(), 0u);
}

TEST_F(PieceTest, PickupTimesOutAfterItsSeconds) {
    auto* six = add(SkillNode::create(battle, TypeSlimePickup, Vec2(300.f, 300.f)));
    // This one gets no setTimeOut call and must still be there after 16 s, so a pickup has no time
    // limit by default.
    auto* never = add(SkillNode::create(battle, TypeSlimePickup, Vec2(500.f, 300.f)));
    six->setTimeOut(6);
    EXPECT_EQ(six->timeOut, 6);
    frames(framesIn(6.0) - 1);
    EXPECT_NE(six->mode, ModeFinished);
    frames(1);
    EXPECT_EQ(six->mode, ModeFinished);
    frames(framesIn(10.0));
    EXPECT_NE(never->mode, ModeFinished);
}

TEST_F(PieceTest, PickupTimeOutZeroFinishesAtTheNextStepAndTheEarlierOfTwoWins) {
    auto* zero = add(SkillNode::create(battle, TypeSlimePickup, Vec2(300.f, 300.f)));
    zero->setTimeOut(0);
    // The call itself must not finish the pickup, even with 0 seconds; that is left to the next
    // frame.
    EXPECT_NE(zero->mode, ModeFinished);
    frames(1);
    EXPECT_EQ(zero->mode, ModeFinished);

    auto* twice = add(SkillNode::create(battle, TypeSlimePickup, Vec2(500.f, 300.f)));
    twice->setTimeOut(6);
    // The second call does not have to cancel the first: whichever runs out sooner ends the
    // pickup, here after 120 frames.
    twice->setTimeOut(2);
    frames(framesIn(2.0));
    EXPECT_EQ(twice->mode, ModeFinished);
}
