// Skill pickup spawns in a real battle.

#include "Battle2Fixture.h"
#include "SkillNode.h"

using namespace battle2;

namespace {

// Controls which skills can spawn by overwriting the scene's insectTable, so allRowsOwn belongs
// after start and before the addFloatZone call that picks from the table.
class PickupsTest : public BattleTest {
protected:
    // Every insect row owns these three skill ids.
    void allRowsOwn(int a, int b, int c) {
        for (int row = 0; row < 8; ++row) {
            game->insectTable[row].skill1 = a;
            game->insectTable[row].skill2 = b;
            game->insectTable[row].skill3 = c;
        }
    }
};

TEST_F(PickupsTest, PickupsCarryOnlyOwnedSkillsNearTheMiddle) {
    start(5, levelText({}, {}, {hero(200, 200), enemy(2, 1800, 1200)}));
    allRowsOwn(207, 0, 213);
    // Type and place are random, so 40 spawns give a stray value a fair chance to show. Skill 213
    // is owned too but has no pickup, which is why only bomb pickups may come.
    for (int i = 0; i < 40; ++i) game->addFloatZone(1);
    const auto pickups = pieces<SkillNode>();
    ASSERT_EQ(pickups.size(), 40u);
    for (SkillNode* pickup : pickups) {
        EXPECT_EQ(pickup->getType(), TypeBombPickup);
        EXPECT_GE(pickup->getPositionX(), 960 - 300);
        // Offsets run from -300 to 299 across and -200 to 199 up, so x lies in 660 to 1259 and y
        // in 440 to 839.
        EXPECT_LE(pickup->getPositionX(), 960 + 299);
        EXPECT_GE(pickup->getPositionY(), 640 - 200);
        EXPECT_LE(pickup->getPositionY(), 640 + 199);
        b2Body* body = pickup->getBody();
        EXPECT_EQ(body->GetType(), b2_dynamicBody);
        EXPECT_TRUE(body->IsBullet());
        EXPECT_EQ(body->GetFixtureList()->GetFilterData().categoryBits, 0x0010);
        // 0x000C admits the categories 0x0004 and 0x0008. A coin has 0x0008 in its category, but
        // its own mask of 0x0008 leaves out 0x0010, so coins and pickups do not touch.
        EXPECT_EQ(body->GetFixtureList()->GetFilterData().maskBits, 0x000C);
        EXPECT_EQ(pickup->getParent(), game->battleLayer);
        EXPECT_EQ(pickup->getLocalZOrder(), 9998);
    }

    // Skills only an enemy owns still come.
    game->insectTable[0].skill1 = 0;
    // Row 1 is the row of the type 2 enemy. With skill1 cleared in both rows, 212 is the only
    // skill left in them that has a pickup.
    game->insectTable[1].skill1 = 0;
    game->insectTable[1].skill2 = 212;
    game->addFloatZone(3);
    int silence = 0;
    // The 40 bomb pickups are still in the battle, so the new ones are counted by type.
    for (SkillNode* pickup : pieces<SkillNode>()) silence += pickup->getType() == TypeSilencePickup ? 1 : 0;
    EXPECT_EQ(silence, 3);
}

TEST_F(PickupsTest, NobodyOwningASkillSpawnsNothing) {
    start(5, levelText({}, {}, {hero(200, 200), enemy(2, 1800, 1200)}));
    // Both ids are owned, yet neither has a pickup, so there is nothing to choose from.
    allRowsOwn(213, 0, 204);
    game->addFloatZone(3);
    EXPECT_TRUE(pieces<SkillNode>().empty());
}

TEST_F(PickupsTest, AnUntouchedPickupGoesAfterSixSeconds) {
    start(5, levelText({}, {}, {hero(200, 200), enemy(2, 1800, 1200)}));
    allRowsOwn(207, 0, 0);
    game->insectTable[1].skill1 = 0;  // the enemy takes nothing
    game->addFloatZone(1);
    ASSERT_EQ(pieces<SkillNode>().size(), 1u);
    // The reference keeps the pickup alive after the battle layer drops it, so its parent and mode
    // can still be read.
    engine::RefPtr<SkillNode> pickup(pieces<SkillNode>()[0]);
    seconds(5.9f);
    EXPECT_EQ(pickup->getParent(), game->battleLayer);
    seconds(0.2f);
    EXPECT_EQ(pickup->getParent(), nullptr);
    EXPECT_EQ(pickup->getMode(), ModeRemoved);
}

TEST_F(PickupsTest, APickupOnThePlayerIsTakenAtOnceWhenItOwnsTheSkill) {
    start(5, levelText({}, {}, {hero(200, 200), enemy(2, 1800, 1200)}));
    allRowsOwn(207, 0, 0);
    untilPlaying();
    game->addFloatZone(1);
    ASSERT_EQ(pieces<SkillNode>().size(), 1u);
    engine::RefPtr<SkillNode> pickup(pieces<SkillNode>()[0]);
    game->player->setSpritePosition(pickup->getPosition());
    // Moving the player only places the body; the contact needs a physics step before the pickup
    // can be taken.
    frames(2);
    EXPECT_EQ(pickup->getParent(), nullptr);
    auto* slot = engine::ui::findWidgetByName(engine::ui::findWidgetByName(game->controlPanel, "skills"), "skill1");
    EXPECT_EQ(slot->getTag(), 207);
    EXPECT_TRUE(slot->isVisible());
}

// Every even second of the battle clock brings a pickup, except on the timed level 4.
class SpawnByLevelTest : public PickupsTest, public ::testing::WithParamInterface<int> {};

TEST_P(SpawnByLevelTest, SpawnsEveryOtherSecond) {
    const int level = GetParam();
    start(level, levelText({}, {}, {hero(200, 200), enemy(2, 1800, 1200)}));
    allRowsOwn(207, 0, 0);
    // An enemy without the skill cannot take a pickup and lower the count.
    game->insectTable[1].skill1 = 0;
    untilPlaying();
    // A silenced enemy cannot push the player onto a pickup or out of the arena by chance.
    game->enemies.at(0)->setMode(ModeSilenced);
    // 5.5 s of play include the even seconds 2 and 4, hence two pickups. The first would expire
    // only at about 8 s, so none has gone yet.
    seconds(5.5f);
    EXPECT_EQ(pieces<SkillNode>().size(), level == 4 ? 0u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Levels, SpawnByLevelTest, ::testing::Values(4, 5));

}  // namespace
