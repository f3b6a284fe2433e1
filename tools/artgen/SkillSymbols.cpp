/*
 * Paints the skill symbols, alone or on a round badge. The badge function lays down a white disc,
 * a coloured disc and a rim, and calls the symbol function in between, which picks one of the
 * small painters by skill. The painters work from a centre and a nominal radius, and several build
 * a single path and stroke it twice, wide and dark first, then narrow and white, to get an
 * outlined line.
 */
#include "SkillSymbols.h"

#include <cmath>

#include "Draw.h"
#include "Props.h"

namespace art {

namespace {

// The switch has no default label, so a compiler can warn when a new skill lacks a colour. The
// grey after it serves values outside the enumeration.
Rgb badgeColour(Skill s) {
    switch (s) {
        case Skill::Freezing: return hex(0x3fa9f5);
        case Skill::Slime: return hex(0x5cc63a);
        case Skill::Bomb: return hex(0xe8503a);
        case Skill::Stone: return hex(0x8d8a80);
        case Skill::Supersonic: return hex(0x9b5de5);
        case Skill::Reaction: return hex(0xf5a623);
        case Skill::MassDown: return hex(0x2ec4b6);
        case Skill::Silence: return hex(0x34508c);
        case Skill::MassUp: return hex(0xa0703a);
    }
    return hex(0x888888);
}

const Rgb kInk = hex(0x1d1d1d);
const Rgb kWhite = hex(0xffffff);

void snowflake(cairo_t* cr, double cx, double cy, double r) {
    for (int i = 0; i < 6; ++i) {
        // Minus 90 degrees points the first arm straight up, as y grows downwards in cairo.
        double a = rad(i * 60 - 90);
        double ex = cx + r * std::cos(a), ey = cy + r * std::sin(a);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, ex, ey);
        for (int side = -1; side <= 1; side += 2) {
            double bx = cx + r * 0.6 * std::cos(a), by = cy + r * 0.6 * std::sin(a);
            // Two twigs leave the arm at 0.6r, 40 degrees to either side. They are 0.32r long and
            // so end level with about 0.85r, short of the arm's tip.
            double b = a + side * rad(40);
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + r * 0.32 * std::cos(b), by + r * 0.32 * std::sin(b));
        }
    }
    // All arms and twigs are still one path here, so the dark pass lies wholly beneath the white
    // one. The widths leave a dark edge of 0.06r on either side.
    stroke(cr, hex(0x1b4f7a), r * 0.26, true);
    stroke(cr, kWhite, r * 0.14);
}

void drop(cairo_t* cr, double cx, double cy, double r, const Rgb& c) {
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + r * 0.3, cy - r * 0.4, cx + r * 0.75, cy, cx + r * 0.75, cy + r * 0.3);
    // From 0 to pi cairo's arc runs through the bottom. It starts and ends exactly where the two
    // side curves meet it, so the outline has no kink or extra line; change 0.75 and 0.3 in all
    // three calls together.
    cairo_arc(cr, cx, cy + r * 0.3, r * 0.75, 0, kPi);
    cairo_curve_to(cr, cx - r * 0.75, cy, cx - r * 0.3, cy - r * 0.4, cx, cy - r);
    cairo_close_path(cr);
    fillShaded(cr, cx, cy + r * 0.2, r, c, true);
    stroke(cr, darker(c, 0.6), r * 0.1);
    ellipse(cr, cx - r * 0.3, cy + r * 0.1, r * 0.14, r * 0.24);
    setColor(cr, withAlpha(kWhite, 0.8));
    cairo_fill(cr);
}

