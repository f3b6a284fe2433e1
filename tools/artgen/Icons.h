#pragma once
// White pictograms for buttons, shared by the UI kit, the menus and the battle's tips.

#include <cairo.h>

#include <cstdint>
#include <initializer_list>

#include "ArtGroups.h"
#include "Draw.h"

namespace art {

enum class Glyph { Home, Insect, Bag, Map, Wheel, Trophy, Gear, Back, Again, Next, Play, Lock };

/// The pictogram in white with a dark outline, fitting a circle of radius r.
void paintGlyph(cairo_t* cr, Glyph glyph, double cx, double cy, double r, const Rgb& outline);

/// A button: a glossy rounded face of colour c with a pictogram on the left and a caption.
void paintCaptionButton(cairo_t* cr, double w, double h, const Rgb& c, Glyph glyph, const char* caption);

struct CaptionButton {
    const char* name;
    uint32_t colour;
    Glyph glyph;
    const char* caption;
};
/// Draws and saves caption buttons at their table sizes.
void saveCaptionButtons(const Output& out, std::initializer_list<CaptionButton> buttons);

/// A thick arrow pointing down, filling the canvas, with a vertical gradient.
void paintDownArrow(cairo_t* cr, double w, double h, const Rgb& top, const Rgb& bottom, const Rgb& outline);

}  // namespace art
