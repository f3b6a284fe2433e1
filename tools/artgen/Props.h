#pragma once
// Small props drawn in several families: coins, bombs, gems.

#include <cairo.h>

namespace art {

/// A gold coin of radius r; `turn` 0..1 squeezes it as it spins (0 = face on).
void paintCoin(cairo_t* cr, double cx, double cy, double r, double turn);

/// A round bomb with its fuse; `sparkle` scales the spark at the fuse's end (0 = none).
void paintBomb(cairo_t* cr, double cx, double cy, double r, double sparkle);

/// A cut blue gem of radius r: the game's stone.
void paintGem(cairo_t* cr, double cx, double cy, double r);

}  // namespace art
