/*
 * Draws three props, a coin, a bomb and a gem, into the caller's cairo context as stacks of filled
 * and outlined shapes. Apart from minimum line widths, sizes are fractions of r around the centre,
 * so a prop scales as a whole. Later shapes cover earlier ones, which makes the drawing order part
 * of the picture.
 */
#include "Props.h"

#include <cmath>

#include "Draw.h"

namespace art {

namespace {
const Rgb kWhite = hex(0xffffff);
}  // namespace

void paintCoin(cairo_t* cr, double cx, double cy, double r, double turn) {
    // Half-width as a share of r: turn 0 gives 1, turn 0.5 about 0.71, and turn 1 would give 0, so
    // the floor of 0.12 keeps a visible sliver.
    double sx = std::max(0.12, std::cos(turn * kPi / 2));
    // The coin's rim shows as it turns.
    ellipse(cr, cx + (1 - sx) * r * 0.15, cy, r * sx, r);
    setColor(cr, hex(0xb07810));
    cairo_fill(cr);
    ellipse(cr, cx, cy, r * sx, r);
    fillShaded(cr, cx, cy, r, hex(0xf5c020), true);
    stroke(cr, hex(0x8a5a00), std::max(1.5, r * 0.1));
    // Past a turn of about 0.74 the face is too narrow for the ring and star.
    if (sx > 0.4) {
        ellipse(cr, cx, cy, r * sx * 0.7, r * 0.7);
        stroke(cr, hex(0xc08a10), r * 0.08);
        // starPath takes one outer radius for both axes, so the star is flattened by scaling the
        // context. The restore puts the highlight below back in the caller's coordinates.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, sx, 1);
        starPath(cr, 0, 0, r * 0.42, r * 0.2, 5);
        setColor(cr, hex(0xfff2a0));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    ellipse(cr, cx - r * sx * 0.35, cy - r * 0.45, r * sx * 0.22, r * 0.14);
    setColor(cr, withAlpha(kWhite, 0.7));
    cairo_fill(cr);
}

void paintBomb(cairo_t* cr, double cx, double cy, double r, double sparkle) {
    // Fuse first, so the body covers its root.
    cairo_move_to(cr, cx + r * 0.45, cy - r * 0.6);
    cairo_curve_to(cr, cx + r * 0.7, cy - r * 1.0, cx + r * 0.95, cy - r * 0.9, cx + r * 0.9, cy - r * 1.05);
    stroke(cr, hex(0x6b4a22), r * 0.14);
    roundedRect(cr, cx + r * 0.22, cy - r * 0.86, r * 0.42, r * 0.32, r * 0.06);
    setColor(cr, hex(0x555a60));
    cairo_fill(cr);
    circle(cr, cx, cy + r * 0.05, r * 0.82);
    fillShaded(cr, cx, cy + r * 0.05, r * 0.82, hex(0x2a2d34), true);
    stroke(cr, hex(0x0c0c0e), r * 0.08);
    ellipse(cr, cx - r * 0.3, cy - r * 0.25, r * 0.2, r * 0.13);
    setColor(cr, withAlpha(kWhite, 0.6));
    cairo_fill(cr);
    if (sparkle > 0) {
        // At sparkle 1 the spark reaches 1.2r right of the centre and 1.35r above it, beyond the
        // nominal radius, so callers need room there.
        starPath(cr, cx + r * 0.9, cy - r * 1.05, r * 0.3 * sparkle, r * 0.1 * sparkle, 6);
        setColor(cr, hex(0xffd23a));
        cairo_fill_preserve(cr);
        stroke(cr, hex(0xff5a1a), r * 0.04);
    }
}

void paintGem(cairo_t* cr, double cx, double cy, double r) {
    Rgb base = hex(0x3aa8f5);
    Rgb dark = darker(base, 0.55);
    const double outline[][2] = {{-0.9, -0.3}, {-0.45, -0.85}, {0.45, -0.85}, {0.9, -0.3}, {0, 0.95}};
    cairo_move_to(cr, cx + outline[0][0] * r, cy + outline[0][1] * r);
    for (const auto& p : outline) cairo_line_to(cr, cx + p[0] * r, cy + p[1] * r);
    cairo_close_path(cr);
    fillLinear(cr, cx, cy - r, cx, cy + r, lighter(base, 0.35), darker(base, 0.25), true);
    stroke(cr, dark, std::max(1.5, r * 0.1));
    // Facets.
    cairo_move_to(cr, cx - 0.9 * r, cy - 0.3 * r);
    cairo_line_to(cr, cx + 0.9 * r, cy - 0.3 * r);
    cairo_move_to(cr, cx - 0.45 * r, cy - 0.85 * r);
    cairo_line_to(cr, cx - 0.25 * r, cy - 0.3 * r);
    cairo_line_to(cr, cx, cy + 0.95 * r);
    cairo_line_to(cr, cx + 0.25 * r, cy - 0.3 * r);
    cairo_line_to(cr, cx + 0.45 * r, cy - 0.85 * r);
    stroke(cr, withAlpha(dark, 0.7), std::max(1.0, r * 0.05));
    cairo_move_to(cr, cx - 0.45 * r, cy - 0.85 * r);
    cairo_line_to(cr, cx - 0.25 * r, cy - 0.3 * r);
    cairo_line_to(cr, cx - 0.9 * r, cy - 0.3 * r);
    cairo_close_path(cr);
    setColor(cr, withAlpha(kWhite, 0.55));
    cairo_fill(cr);
}

}  // namespace art
