#pragma once
// The lottery's zone draw: fixed odds, not the prize table's rates. A value is picked from a
// freshly shuffled table of 0..9999 and its band names the zone; per 10000 spins zone 7 comes
// up 6500 times, 0 1200, 2 1000, 8 600, 6 300, 4 194, 3 100, 1 100, 5 5 and 9 once.

namespace LotteryOdds {

constexpr int Values = 10000;

// The zone that the value v (0..9999) wins.
int zoneForValue(int v);

// One draw with the C library's 48-bit generator as it stands: the caller seeds it.
int drawZone();

}  // namespace LotteryOdds
