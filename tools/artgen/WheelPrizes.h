#pragma once
// What the lottery wheel shows in each of its ten zones. The prizes themselves are rows of
// the seed database (table lottery); a test keeps the two in step.

namespace art {

struct WheelPrize {
    int zone;
    int amount;
    bool stones;
};

inline constexpr WheelPrize kWheelPrizes[] = {
    {0, 100, false}, {1, 1000, false}, {2, 2, true},  {3, 10, true},   {4, 500, false},
    {5, 50, true},   {6, 5, true},     {7, 50, false}, {8, 200, false}, {9, 5000, false},
};

// The wheel turns clockwise and a spin for zone k comes to rest 20 to 53 degrees past
// k x 36 (whole turns aside), under a pointer at the top. So zone k's sector is the one
// 18 to 54 degrees anticlockwise from the top at k x 36 of turn: its middle lies
// 36 x (k + 1) degrees anticlockwise from the top of the unturned wheel.
inline constexpr double wheelZoneMiddleDegrees(int zone) {
    return -36.0 * (zone + 1);
}

}  // namespace art
