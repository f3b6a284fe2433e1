#pragma once
// White pictograms for buttons, shared by the UI kit, the menus and the battle's tips.

#include <cairo.h>

#include "Draw.h"

namespace art {

enum class Glyph { Home, Insect, Bag, Map, Wheel, Trophy, Gear, Back, Again, Next, Play, Lock };

/// The pictogram in white with a dark outline, fitting a circle of radius r.
void paintGlyph(cairo_t* cr, Glyph glyph, double cx, double cy, double r, const Rgb& outline);

/// A button: a glossy rounded face of colour c with a pictogram on the left and a caption.
void paintCaptionButton(cairo_t* cr, double w, double h, const Rgb& c, Glyph glyph, const char* caption);

}  // namespace art
