// Every level over six fixed seeds: a player who never touches the screen does not win it
// (surviving the timed level 4 is its win), one who charges at the nearest enemy does.

#include <iostream>
#include <utility>
#include <vector>

#include "LevelPlayers.h"

using namespace levelplay;

namespace {

constexpr long kSeeds[] = {1, 2, 3, 4, 5, 6};
constexpr int kTimedLevel = 4;

class LevelPlayTestP : public LevelPlayTest, public ::testing::WithParamInterface<int> {
protected:
    // Plays the level once per seed; returns the runs and how many were won.
    int playAll(Style style, std::vector<std::pair<long, Outcome>>& runs) {
        int won = 0;
        for (long seed : kSeeds) {
            Outcome run = play(GetParam(), seed, style);
            won += run.won ? 1 : 0;
            runs.emplace_back(seed, run);
        }
        std::cout << "level " << GetParam() << (style == Style::Idle ? " idle: " : " scripted: ")
                  << summary(runs, won) << "\n";
        return won;
    }
};

TEST_P(LevelPlayTestP, AnIdlePlayerDoesNotWin) {
    std::vector<std::pair<long, Outcome>> runs;
    int won = playAll(Style::Idle, runs);
    if (GetParam() != kTimedLevel) {
        EXPECT_LE(won, 1) << summary(runs, won);
    }
}

TEST_P(LevelPlayTestP, AScriptedPlayerWinsAtLeastHalf) {
    std::vector<std::pair<long, Outcome>> runs;
    int won = playAll(Style::Scripted, runs);
    EXPECT_GE(won * 2, int(runs.size())) << summary(runs, won);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelPlayTestP,
                         ::testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                           101, 102, 103));

}  // namespace
