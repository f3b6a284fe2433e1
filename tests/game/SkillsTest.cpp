// Skills in a real battle: names, ownership, the slot buttons, the zone operations' reach
// and affected set, pulses, the enemy's casts on the player with their overlays, silence.

#include "Battle2Fixture.h"

using namespace battle2;
using engine::Vec2;

namespace {

// Casts skills in a running battle and checks the traces they leave: body density and velocity,
// modes, slot buttons and tap overlays. Apart from the plain mapping checks, a test builds its
// level with start, casts through castSkill, a slot or a direct call, lets time pass with seconds
// where the effect is delayed, then reads the bodies, getMode and overlays(). The helpers all read
// through game, and foe(i) counts enemies in the order the level lists them. Values that a cast
// changes must be read before it.
class SkillsTest : public BattleTest {
protected:
    Ball* foe(std::size_t i) const { return game->enemies.at(i); }
    b2Vec2 velocity(Ball* insect) const { return insect->getBody()->GetLinearVelocity(); }
    // Searches in two steps, first the "skills" widget in the control panel and then the name
    // inside it. The result is null when the widget found is not a Button.
    engine::ui::Button* slot(const char* name) const {
        return dynamic_cast<engine::ui::Button*>(
            engine::ui::findWidgetByName(engine::ui::findWidgetByName(game->controlPanel, "skills"), name));
    }
    // Reads the head of the body's fixture list only, so the body must have at least one fixture.
    float density(Ball* insect) const { return insect->getBody()->GetFixtureList()->GetDensity(); }
};

TEST(SkillNames, IdNumberAndPickupKind) {
    // The two arrays run in parallel, indexed by skill number minus one: number 3 is id 207 and
    // pickup kind 16.
    const int ids[] = {211, 206, 207, 208, 209, 210, 205, 212};
    const int kinds[] = {8, 15, 16, 18, 14, 17, 9, 13};
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(skillIdToIndex(ids[k - 1]), k);
        EXPECT_EQ(pickupKindForSkillNumber(k), kinds[k - 1]);
    }
    // 204 and 213 are the direct neighbours of the valid ids, so both ends of the range are
    // checked.
    for (int id : {0, 204, 213, -1}) EXPECT_EQ(skillIdToIndex(id), 116) << id;
    // The fallback kind 17 is also the proper kind of skill 6, so a result of 17 alone does not
    // show that the number was valid.
    for (int number : {0, 9, 116}) EXPECT_EQ(pickupKindForSkillNumber(number), 17) << number;
}

TEST_F(SkillsTest, OwnershipIsTheFirstThreeSkillsOfTheInsectsRow) {
    start(5, levelText({}, {}, {hero(400, 400), enemy(5, 1400, 900)}));
    // Row 0 (the player): 211, 206, 209. Row 4: 207, 209, 212, and a fourth, 211, that does not count.
    for (int k = 1; k <= 8; ++k) {
        // Through skillIdToIndex the player's ids 211, 206 and 209 become numbers 1, 2 and 5; the
        // enemy's 207, 209 and 212 become 3, 5 and 8.
        EXPECT_EQ(game->bOwnSkill(game->player, k), k == 1 || k == 2 || k == 5) << k;
        EXPECT_EQ(game->bOwnSkill(foe(0), k), k == 3 || k == 5 || k == 8) << k;
    }
    // Ids outside 205 to 212 own nothing.
    game->insectTable[0].skill1 = 213;
    game->insectTable[0].skill2 = 0;
    game->insectTable[0].skill3 = 204;
    for (int k = 1; k <= 8; ++k) EXPECT_FALSE(game->bOwnSkill(game->player, k)) << k;
    // A kind outside the table's eight rows owns nothing either.
    for (int kind : {0, 9}) {
        // Kinds count from 1 and rows from 0, so kinds 0 and 9 would land on rows -1 and 8, just
        // outside the table.
        foe(0)->insectType = kind;
        for (int k = 1; k <= 8; ++k) EXPECT_FALSE(game->bOwnSkill(foe(0), k)) << kind << " " << k;
    }
    // The pointer is kept and put back after the null check, so that the battle has its table
    // again when the test ends.
    SInsectInfo* table = game->insectTable;
    game->insectTable = nullptr;
    EXPECT_FALSE(game->bOwnSkill(game->player, 2));
    game->insectTable = table;
}

