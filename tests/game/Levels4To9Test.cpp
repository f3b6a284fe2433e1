// The packaged levels 4 to 9: together they use every hazard, each can be played.

#include <set>

#include "Battle2Fixture.h"
#include "VRN_Reader.h"

using namespace battle2;

namespace {

class Levels4To9Test : public BattleTest {};

TEST_F(Levels4To9Test, TogetherTheyUseEveryHazard) {
    std::set<int> kinds;
    std::set<int> moverCodes;
    std::set<int> sliderCodes;
    bool fadeOutTiles = false;
    VRN_Reader* reader = VRN_Reader::shareReader();
    for (int level = 4; level <= 9; ++level) {
        SCOPED_TRACE(level);
        reader->readDataWith(packagedLevel(level));
        EXPECT_EQ(reader->mapWidth, 1920);
        EXPECT_EQ(reader->mapHeight, 1280);
        int players = 0, foes = 0, cannons = 0, droppers = 0;
        for (CItemData* item : reader->insectItems) {
            if (item->isPlayer == 1) {
                ++players;
            } else {
                ++foes;
                EXPECT_GE(item->itemType, 1);
                EXPECT_LE(item->itemType, 8);
            }
            EXPECT_GT(item->x, 100);
            EXPECT_LT(item->x, 1820);
            EXPECT_GT(item->y, 100);
            EXPECT_LT(item->y, 1180);
        }
        EXPECT_EQ(players, 1);
        EXPECT_GE(foes, 1);
        for (CItemData* tile : reader->groundItems) fadeOutTiles = fadeOutTiles || tile->itemType == 7;
        for (CItemData* item : reader->objectItems) {
            kinds.insert(item->itemType);
            if (item->itemType == 9) moverCodes.insert(item->moveType);
            if (item->itemType == 4) sliderCodes.insert(item->moveType == 3 ? 43 : 40);
            if (item->itemType == 5) sliderCodes.insert(item->moveType == 1 ? 51 : 50);
            if (item->itemType == 8) ++cannons;
            if (item->itemType == 10) {
                ++droppers;
                EXPECT_GT(item->y, 40);
            }
        }
        if (level == 4) {
            EXPECT_GE(cannons, 1);
        }
        if (level == 9) {
            EXPECT_GE(droppers, 1);
        }
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Movers in all four directions and at least one sweeper.
    for (int m : {1, 2, 3, 4}) EXPECT_EQ(moverCodes.count(m), 1u) << m;
    EXPECT_NE(moverCodes.lower_bound(5), moverCodes.upper_bound(8));
    EXPECT_EQ(sliderCodes, (std::set<int>{40, 43, 50, 51}));
    EXPECT_TRUE(fadeOutTiles);
}

// Each level builds and runs through its hazards' first cycles with the player standing still.
class PackagedLevelTest : public BattleTest, public ::testing::WithParamInterface<int> {};

TEST_P(PackagedLevelTest, BuildsAndRuns) {
    startPackaged(GetParam());
    ASSERT_TRUE(game->levelError.empty()) << game->levelError;
    EXPECT_NE(game->player, nullptr);
    EXPECT_FALSE(game->mapObjects.empty());
    untilPlaying();
    EXPECT_EQ(game->battleState, BattlePlaying);
    seconds(12.f);
    EXPECT_GE(game->battleState, BattlePlaying);
}

INSTANTIATE_TEST_SUITE_P(Levels, PackagedLevelTest, ::testing::Range(4, 10));

}  // namespace

namespace {

TEST_F(Levels4To9Test, OnLevelNineTheDroppersBombsFinishMapObjects) {
    startPackaged(9);
    srand48(9);
    // The enemies stay where they are and the player's insect is held in place (out of the
    // stream it starts in, out of the blasts' reach), so the battle goes on while the bombs fall.
    for (Ball* enemy : game->enemies) enemy->thinkFunction = nullptr;
    game->rivers.clear();
    game->player->getBody()->SetType(b2_staticBody);
    const std::size_t objects = game->mapObjects.size();
    seconds(24.f);
    ASSERT_EQ(game->battleState, BattlePlaying);
    EXPECT_LT(game->mapObjects.size(), objects);
}

}  // namespace