void rock(cairo_t* cr, double cx, double cy, double r) {
    const double pts[][2] = {{-0.9, 0.4}, {-0.6, -0.5}, {-0.1, -0.85}, {0.6, -0.6},
                             {0.95, 0.1}, {0.6, 0.7},   {-0.3, 0.8}};
    cairo_move_to(cr, cx + pts[0][0] * r, cy + pts[0][1] * r);
    for (const auto& p : pts) cairo_line_to(cr, cx + p[0] * r, cy + p[1] * r);
    cairo_close_path(cr);
    fillShaded(cr, cx, cy, r, hex(0xc9c5bb), true);
    stroke(cr, hex(0x3a3834), r * 0.1);
    // The crack is one stroke with a fork: the second move returns to the bend of the first line
    // and branches right.
    cairo_move_to(cr, cx - r * 0.2, cy - r * 0.5);
    cairo_line_to(cr, cx + r * 0.05, cy - r * 0.05);
    cairo_line_to(cr, cx - r * 0.15, cy + r * 0.4);
    cairo_move_to(cr, cx + r * 0.05, cy - r * 0.05);
    cairo_line_to(cr, cx + r * 0.5, cy + r * 0.1);
    stroke(cr, hex(0x5a5650), r * 0.07);
}

void waves(cairo_t* cr, double cx, double cy, double r) {
    circle(cr, cx - r * 0.55, cy, r * 0.2);
    setColor(cr, kWhite);
    cairo_fill(cr);
    for (int i = 1; i <= 3; ++i) {
        // Without a new sub-path cairo would draw a straight line from the end of the previous arc
        // to the start of this one.
        cairo_new_sub_path(cr);
        // Radii are 0.58r, 0.96r and 1.34r. As the source sits 0.55r left of the centre, the
        // outermost arc still ends 0.79r to its right.
        cairo_arc(cr, cx - r * 0.55, cy, r * (0.2 + i * 0.38), rad(-45), rad(45));
    }
    stroke(cr, hex(0x3a1a66), r * 0.24, true);
    stroke(cr, kWhite, r * 0.13);
}

void shield(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx, cy - r);
    // The second control point equals the end point, which leaves a sharp corner at the shoulder;
    // the last curve mirrors this on the left.
    cairo_curve_to(cr, cx + r * 0.5, cy - r * 0.75, cx + r * 0.85, cy - r * 0.8, cx + r * 0.85, cy - r * 0.8);
    cairo_curve_to(cr, cx + r * 0.9, cy + r * 0.2, cx + r * 0.5, cy + r * 0.7, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.5, cy + r * 0.7, cx - r * 0.9, cy + r * 0.2, cx - r * 0.85, cy - r * 0.8);
    cairo_curve_to(cr, cx - r * 0.85, cy - r * 0.8, cx - r * 0.5, cy - r * 0.75, cx, cy - r);
    cairo_close_path(cr);
    fillShaded(cr, cx, cy, r, hex(0xfff1c2), true);
    stroke(cr, hex(0x7a4a08), r * 0.1);
    starPath(cr, cx, cy, r * 0.45, r * 0.2, 5);
    setColor(cr, hex(0xf08a1a));
    cairo_fill(cr);
}

void feather(cairo_t* cr, double cx, double cy, double r) {
    // The feather is drawn upright around the origin and leaned to the right by the rotation, so
    // the coordinates below stay symmetrical.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rad(35));
    cairo_move_to(cr, 0, -r);
    cairo_curve_to(cr, r * 0.6, -r * 0.5, r * 0.5, r * 0.4, 0, r * 0.7);
    cairo_curve_to(cr, -r * 0.5, r * 0.4, -r * 0.6, -r * 0.5, 0, -r);
    cairo_close_path(cr);
    fillShaded(cr, 0, 0, r, hex(0xf4fffd), true);
    stroke(cr, hex(0x0d5c55), r * 0.08);
    cairo_move_to(cr, 0, -r * 0.8);
    // The shaft runs on to r while the vane stops at 0.7r, which leaves a bare quill.
    cairo_line_to(cr, 0, r);
    stroke(cr, hex(0x0d5c55), r * 0.08);
    for (int i = 0; i < 4; ++i) {
        double y = -r * 0.5 + i * r * 0.28;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, r * 0.35, y - r * 0.18);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, -r * 0.35, y - r * 0.18);
    }
    stroke(cr, withAlpha(hex(0x0d5c55), 0.6), r * 0.05);
    cairo_restore(cr);
}