TEST_F(SkillsTest, SlotsFillInOrderAndAFourthSkillIsLost) {
    start(5, levelText({}, {}, {hero(400, 400), enemy(1, 1400, 900)}));
    engine::ui::Button* slots[] = {slot("skill1"), slot("skill2"), slot("skill3")};
    for (auto* s : slots) {
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->isVisible());
    }
    game->stroeSkill(211);
    game->stroeSkill(206);
    game->stroeSkill(205);
    // All three slots are taken by now, so 207 changes none of them.
    game->stroeSkill(207);
    const int held[] = {211, 206, 205};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(slots[i]->getTag(), held[i]);
        EXPECT_TRUE(slots[i]->isVisible());
        EXPECT_EQ(slots[i]->getColor(), engine::Color3B(250, 250, 250));
    }

    // Only the end of a touch on a slot that holds a skill casts it.
    game->skillOut(slots[1], engine::ui::Widget::TouchEventType::BEGAN);
    EXPECT_EQ(slots[1]->getTag(), 206);
    game->skillOut(slots[1], engine::ui::Widget::TouchEventType::ENDED);
    // A cast empties the slot: its tag becomes 40 and the button is hidden.
    EXPECT_EQ(slots[1]->getTag(), 40);
    EXPECT_FALSE(slots[1]->isVisible());
    EXPECT_NE(game->player->getResult()->getChildByTag(TagDefyCircle), nullptr);  // the slime look
    // 200 is not a skill id, so the end of a touch must neither cast, clear nor hide this slot.
    slots[0]->setTag(200);
    game->skillOut(slots[0], engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(slots[0]->getTag(), 200);
    EXPECT_TRUE(slots[0]->isVisible());

    // A used slot is free again for the next pickup.
    game->stroeSkill(207);
    // Slot 0 still carries tag 200 and counts as taken, so the pickup goes to slot 1, the first
    // one that was emptied.
    EXPECT_EQ(slots[1]->getTag(), 207);
    EXPECT_TRUE(slots[1]->isVisible());
}

TEST_F(SkillsTest, TappingAFilledSlotCastsItsSkill) {
    start(5, levelText({}, {}, {hero(400, 400), enemy(1, 1400, 900), enemy(2, 1500, 1100)}));
    untilPlaying();
    game->stroeSkill(212);
    engine::ui::Button* first = slot("skill1");
    // A widget's position is relative to its parent, so the parent converts it into the world
    // coordinates that the touch needs.
    const Vec2 at = first->getParent()->convertToWorldSpace(first->getPosition());
    touchDown(at.x, at.y);
    touchUp(at.x, at.y);
    EXPECT_EQ(first->getTag(), 40);
    // The button keeps the touch to itself; the same tap must not start a charge.
    EXPECT_FALSE(game->player->charging);
    for (Ball* enemy : game->enemies) EXPECT_EQ(enemy->getMode(), ModeSilenced);
}

TEST_F(SkillsTest, ReactionReachIsStrictlyBelowAndPushesOrPulls) {
    // Enemy 0 casts; enemy 1 is 30 px from it, enemies 2 and 3 exactly 180 px; the player 179 px.
    start(5, levelText({}, {},
                       {hero(1400, 779), enemy(1, 1400, 600), enemy(2, 1430, 600), enemy(3, 1580, 600),
                        enemy(4, 1220, 600)}));
    // Row 5 belongs to skill number 6, id 210, since rows count from 0.
    game->skillTable[5].gotNum = 3;  // reach 150 + 30
    frames(2);
    // (1, 1) serves as a marker. No frame runs between here and the checks, so a ball that is not
    // reached still has exactly this velocity.
    for (Ball* enemy : game->enemies) enemy->getBody()->SetLinearVelocity(b2Vec2(1, 1));

    game->checkReationEffect(foe(0));
    EXPECT_NEAR(velocity(game->player).x, 0.f, 1e-3f);
    // The expected speeds fit 0.3 x (distance - 50), positive meaning away from the caster. At 179
    // px this is 0.3 x 129 = 38.7 outwards; at 30 px it is 0.3 x -20 = -6, towards the caster.
    EXPECT_NEAR(velocity(game->player).y, 0.3f * 129.f, 0.05f);
    EXPECT_NEAR(velocity(foe(1)).x, -6.f, 1e-3f);  // pulled in
    // The old velocity is replaced, not added to: the marker's y of 1 is gone.
    EXPECT_NEAR(velocity(foe(1)).y, 0.f, 1e-3f);
    for (std::size_t i : {std::size_t(0), std::size_t(2), std::size_t(3)}) {
        EXPECT_FLOAT_EQ(velocity(foe(i)).x, 1.f) << i;  // the caster and those at 180 px
        EXPECT_FLOAT_EQ(velocity(foe(i)).y, 1.f) << i;
    }

    // Cast by the player: the enemies only; enemy 0 is the one within 179 px.
    foe(1)->getBody()->SetLinearVelocity(b2Vec2(1, 1));
    game->checkReationEffect(game->player);
    // Enemy 0 now lies on the lower y side of the caster, so being pushed away is negative. Enemy
    // 1 is at about 181.5 px (30 across, 179 along y) and stays outside 180.
    EXPECT_NEAR(velocity(foe(0)).y, -0.3f * 129.f, 0.05f);
    EXPECT_FLOAT_EQ(velocity(foe(1)).x, 1.f);
    EXPECT_FLOAT_EQ(velocity(foe(2)).x, 1.f);
}

