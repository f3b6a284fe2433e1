/*
 * Shuffles the values 0 to 9999, takes the one at a random index and maps it to a zone through
 * cumulative bands.
 */
#include "LotteryOdds.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace LotteryOdds {

namespace {

struct Band {
    int below;
    int zone;
};

// The first band whose bound the value lies below; 9999 falls through to zone 7.
constexpr Band kBands[] = {{6499, 7}, {7699, 0}, {8699, 2}, {9299, 8}, {9493, 4},
                           {9593, 3}, {9598, 5}, {9898, 6}, {9998, 1}, {9999, 9}};
constexpr int kFallThroughZone = 7;

}  // namespace

int zoneForValue(int v) {
    // The bounds are exclusive and must ascend, since each band starts where the one before it
    // ends: 6498 gives zone 7, 6499 gives zone 0.
    for (const Band& band : kBands)
        if (v < band.below) return band.zone;
    return kFallThroughZone;
}

int drawZone() {
    static std::array<int, Values> table;
    int idx = static_cast<int>(lrand48() % Values);
    // The table is static and still holds the last shuffle; refilling it makes the draw depend on
    // the generator's state alone.
    for (int i = 0; i < Values; ++i) table[i] = i;
    for (int i = Values - 1; i >= 0; --i) std::swap(table[i], table[lrand48() % Values]);
    return zoneForValue(table[idx]);
}

}  // namespace LotteryOdds
