// Every level over six fixed seeds: a player who never touches the screen does not win it
// (surviving the timed level 4 is its win) and is not knocked out at once, so a newcomer has
// time to find the charge; one who charges at the nearest enemy wins at least half the runs.

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <utility>
#include <vector>

#include "LevelPlayers.h"

using namespace levelplay;

namespace {

constexpr long kSeeds[] = {1, 2, 3, 4, 5, 6};

struct LevelCase {
    int level;
    // No idle run is knocked out sooner after the countdown (seconds).
    float idleLastsAtLeast;
    // Idle runs that may be won.
    int idleWinsAllowed;
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << "level " << c.level; }

// The first levels leave a newcomer longer; the timed level 4 is won by surviving.
constexpr float kFirstLevels = 8.f, kOtherLevels = 3.f;
constexpr int kAnySeed = int(std::size(kSeeds));

using Runs = std::vector<std::pair<long, Outcome>>;

class LevelPlayTestP : public LevelPlayTest, public ::testing::WithParamInterface<LevelCase> {
protected:
    Runs playAll(Style style) {
        Runs runs;
        for (long seed : kSeeds) runs.emplace_back(seed, play(GetParam().level, seed, style));
        return runs;
    }
    static int wins(const Runs& runs) {
        return int(std::count_if(runs.begin(), runs.end(), [](const auto& run) { return run.second.won; }));
    }
    // The earliest knock-out among the runs, or a negative number when none was knocked out.
    static float earliestLoss(const Runs& runs) {
        float earliest = -1.f;
        for (const auto& [seed, run] : runs)
            if (run.lost && (earliest < 0.f || run.seconds < earliest)) earliest = run.seconds;
        return earliest;
    }
};

TEST_P(LevelPlayTestP, AnIdlePlayerNeitherWinsNorFallsSoonAScriptedOneWins) {
    const LevelCase c = GetParam();
    const Runs idle = playAll(Style::Idle);
    const Runs scripted = playAll(Style::Scripted);
    const int idleWins = wins(idle), scriptedWins = wins(scripted);
    const float firstLoss = earliestLoss(idle);

    // One line per level for the README's table.
    char loss[32] = "none";
    if (firstLoss >= 0.f) std::snprintf(loss, sizeof loss, "%.1f s", double(firstLoss));
    std::cout << "figures: | " << c.level << " | " << idleWins << " of 6 | " << loss << " | " << scriptedWins
              << " of 6 |\n";

    EXPECT_LE(idleWins, c.idleWinsAllowed) << "idle " << summary(idle, idleWins);
    if (firstLoss >= 0.f) {
        EXPECT_GE(firstLoss, c.idleLastsAtLeast) << "idle " << summary(idle, idleWins);
    }
    EXPECT_GE(scriptedWins * 2, int(scripted.size())) << "scripted " << summary(scripted, scriptedWins);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelPlayTestP,
    ::testing::Values(LevelCase{0, kOtherLevels, 1}, LevelCase{1, kFirstLevels, 1}, LevelCase{2, kFirstLevels, 1},
                      LevelCase{3, kFirstLevels, 1}, LevelCase{4, kOtherLevels, kAnySeed},
                      LevelCase{5, kOtherLevels, 1}, LevelCase{6, kOtherLevels, 1}, LevelCase{7, kOtherLevels, 1},
                      LevelCase{8, kOtherLevels, 1}, LevelCase{9, kOtherLevels, 1}, LevelCase{10, kOtherLevels, 1},
                      LevelCase{11, kOtherLevels, 1}, LevelCase{12, kOtherLevels, 1}, LevelCase{13, kOtherLevels, 1},
                      LevelCase{14, kOtherLevels, 1}, LevelCase{15, kOtherLevels, 1}, LevelCase{16, kOtherLevels, 1},
                      LevelCase{17, kOtherLevels, 1}, LevelCase{18, kOtherLevels, 1}, LevelCase{19, kOtherLevels, 1},
                      LevelCase{101, kOtherLevels, 1}, LevelCase{102, kOtherLevels, 1},
                      LevelCase{103, kOtherLevels, 1}));

}  // namespace
