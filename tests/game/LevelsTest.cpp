// The levels reached only through next-level (10 to 19), the special levels (101 to 103)
// and the fallback level 0: each reads
// on the shared map, builds, and can be played for a while without losing at once; and on
// every level nothing is thrown at the player during the countdown.

#include <cmath>

#include "Battle2Fixture.h"
#include "BattleSeed.h"
#include "VRN_Reader.h"

using namespace battle2;

namespace {

class LevelFileTest : public BattleTest, public ::testing::WithParamInterface<int> {};

TEST_P(LevelFileTest, ReadsOnTheSharedMapWithOnePlayerAndFoes) {
    VRN_Reader* reader = VRN_Reader::shareReader();
    reader->readDataWith(packagedLevel(GetParam()));
    EXPECT_EQ(reader->mapWidth, 1920);
    EXPECT_EQ(reader->mapHeight, 1280);
    // Every block is as long as the header says, so no line went missing.
    EXPECT_EQ(int(reader->decorItems.size()), reader->blockSizes[0]);
    EXPECT_EQ(int(reader->groundItems.size()), reader->blockSizes[1]);
    EXPECT_EQ(int(reader->objectItems.size()), reader->blockSizes[2]);
    ASSERT_EQ(int(reader->insectItems.size()), reader->blockSizes[3]);
    int players = 0, foes = 0;
    for (CItemData* item : reader->insectItems) {
        if (item->isPlayer == 1) {
            ++players;
        } else {
            ++foes;
            EXPECT_GE(item->itemType, 1);
            EXPECT_LE(item->itemType, 8);
            EXPECT_GE(item->level, 1);
        }
        // Well inside the boundary, which knocks out whatever touches it at the first step.
        EXPECT_GT(item->x, 150);
        EXPECT_LT(item->x, 1770);
        EXPECT_GT(item->y, 150);
        EXPECT_LT(item->y, 1130);
        // A fade-out tile under a start place would take that insect when it vanishes.
        for (CItemData* tile : reader->groundItems) {
            if (tile->itemType != 7) continue;
            EXPECT_FALSE(std::fabs(item->x - tile->x) < 80 && std::fabs(item->y - tile->y) < 80)
                << "insect at " << item->x << "," << item->y << " stands on a fade-out tile";
        }
    }
    EXPECT_EQ(players, 1);
    EXPECT_GE(foes, 1);
    int sweepers = 0;
    for (CItemData* item : reader->objectItems) {
        if (item->itemType == 9 && item->moveType >= 5 && item->moveType <= 8) ++sweepers;
        if (item->itemType == 10) {
            EXPECT_GT(item->y, 40);
        }
    }
    EXPECT_LE(sweepers, 1);
}

TEST_P(LevelFileTest, BuildsAndPlaysWithoutEndingAtOnce) {
    // Cannon shots, sweeper rows, the fade-out order and the enemies' wandering are random:
    // fixed for a repeatable run.
    BattleSeed::fix(GetParam() + 1);
    startPackaged(GetParam());
    ASSERT_TRUE(game->levelError.empty()) << game->levelError;
    ASSERT_NE(game->player, nullptr);
    const std::size_t foes = game->enemies.size();
    ASSERT_GE(foes, 1u);
    untilPlaying();
    ASSERT_EQ(game->battleState, BattlePlaying);
    // No enemy starts on a hazard's path or against the boundary.
    seconds(0.25f);
    EXPECT_EQ(game->enemies.size(), foes);
    // Even a player who does not move gets a moment before the first hazard or charge lands.
    seconds(0.75f);
    EXPECT_EQ(game->battleState, BattlePlaying);
}

INSTANTIATE_TEST_SUITE_P(GameLevels, LevelFileTest, ::testing::Values(0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 101, 102, 103));

// While the countdown refuses touches nothing is thrown at the player: no cannon shell flies
// and no bomb lies anywhere until play begins; then the cannons and droppers start.
class CountdownTest : public BattleTest, public ::testing::WithParamInterface<int> {
protected:
    // Builds the packaged level as the scene in place of the last one.
    void begin(int level) {
        engine::FileUtils::getInstance()->setSearchPaths({"height_960"});
        SettingsKeys::setInt(SettingsKeys::CurrentLevel, level);
        engine::Scene* scene = GameScene::createScene();
        engine::Director::getInstance()->replaceScene(scene);
        game = static_cast<GameScene*>(scene->getChildByTag(GameScene::SceneTag));
    }
    int missiles() const { return spritesAtZ(1098); }
    // The level just built has a cannon or a bomb dropper.
    static bool throwsThings() {
        for (CItemData* item : VRN_Reader::shareReader()->objectItems)
            if (item->itemType == 8 || item->itemType == 10) return true;
        return false;
    }
};

TEST_P(CountdownTest, NothingIsThrownBeforePlay) {
    for (long seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        BattleSeed::fix(seed);
        begin(GetParam());
        ASSERT_TRUE(game && game->levelError.empty());
        for (int frame = 0; frame < 600 && game->battleState == BattleReady; ++frame) {
            ASSERT_EQ(missiles(), 0) << "a shell flies " << frame << " frames into the countdown";
            ASSERT_TRUE(pieces<b2Sprite>(TypeBomb).empty()) << "a bomb lies " << frame << " frames into the countdown";
            frames(1);
        }
        ASSERT_EQ(game->battleState, BattlePlaying);
        if (!throwsThings()) continue;
        int thrown = 0;
        for (int frame = 0; frame < 8 * 60 && thrown == 0; ++frame) {
            frames(1);
            thrown = missiles() + int(pieces<b2Sprite>(TypeBomb).size());
        }
        EXPECT_GT(thrown, 0) << "no cannon or dropper threw anything in the first 8 s of play";
    }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, CountdownTest,
                         ::testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 101,
                                           102, 103));

}  // namespace
