/*
 * Draws white button pictograms with a dark outline, and the glossy caption buttons and down arrow
 * that go with them. paintGlyph picks a shape and passes its path to inked, which outlines and
 * whitens it; details such as folds, holes and wedges are painted on top afterwards. Shapes are
 * given as fractions of r around (cx, cy), with y growing downwards, so a pictogram scales with
 * its radius. saveCaptionButtons runs the whole chain, from a canvas through the button face,
 * pictogram and caption to the saved picture.
 */
#include "Icons.h"

#include <cmath>
#include <functional>

namespace art {

namespace {

const Rgb kWhite = hex(0xffffff);

// Builds the pictogram's path twice: stroked wide in the outline colour, then filled white.
void inked(cairo_t* cr, const Rgb& outline, double r, const std::function<void()>& path,
           bool filled = true, double lineWidth = 0) {
    // The callback runs once and should only add to the path: the first stroke keeps that path for
    // the fill or second stroke, which then uses it up. With r = 50 the outline stroke is 9 wide,
    // and 4.5 of it shows outside the white. An open line passes filled = false and its own
    // lineWidth.
    path();
    if (filled) {
        stroke(cr, outline, r * 0.18, true);
        setColor(cr, kWhite);
        cairo_fill(cr);
    } else {
        stroke(cr, outline, lineWidth + r * 0.18, true);
        stroke(cr, kWhite, lineWidth);
    }
}

// (x, y) is the middle of the head, not its tip. With angle 0 and size 10 the tip is at (10, 0)
// and the back corners at about (-5.7, 8.2) and (-5.7, -8.2).
void arrowHead(cairo_t* cr, double x, double y, double angle, double size) {
    cairo_move_to(cr, x + size * std::cos(angle), y + size * std::sin(angle));
    cairo_line_to(cr, x + size * std::cos(angle + rad(125)), y + size * std::sin(angle + rad(125)));
    cairo_line_to(cr, x + size * std::cos(angle - rad(125)), y + size * std::sin(angle - rad(125)));
    cairo_close_path(cr);
}

}  // namespace

void paintGlyph(cairo_t* cr, Glyph glyph, double cx, double cy, double r, const Rgb& outline) {
    // Restores the line join and colour for the caller, but cairo does not save the path with
    // them. Each case therefore has to use up its own path, or the leftovers would be drawn with
    // the next shape.
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (glyph) {
        case Glyph::Home:
            inked(cr, outline, r, [&] {
                cairo_move_to(cr, cx, cy - r * 0.8);
                cairo_line_to(cr, cx + r * 0.8, cy - r * 0.05);
                cairo_line_to(cr, cx + r * 0.55, cy - r * 0.05);
                cairo_line_to(cr, cx + r * 0.55, cy + r * 0.7);
                cairo_line_to(cr, cx + r * 0.15, cy + r * 0.7);
                cairo_line_to(cr, cx + r * 0.15, cy + r * 0.25);
                cairo_line_to(cr, cx - r * 0.15, cy + r * 0.25);
                cairo_line_to(cr, cx - r * 0.15, cy + r * 0.7);
                cairo_line_to(cr, cx - r * 0.55, cy + r * 0.7);
                cairo_line_to(cr, cx - r * 0.55, cy - r * 0.05);
                cairo_line_to(cr, cx - r * 0.8, cy - r * 0.05);
                cairo_close_path(cr);
            });
            break;
        case Glyph::Insect:
            inked(cr, outline, r, [&] {
                // Body and head share one path, so both are outlined before either is filled and
                // the white hides the outline where they overlap.
                ellipse(cr, cx, cy + r * 0.2, r * 0.5, r * 0.6);
                circle(cr, cx, cy - r * 0.45, r * 0.28);
            });
            inked(cr, outline, r, [&] {
                for (int s = -1; s <= 1; s += 2) {
                    cairo_move_to(cr, cx + s * r * 0.12, cy - r * 0.65);
                    cairo_line_to(cr, cx + s * r * 0.4, cy - r * 0.9);
                    // The inner ends are 0.3 r apart and the outer ends 0.4 r, which fans the legs
                    // out: outer heights run -0.2, 0.2, 0.6 against -0.05, 0.25, 0.55 at the body.
                    for (int i = 0; i < 3; ++i) {
                        cairo_move_to(cr, cx + s * r * 0.45, cy - r * 0.05 + i * r * 0.3);
                        cairo_line_to(cr, cx + s * r * 0.85, cy - r * 0.2 + i * r * 0.4);
                    }
                }
            }, false, r * 0.1);
            cairo_move_to(cr, cx, cy - r * 0.35);
            cairo_line_to(cr, cx, cy + r * 0.8);
            stroke(cr, outline, r * 0.08);
            break;
        case Glyph::Bag:
            inked(cr, outline, r, [&] {
                cairo_new_sub_path(cr);
                // With y pointing down, the angles from pi to 2 pi trace the upper half circle.
                // Its ends lie on the bag's top edge, and the bag is drawn next so that its
                // outline closes over them.
                cairo_arc(cr, cx, cy - r * 0.35, r * 0.3, kPi, 2 * kPi);
            }, false, r * 0.12);
            inked(cr, outline, r, [&] { roundedRect(cr, cx - r * 0.65, cy - r * 0.35, r * 1.3, r * 1.1, r * 0.15); });
            circle(cr, cx, cy + r * 0.15, r * 0.14);
            setColor(cr, outline);
            cairo_fill(cr);
            break;
        case Glyph::Map:
            inked(cr, outline, r, [&] {
                cairo_move_to(cr, cx - r * 0.8, cy - r * 0.55);
                cairo_line_to(cr, cx - r * 0.27, cy - r * 0.75);
                cairo_line_to(cr, cx + r * 0.27, cy - r * 0.55);
                cairo_line_to(cr, cx + r * 0.8, cy - r * 0.75);
                cairo_line_to(cr, cx + r * 0.8, cy + r * 0.6);
                cairo_line_to(cr, cx + r * 0.27, cy + r * 0.8);
                cairo_line_to(cr, cx - r * 0.27, cy + r * 0.6);
                cairo_line_to(cr, cx - r * 0.8, cy + r * 0.8);
                cairo_close_path(cr);
            });
            // The folds join corners of the zigzag edge above, so their end points must change
            // together with it.
            cairo_move_to(cr, cx - r * 0.27, cy - r * 0.75);
            cairo_line_to(cr, cx - r * 0.27, cy + r * 0.6);
            cairo_move_to(cr, cx + r * 0.27, cy - r * 0.55);
            cairo_line_to(cr, cx + r * 0.27, cy + r * 0.8);
            stroke(cr, outline, r * 0.07);
            starPath(cr, cx + r * 0.05, cy, r * 0.22, r * 0.1, 5);
            setColor(cr, hex(0xe8503a));
            cairo_fill(cr);
            break;
        case Glyph::Wheel:
            inked(cr, outline, r, [&] { circle(cr, cx, cy, r * 0.8); });
            for (int i = 0; i < 8; ++i) {
                // Starting at the centre makes cairo_arc add the wedge's first straight side;
                // closing the path adds the second. The wedges stop at 0.68 r, which leaves a
                // white ring out to 0.8 r. Eight is even, so no two neighbours share a colour.
                cairo_move_to(cr, cx, cy);
                cairo_arc(cr, cx, cy, r * 0.68, rad(i * 45), rad(i * 45 + 45));
                cairo_close_path(cr);
                setColor(cr, i % 2 ? hex(0xf5a623) : hex(0xe8503a));
                cairo_fill(cr);
            }
            circle(cr, cx, cy, r * 0.15);
            fillStroke(cr, kWhite, outline, r * 0.06);
            break;
        case Glyph::Trophy:
            inked(cr, outline, r, [&] {
                cairo_move_to(cr, cx - r * 0.55, cy - r * 0.75);
                cairo_line_to(cr, cx + r * 0.55, cy - r * 0.75);
                cairo_curve_to(cr, cx + r * 0.55, cy, cx + r * 0.2, cy + r * 0.15, cx + r * 0.12, cy + r * 0.3);
                cairo_line_to(cr, cx + r * 0.12, cy + r * 0.5);
                cairo_line_to(cr, cx + r * 0.45, cy + r * 0.8);
                cairo_line_to(cr, cx - r * 0.45, cy + r * 0.8);
                cairo_line_to(cr, cx - r * 0.12, cy + r * 0.5);
                cairo_line_to(cr, cx - r * 0.12, cy + r * 0.3);
                cairo_curve_to(cr, cx - r * 0.2, cy + r * 0.15, cx - r * 0.55, cy, cx - r * 0.55, cy - r * 0.75);
                cairo_close_path(cr);
            });
            for (int s = -1; s <= 1; s += 2) {
                cairo_new_sub_path(cr);
                // cairo_arc runs towards larger angles, so -90 to 90 passes through the right side
                // and 90 to 270 through the left. Each handle thus bulges away from the cup.
                cairo_arc(cr, cx + s * r * 0.58, cy - r * 0.42, r * 0.22, s > 0 ? rad(-90) : rad(90), s > 0 ? rad(90) : rad(270));
            }
            stroke(cr, outline, r * 0.1);
            break;
        case Glyph::Gear:
            inked(cr, outline, r, [&] {
                for (int i = 0; i < 16; ++i) {
                    double a = rad(i * 22.5);
                    // Radii change every two points: 0 and 1 lie on the outer radius, 2 and 3 on
                    // the inner, 4 and 5 on the outer again. Sixteen points make four teeth.
                    double rr = (i / 2) % 2 == 0 ? r * 0.85 : r * 0.62;
                    double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
                    if (i == 0)
                        cairo_move_to(cr, x, y);
                    else
                        cairo_line_to(cr, x, y);
                }
                cairo_close_path(cr);
            });
            circle(cr, cx, cy, r * 0.25);
            fillStroke(cr, outline, outline, 1);
            break;
        case Glyph::Back:
        case Glyph::Next:
        case Glyph::Play: {
            // Mirrors the arrow in x for Back. Play is symmetric about its axis and does not use
            // it. The braces round this case are required, since later labels may not jump past an
            // initialised variable.
            double s = glyph == Glyph::Back ? -1 : 1;
            inked(cr, outline, r, [&] {
                if (glyph == Glyph::Play) {
                    cairo_move_to(cr, cx - r * 0.45, cy - r * 0.7);
                    cairo_line_to(cr, cx + r * 0.7, cy);
                    cairo_line_to(cr, cx - r * 0.45, cy + r * 0.7);
                    cairo_close_path(cr);
                    // Leaves the path callback only; inked still goes on to outline and fill the
                    // triangle.
                    return;
                }
                cairo_move_to(cr, cx - s * r * 0.75, cy - r * 0.22);
                cairo_line_to(cr, cx + s * r * 0.05, cy - r * 0.22);
                cairo_line_to(cr, cx + s * r * 0.05, cy - r * 0.65);
                cairo_line_to(cr, cx + s * r * 0.8, cy);
                cairo_line_to(cr, cx + s * r * 0.05, cy + r * 0.65);
                cairo_line_to(cr, cx + s * r * 0.05, cy + r * 0.22);
                cairo_line_to(cr, cx - s * r * 0.75, cy + r * 0.22);
                cairo_close_path(cr);
            });
            break;
        }
        case Glyph::Again:
            inked(cr, outline, r, [&] {
                cairo_new_sub_path(cr);
                // Covers 290 degrees and leaves a 70 degree gap at the top. The start, at -60
                // degrees, is at about (0.28 r, -0.48 r), where the arrowhead is placed.
                cairo_arc(cr, cx, cy, r * 0.55, rad(-60), rad(230));
            }, false, r * 0.22);
            inked(cr, outline, r, [&] { arrowHead(cr, cx + r * 0.3, cy - r * 0.5, rad(-30), r * 0.42); });
            break;
        case Glyph::Lock:
            inked(cr, outline, r, [&] {
                cairo_new_sub_path(cr);
                // The shackle's ends lie on the body's top edge, cy - 0.2 r, and the body is drawn
                // afterwards to cover them.
                cairo_arc(cr, cx, cy - r * 0.2, r * 0.35, kPi, 2 * kPi);
            }, false, r * 0.16);
            inked(cr, outline, r, [&] { roundedRect(cr, cx - r * 0.6, cy - r * 0.2, r * 1.2, r * 0.95, r * 0.15); });
            circle(cr, cx, cy + r * 0.2, r * 0.12);
            setColor(cr, outline);
            cairo_fill(cr);
            break;
    }
    cairo_restore(cr);
}

void paintCaptionButton(cairo_t* cr, double w, double h, const Rgb& c, Glyph glyph, const char* caption) {
    glossyButton(cr, 0, 0, w, h, h * 0.38, c);
    double r = h * 0.3;
    paintGlyph(cr, glyph, h * 0.5, h * 0.47, r, darker(c, 0.6));
    // The pictogram spans 0.2 h to 0.8 h and the caption starts at 0.85 h, with 0.1 h left free on
    // the right. For 300 by 100 the caption gets 205 units, from 85 to 290, centred on 187.5. The
    // button must be wider than 0.95 h for any room to remain.
    double textW = w - h * 0.95;
    double size = fitTextSize(cr, caption, h * 0.36, textW);
    outlinedText(cr, caption, h * 0.85 + textW / 2, h * 0.47, size, kWhite, darker(c, 0.6), size * 0.09);
}

void saveCaptionButtons(const Output& out, std::initializer_list<CaptionButton> buttons) {
    for (const CaptionButton& b : buttons) {
        // The name selects the canvas as well as the saved picture, and the button is painted to
        // whatever size that canvas has.
        Canvas c = out.canvas(b.name);
        paintCaptionButton(c.cr(), c.width(), c.height(), hex(b.colour), b.glyph, b.caption);
        out.save(b.name, c);
    }
}

void paintDownArrow(cairo_t* cr, double w, double h, const Rgb& top, const Rgb& bottom, const Rgb& outline) {
    // Corners as fractions of the width and height. The gradient below runs from 0.06 to 0.94 of
    // the height, the shape's own top and tip, so both end colours are reached.
    const double pts[][2] = {{0.3, 0.06}, {0.7, 0.06}, {0.7, 0.48}, {0.95, 0.48},
                             {0.5, 0.94}, {0.05, 0.48}, {0.3, 0.48}};
    cairo_move_to(cr, pts[0][0] * w, pts[0][1] * h);
    for (const auto& p : pts) cairo_line_to(cr, p[0] * w, p[1] * h);
    cairo_close_path(cr);
    fillLinear(cr, 0, 0.06 * h, 0, 0.94 * h, top, bottom, true);
    stroke(cr, outline, std::max(3.0, w * 0.055));
}

}  // namespace art
