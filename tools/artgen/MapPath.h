#pragma once
// The path of the level map: one winding line across the 8 pages (7680 x 640, y up from the
// bottom as in the layouts). The node places of MapPanel.json sit on it (four to a page,
// clear of the paging buttons) at y = mapPathY(x): change both together.

#include <cmath>

namespace art {

constexpr int kMapPages = 8;
constexpr double kMapPageWidth = 960;
constexpr double kMapPageHeight = 640;

inline double mapPathY(double x) { return 330.0 + 120.0 * std::sin(x / 380.0) + 50.0 * std::sin(x / 137.0 + 1.0); }

}  // namespace art
