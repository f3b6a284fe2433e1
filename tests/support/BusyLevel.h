#pragma once
// A busy level file of any size, for benchmarks and long-running tests: floor tiles over the
// whole map, moving hazards (sliders, movers, a sweeper, a cannon, a bomb dropper, a spinning
// post, rivers), walls and posts, the player in the middle and `enemies` insects on a grid.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace busylevel {

// Room per enemy on the grid, in pixels.
constexpr int Spacing = 110;

inline std::string line(const char* label, const std::vector<float>& values) {
    std::string text = label;
    text.resize(7, ' ');
    for (std::size_t i = 0; i < values.size(); ++i) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, i ? ",%g" : "%g", double(values[i]));
        text += buffer;
    }
    return text + "\n";
}

// The map grows with the grid so that every enemy has its own place.
inline int mapWidth(int enemies) {
    int columns = int(std::ceil(std::sqrt(double(enemies) * 1.5)));
    return std::max(1920, (columns + 2) * Spacing);
}
inline int mapHeight(int enemies) {
    int columns = int(std::ceil(std::sqrt(double(enemies) * 1.5)));
    int rows = (enemies + columns - 1) / std::max(columns, 1);
    return std::max(1280, (rows + 3) * Spacing);
}

inline std::string text(int enemies) {
    const int w = mapWidth(enemies), h = mapHeight(enemies);
    std::string decor, floors, objects, insects;
    decor += line("decor:", {3, 140, float(h - 140), 0, 1, 0});
    decor += line("decor:", {5, float(w - 140), 130, 0, 1, 0});
    int tiles = 0;
    for (int y = 160, j = 0; y - 160 < h; y += 320, ++j) {
        for (int x = 240, i = 0; x - 240 < w; x += 480, ++i, ++tiles) {
            floors += line("floor:", {float(1 + (i + j) % 6), float(x), float(y), 0, 1, 0});
        }
    }
    const float cx = float(w / 2), cy = float(h / 2);
    const std::vector<std::vector<float>> hazards = {
        {2, cx - 360, cy, 0, 0.8f, 0},       {2, cx + 360, cy, 0, 0.8f, 0},
        {1, cx, cy - 340, 0, 1, 0},          {1, cx, cy + 340, 0, 1, 0},
        {3, cx - 600, cy - 300, 0, 1, 0},    {4, cx + 500, cy + 300, 0, 1, 3},
        {5, cx - 500, cy + 300, 0, 1, 1},    {9, cx - 300, cy - 480, 0, 1, 1},
        {9, cx + 300, cy - 480, 0, 1, 2},    {9, 200, cy + 480, 90, 1, 5},
        {8, cx + 640, cy - 320, 0, 1, 0},    {10, float(w - 100), cy, 0, 1, 0},
        {6, cx - 700, cy + 560, 0, 1.5f, 0}, {7, cx + 700, cy + 560, 0, 1.5f, 0},
    };
    for (const auto& values : hazards) objects += line("object:", values);

    insects += line("insect:", {1, cx, cy, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0});
    const int columns = std::max(1, int(std::ceil(std::sqrt(double(enemies) * 1.5))));
    int placed = 0;
    // The grid is centred on the player, so that even a few enemies meet at once.
    const float left = std::max(float(Spacing), cx - float(columns * Spacing) / 2);
    const float bottom = std::max(float(Spacing), cy - float((enemies / columns + 2) * Spacing) / 2);
    for (int k = 0; placed < enemies; ++k) {
        float x = left + float((k % columns) * Spacing + Spacing / 2);
        float y = bottom + float((k / columns) * Spacing + Spacing / 2);
        // Clear of the player's start.
        if (std::fabs(x - cx) < 200.f && std::fabs(y - cy) < 200.f) continue;
        insects += line("insect:", {float(1 + placed % 8), x, y, float(45 * (placed % 8)), 1, 0, 0, 2, 0, 0, 0, 0, 0});
        ++placed;
    }
    char header[256];
    std::snprintf(header, sizeof header,
                  "mapsize: %d,%d\nfriction:2\nrange3:  1,3\nrange4:    1,3\nvalue5:    0\nflags:     0,0,0\n"
                  "values7:   0,0\nblockSizes:2,%d,%zu,%d\n",
                  w, h, tiles, hazards.size(), enemies + 1);
    return header + decor + floors + objects + insects;
}

}  // namespace busylevel