void hourglass(cairo_t* cr, double cx, double cy, double r) {
    double w = r * 0.6, h = r * 0.85;
    cairo_move_to(cr, cx - w, cy - h);
    cairo_line_to(cr, cx + w, cy - h);
    // The waist is 0.15w to either side of the centre, so the two bulbs stay joined in one
    // outline.
    cairo_line_to(cr, cx + w * 0.15, cy);
    cairo_line_to(cr, cx + w, cy + h);
    cairo_line_to(cr, cx - w, cy + h);
    cairo_line_to(cr, cx - w * 0.15, cy);
    cairo_close_path(cr);
    setColor(cr, withAlpha(hex(0xdff0ff), 0.95));
    cairo_fill_preserve(cr);
    stroke(cr, hex(0x0f1d3a), r * 0.1);
    cairo_move_to(cr, cx - w * 0.6, cy + h * 0.9);
    cairo_line_to(cr, cx + w * 0.6, cy + h * 0.9);
    cairo_line_to(cr, cx, cy + h * 0.35);
    cairo_close_path(cr);
    setColor(cr, hex(0xf2c14e));
    cairo_fill(cr);
    // The end caps come last and are wider than the glass, so they cover its top and bottom edges.
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, cx - w * 1.2, cy + s * h);
        cairo_line_to(cr, cx + w * 1.2, cy + s * h);
    }
    stroke(cr, hex(0x0f1d3a), r * 0.16);
}

void weight(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx - r * 0.4, cy - r * 0.35);
    cairo_line_to(cr, cx + r * 0.4, cy - r * 0.35);
    cairo_line_to(cr, cx + r * 0.8, cy + r * 0.75);
    cairo_line_to(cr, cx - r * 0.8, cy + r * 0.75);
    cairo_close_path(cr);
    fillShaded(cr, cx, cy, r, hex(0x5a5a62), true);
    stroke(cr, kInk, r * 0.1);
    // The ring's lower edge lies at 0.3r above the centre and the body's top at 0.35r, so the
    // handle overlaps the body instead of floating.
    circle(cr, cx, cy - r * 0.55, r * 0.25);
    stroke(cr, kInk, r * 0.14);
    outlinedText(cr, "+", cx, cy + r * 0.25, r * 0.8, kWhite, kInk, r * 0.06);
}

}  // namespace

// Each symbol has its own scale, because the painters fill their nominal radius differently. A
// value outside the enumeration draws nothing.
void paintSkillSymbol(cairo_t* cr, Skill skill, double cx, double cy, double r) {
    switch (skill) {
        case Skill::Freezing: snowflake(cr, cx, cy, r * 0.85); break;
        case Skill::Slime: drop(cr, cx, cy, r * 0.8, hex(0x8be04a)); break;
        // Shifted left and down because the fuse and spark stick out at the top right: the spark's
        // centre lands 0.55r right of and 0.66r above the icon's centre.
        case Skill::Bomb: paintBomb(cr, cx - r * 0.1, cy + r * 0.1, r * 0.72, 1.0); break;
        case Skill::Stone: rock(cr, cx, cy, r * 0.8); break;
        case Skill::Supersonic: waves(cr, cx, cy, r * 0.9); break;
        case Skill::Reaction: shield(cr, cx, cy, r * 0.8); break;
        case Skill::MassDown: feather(cr, cx, cy, r * 0.85); break;
        case Skill::Silence: hourglass(cr, cx, cy, r * 0.8); break;
        case Skill::MassUp: weight(cr, cx, cy, r * 0.8); break;
    }
}

void paintSkillIcon(cairo_t* cr, Skill skill, double cx, double cy, double r) {
    Rgb c = badgeColour(skill);
    circle(cr, cx, cy, r);
    setColor(cr, hex(0xffffff));
    cairo_fill(cr);
    // Stopping at 0.9r leaves a white ring, 0.1r wide, from the disc below.
    circle(cr, cx, cy, r * 0.9);
    fillShaded(cr, cx, cy, r * 0.9, c, true);
    stroke(cr, darker(c, 0.5), r * 0.06);
    paintSkillSymbol(cr, skill, cx, cy, r * 0.72);
    circle(cr, cx, cy, r - 1);
    stroke(cr, darker(c, 0.6), 2);
}

}  // namespace art