// Each zone operation reaches the enemies strictly below its reach around the caster: one
// enemy 1 px inside it is hit, one exactly at it is not.
struct ZoneCase {
    int skillId;
    float baseReach;
};
// GoogleTest calls this to name the case in its messages instead of dumping the struct's bytes.
void PrintTo(const ZoneCase& c, std::ostream* os) { *os << "skill " << c.skillId; }
class ZoneReachTest : public SkillsTest, public ::testing::WithParamInterface<ZoneCase> {
protected:
    // Whether the zone of the skill has reached `enemy`; `before` is its density before.
    static bool hit(int skillId, Ball* enemy, float before) {
        // Each skill is recognised by its own trace. 211 sets no mode that is checked here, so its
        // density is compared with the earlier one; 210 is seen by speed, which starts near 0.3 x
        // 119 = 35.7 for the near enemy, far above the limit of 5.
        switch (skillId) {
            case 211: return enemy->getBody()->GetFixtureList()->GetDensity() < before;
            case 206: return enemy->getMode() == ModeSlimed;
            case 208: return enemy->getMode() == ModeStoned;
            case 209: return enemy->getMode() == ModeSupersonic;
            case 210: return enemy->getBody()->GetLinearVelocity().Length() > 5.f;
            default: return enemy->getMode() == ModeFrozen;
        }
    }
};

TEST_P(ZoneReachTest, StrictlyBelowTheReach) {
    const ZoneCase c = GetParam();
    // Each unit of gotNum adds 10 px. For a base of 200 the reach is 220, with the enemies at 219
    // and 220 px.
    const float reach = c.baseReach + 10.f * 2;
    start(5, levelText({}, {},
                       {hero(400, 600), enemy(2, 400 + reach - 1, 600), enemy(3, 400, 600 + reach)}));
    // Every row gets the same gotNum, so the case needs no knowledge of which row its skill uses.
    // This must happen before the cast.
    for (int row = 0; row < 8; ++row) game->skillTable[row].gotNum = 2;
    const float before[2] = {density(foe(0)), density(foe(1))};
    game->castSkill(game->player, c.skillId);
    // Zones that work in pulses do nothing at first: the slime's first pulse comes between 0.25
    // and 0.35 s, so a shorter wait would miss it.
    seconds(0.35f);
    EXPECT_TRUE(hit(c.skillId, foe(0), before[0]));
    EXPECT_FALSE(hit(c.skillId, foe(1), before[1]));
    EXPECT_TRUE(overlays().empty());
}

INSTANTIATE_TEST_SUITE_P(Zones, ZoneReachTest,
                         ::testing::Values(ZoneCase{211, 200}, ZoneCase{206, 200}, ZoneCase{208, 200},
                                           ZoneCase{209, 200}, ZoneCase{210, 150}, ZoneCase{205, 200}));

TEST_F(SkillsTest, SlimeComesInTwoPulses) {
    start(5, levelText({}, {}, {hero(400, 400), enemy(1, 560, 400), enemy(2, 1500, 1100)}));
    const float base = density(foe(0));
    game->castSkill(game->player, 206);
    seconds(0.25f);
    EXPECT_NE(foe(0)->getMode(), ModeSlimed);
    seconds(0.1f);
    EXPECT_EQ(foe(0)->getMode(), ModeSlimed);
    // Each pulse doubles the density again, so the second one, about 0.3 s later, brings it to
    // four times the base.
    EXPECT_FLOAT_EQ(density(foe(0)), 2 * base);
    seconds(0.3f);
    EXPECT_FLOAT_EQ(density(foe(0)), 4 * base);
    EXPECT_EQ(foe(1)->getMode(), ModeStand);  // out of reach
    EXPECT_TRUE(overlays().empty());
}

TEST_F(SkillsTest, EnemySupersonicHitsThePlayerOnceWithOneOverlay) {
    // Reach 200 + 10 x 4 of the packaged row 4.
    start(5, levelText({}, {}, {hero(1150, 600), enemy(1, 1000, 600), enemy(2, 1000, 800), enemy(3, 1000, 200)}));
    game->castSkill(foe(0), 209);
    seconds(0.35f);
    // With a reach of 240 px the player at 150 and enemy 1 at 200 are hit, while enemy 2 at 400 is
    // not.
    EXPECT_EQ(game->player->getMode(), ModeSupersonic);
    EXPECT_EQ(overlays().size(), 1u);
    EXPECT_EQ(foe(1)->getMode(), ModeSupersonic);
    EXPECT_NE(foe(0)->getMode(), ModeSupersonic);
    EXPECT_NE(foe(2)->getMode(), ModeSupersonic);
    seconds(1.3f);  // every pulse has come
    // Later pulses find the player already in this mode and add no further overlay.
    EXPECT_EQ(overlays().size(), 1u);
}

