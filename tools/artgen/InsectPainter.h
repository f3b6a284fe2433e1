#pragma once
// Draws the eight insect kinds seen from above, head up (toward -y), centred on the origin
// of the current transform. One unit is one pixel of a body frame: the body fits a circle
// of radius about 88.

#include <cairo.h>

namespace art {

enum class InsectStyle { Normal, Stone };

constexpr int kInsectKinds = 8;

/// `look` 1 or 2 (2 is the grander look); `phase` in radians drives the walking legs.
void paintInsect(cairo_t* cr, int kind, int look, double phase, InsectStyle style);

/// The pair of eyes of `kind`, centred on the origin; `closed` 0 (open) to 1 (shut).
void paintEyes(cairo_t* cr, int kind, double closed, InsectStyle style = InsectStyle::Normal);

/// How far ahead of the body centre the eyes sit, in frame pixels (twice the insect's).
double eyeAhead(int kind);

}  // namespace art