TEST_F(SkillsTest, EnemyStoneHoldsThePlayerAndStonesOtherEnemiesForFiveSeconds) {
    start(5, levelText({}, {}, {hero(1150, 600), enemy(1, 1000, 600), enemy(2, 1000, 800), enemy(3, 1000, 200)}));
    game->castSkill(foe(0), 208);
    // No time passes between cast and check: the stone works at once.
    EXPECT_EQ(game->player->getMode(), ModeStoned);
    EXPECT_EQ(foe(1)->getMode(), ModeStoned);
    EXPECT_NE(foe(2)->getMode(), ModeStoned);
    EXPECT_EQ(overlays().size(), 1u);
    game->castSkill(foe(0), 208);  // already stoned: no second overlay
    EXPECT_EQ(overlays().size(), 1u);
    seconds(5.1f);
    EXPECT_NE(foe(1)->getMode(), ModeStoned);
    // The five seconds free the enemies only. The player stays stoned until the overlay is tapped
    // away.
    EXPECT_EQ(game->player->getMode(), ModeStoned);
}

TEST_F(SkillsTest, FreezingAddsAnOverlayUnlessThePlayerIsFrozenAlready) {
    start(5, levelText({}, {}, {hero(1150, 600), enemy(1, 1000, 600), enemy(2, 1500, 1100)}));
    game->castSkill(foe(0), 205);
    EXPECT_EQ(game->player->getMode(), ModeFrozen);
    EXPECT_EQ(overlays().size(), 1u);
    game->castSkill(foe(0), 205);
    EXPECT_EQ(overlays().size(), 1u);
    game->player->superSonicTimer(true);
    game->castSkill(foe(0), 205);
    // What counts is the player's mode at the moment of the cast, not an overlay still open: after
    // superSonicTimer the same cast adds a second one.
    EXPECT_EQ(overlays().size(), 2u);
    EXPECT_EQ(game->player->getMode(), ModeFrozen);
}

TEST_F(SkillsTest, MassDownSlimeAndReactionNeverAddAnOverlay) {
    start(5, levelText({}, {}, {hero(1150, 600), enemy(1, 1000, 600), enemy(2, 1500, 1100)}));
    const float base = density(game->player);
    game->castSkill(foe(0), 211);
    EXPECT_FLOAT_EQ(density(game->player), base / 2);
    game->castSkill(foe(0), 206);
    game->castSkill(foe(0), 210);
    // Long enough for both slime pulses, so an overlay added by a late pulse would be seen too.
    seconds(1.6f);
    EXPECT_TRUE(overlays().empty());
}

TEST_F(SkillsTest, SilenceByThePlayerHoldsEveryEnemyForThreeSeconds) {
    start(5, levelText({}, {}, {hero(300, 300), enemy(1, 1000, 600), enemy(2, 1800, 1200)}));
    game->castSkill(game->player, 212);
    // Enemy 1 is more than 1700 px from the player: silence has no reach limit here.
    for (Ball* enemy : game->enemies) EXPECT_EQ(enemy->getMode(), ModeSilenced);
    // A freeze during the silence must not outlast it. Enemy 1 is therefore left out of the check
    // at 2.9 s, yet both must be idle at 3.1 s.
    foe(1)->addFreezingEffect();
    seconds(2.9f);
    EXPECT_EQ(foe(0)->getMode(), ModeSilenced);
    seconds(0.2f);
    for (Ball* enemy : game->enemies) EXPECT_EQ(enemy->getMode(), ModeIdle);
    EXPECT_TRUE(overlays().empty());
}

TEST_F(SkillsTest, SilenceByAnEnemyEndsTheChargeAndStacksOverlays) {
    start(5, levelText({}, {}, {hero(300, 300), enemy(1, 1800, 1200)}));
    untilPlaying();
    touchDown(480, 320);
    ASSERT_TRUE(game->player->charging);
    game->castSkill(foe(0), 212);
    // The finger is still down, so it is the silence and not a release that ends the charge.
    EXPECT_FALSE(game->player->charging);
    EXPECT_EQ(game->player->getMode(), ModeStand);
    EXPECT_EQ(overlays().size(), 1u);
    game->castSkill(foe(0), 212);
    // Unlike stone and freezing, a repeated silence adds an overlay each time.
    EXPECT_EQ(overlays().size(), 2u);
    touchUp(480, 320);
}

}  // namespace
