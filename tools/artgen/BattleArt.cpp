// The insect's overlays (shadow, marker, arrow, ice, slime), the off-screen pointer, the
// ready tip and the pictures of the battle's tutorial and result tips.
#include <cmath>

#include "ArtGroups.h"
#include "Icons.h"

namespace art {

namespace {

// Dark brown for the outlines of the ready ribbon and the titles.
const Rgb kInk = hex(0x2a1a0a);

void insectBase(const Output& out) {
    // Drawn between the shadow and the body: only a faint ring of the collision circle.
    Canvas c = out.canvas("ballAll.png");
    circle(c.cr(), 45, 45, 43);
    stroke(c.cr(), withAlpha(hex(0x000000), 0.12), 3);
    out.save("ballAll.png", c);
}

void arrow(const Output& out) {
    // Points along +x, the insect's facing.
    Canvas c = out.canvas("arrow.png");
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 4, 4);
    cairo_line_to(cr, 36, 18);
    cairo_line_to(cr, 4, 32);
    cairo_line_to(cr, 12, 18);
    cairo_close_path(cr);
    fillLinear(cr, 0, 4, 0, 32, hex(0xfff27a), hex(0xf59e1a), true);
    stroke(cr, hex(0x7a3a00), 2.5);
    out.save("arrow.png", c);
}

void marker(const Output& out) {
    // A turning golden ring under the player's insect.
    Canvas c = out.canvas("mf.png");
    cairo_t* cr = c.cr();
    double m = c.width() / 2.0;
    circle(cr, m, m, m - 6);
    stroke(cr, withAlpha(hex(0x6a4a00), 0.6), 9);
    for (int i = 0; i < 12; ++i) {
        // Each arc needs its own sub-path, or Cairo would join it to the end of the previous one
        // with a straight line. The arcs take 18 of every 30 degrees, and the dark band shows in
        // the gaps between them.
        cairo_new_sub_path(cr);
        cairo_arc(cr, m, m, m - 6, rad(i * 30), rad(i * 30 + 18));
    }
    stroke(cr, hex(0xffd23a), 5);
    for (int i = 0; i < 4; ++i) {
        // Angles 24, 114, 204 and 294 each fall in the middle of a gap, as 24 lies halfway between
        // 18 and 30.
        double a = rad(i * 90 + 24);
        cairo_save(cr);
        cairo_translate(cr, m + (m - 6) * std::cos(a), m + (m - 6) * std::sin(a));
        // A quarter turn past the radius makes local +x run along the ring, so the heads point the
        // way of growing angle, clockwise on screen.
        cairo_rotate(cr, a + kPi / 2);
        cairo_move_to(cr, -6, -4);
        cairo_line_to(cr, 6, 0);
        cairo_line_to(cr, -6, 4);
        cairo_close_path(cr);
        fillStroke(cr, hex(0xfff5c0), hex(0x6a4a00), 1.5);
        cairo_restore(cr);
    }
    out.save("mf.png", c);
}

void shadow(const Output& out) {
    Canvas c = out.canvas("yz.png");
    double m = c.width() / 2.0;
    // The glow starts at 0.62 opacity, is down to 0.31 at 40% of the radius and fades out 2 units
    // before the edge.
    glow(c.cr(), m, m, m - 2, withAlpha(hex(0x000000), 0.62));
    out.save("yz.png", c);
}

void ice(const Output& out) {
    Canvas c = out.canvas("iceFreezing.png");
    cairo_t* cr = c.cr();
    double w = c.width();
    // Width serves for both sides, so the canvas is taken to be square. The cracks below use fixed
    // coordinates and do not follow a change of its size.
    roundedRect(cr, 8, 8, w - 16, w - 16, 22);
    fillLinear(cr, 0, 8, w, w, hex(0xe8f8ff, 0.75), hex(0x7cc8f0, 0.6), true);
    stroke(cr, hex(0xffffff, 0.95), 4);
    // Facets and cracks.
    cairo_move_to(cr, 20, 40);
    cairo_line_to(cr, 55, 60);
    cairo_line_to(cr, 48, 100);
    cairo_move_to(cr, 55, 60);
    cairo_line_to(cr, 110, 42);
    cairo_move_to(cr, 96, 130);
    cairo_line_to(cr, 104, 96);
    cairo_line_to(cr, 132, 88);
    stroke(cr, hex(0xffffff, 0.8), 2.5);
    cairo_move_to(cr, 22, 30);
    cairo_line_to(cr, 40, 20);
    cairo_move_to(cr, 18, 50);
    cairo_line_to(cr, 22, 36);
    stroke(cr, hex(0xffffff, 0.95), 5);
    // The earlier stroke used up this path, so it is built again. The blue line is 2 wide over the
    // white one of 4, which leaves a unit of white on either side.
    roundedRect(cr, 8, 8, w - 16, w - 16, 22);
    stroke(cr, hex(0x3a8ac0, 0.8), 2);
    out.save("iceFreezing.png", c);
}

void slimeCoat(const Output& out) {
    Canvas c = out.canvas("ny.png");
    cairo_t* cr = c.cr();
    double m = c.width() / 2.0;
    Random rnd(42);
    cairo_new_sub_path(cr);
    for (int i = 0; i <= 24; ++i) {
        double a = i * 2 * kPi / 24;
        // Every third corner is a drip at m - 4; the others vary between m - 17 and m - 10. The
        // first modulo turns 24 into 0, so the last point falls on the first and the outline
        // closes without a jump.
        double r = (m - 14) + ((i % 24) % 3 == 0 ? 10 : rnd.range(-3, 4));
        double x = m + r * std::cos(a), y = m + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    fillRadial(cr, m, m, m, hex(0xb6f05a, 0.85), hex(0x4aa020, 0.8), true);
    stroke(cr, hex(0x2a6a10, 0.9), 3);
    for (int i = 0; i < 9; ++i) {
        // The generator goes on from the 16 draws of the outline, so changing the number of
        // wobbling corners also moves these spots.
        double a = rnd.range(0, 2 * kPi), d = rnd.range(10, m - 22);
        double x = m + d * std::cos(a), y = m + d * std::sin(a), r = rnd.range(3, 7);
        circle(cr, x, y, r);
        fillStroke(cr, hex(0xe0ffb0, 0.7), hex(0x2a6a10, 0.6), 1.5);
    }
    out.save("ny.png", c);
}

void offscreenPointer(const Output& out) {
    Canvas c = out.canvas("star1.png");
    cairo_t* cr = c.cr();
    double m = c.width() / 2.0;
    starPath(cr, m, m + 1, m - 2, m * 0.48, 5);
    fillLinear(cr, 0, 0, 0, c.height(), hex(0xff6a4a), hex(0xc0180a), true);
    stroke(cr, hex(0xffffff), 3);
    outlinedText(cr, "!", m, m + 2, m * 0.85, hex(0xffffff), hex(0x6a0a00), 1.5);
    out.save("star1.png", c);
}

void readyTip(const Output& out) {
    Canvas c = out.canvas("Ready.png");
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    // A ribbon with folded ends behind the word.
    for (int s = -1; s <= 1; s += 2) {
        // The left end has s = -1, the right one s = 1. The ends reach in to 70 while the banner
        // starts at 46, so it hides their inner 24 units; they must be painted first.
        double x0 = s < 0 ? 6 : w - 6, x1 = s < 0 ? 70 : w - 70;
        cairo_move_to(cr, x0, h * 0.32);
        cairo_line_to(cr, x1, h * 0.32);
        cairo_line_to(cr, x1, h * 0.82);
        cairo_line_to(cr, x0, h * 0.82);
        cairo_line_to(cr, x0 - s * -22, h * 0.57);
        cairo_close_path(cr);
        fillStroke(cr, hex(0xa8281a), kInk, 3);
    }
    roundedRect(cr, 46, h * 0.18, w - 92, h * 0.58, 14);
    fillLinear(cr, 0, h * 0.18, 0, h * 0.76, hex(0xff5a3a), hex(0xc82a1a), true);
    stroke(cr, kInk, 4);
    outlinedText(cr, "READY?", w / 2, h * 0.47, 70, hex(0xfff27a), kInk, 6);
    out.save("Ready.png", c);
}

void speechTip(const Output& out, const char* name, const char* line1, const char* line2) {
    Canvas c = out.canvas(name);
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    roundedRect(cr, 4, 4, w - 8, h - 26, 18);
    cairo_move_to(cr, 40, h - 24);
    cairo_line_to(cr, 30, h - 4);
    cairo_line_to(cr, 70, h - 24);
    fillStroke(cr, hex(0xfff8e0), hex(0x8a5a20), 4);
    roundedRect(cr, 6, 6, w - 12, h - 30, 16);
    fillLinear(cr, 0, 6, 0, h - 24, hex(0xfffdf4), hex(0xfbe8b8));
    // Both lines take the smaller of the two fitted sizes, so they match and neither runs wider
    // than w - 36.
    double size = std::min(fitTextSize(cr, line1, 26, w - 36), fitTextSize(cr, line2, 26, w - 36));
    outlinedText(cr, line1, w / 2, h * 0.28, size, hex(0x6a3a10), hex(0xffffff), 0);
    outlinedText(cr, line2, w / 2, h * 0.58, size, hex(0xc0401a), hex(0xffffff), 0);
    out.save(name, c);
}

}  // namespace

void paintTitle(const Output& out, const char* name, const char* text, const Rgb& top, const Rgb& bottom) {
    Canvas c = out.canvas(name);
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    double size = fitTextSize(cr, text, h * 0.62, w - 30);
    cairo_set_font_face(cr, boldFace());
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    // Centres on the advance width and on the font's ascent and descent, not on the letters' own
    // height, so titles of one size share a baseline with or without descenders.
    double x = (w - ext.x_advance) / 2, y = h / 2 + (fe.ascent - fe.descent) / 2 - size * 0.06;
    // Drop shadow, thick outline, vertical gradient face.
    cairo_move_to(cr, x + 3, y + 5);
    cairo_text_path(cr, text);
    // This stroke clears the path, so the text is laid out again for the face.
    stroke(cr, withAlpha(hex(0x000000), 0.4), size * 0.2);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text);
    // The inner half of the stroke is covered by the fill, so an outline of 0.08 times the size
    // remains.
    stroke(cr, kInk, size * 0.16, true);
    fillLinear(cr, 0, y - size * 0.8, 0, y, top, bottom);
    out.save(name, c);
}


void drawBattleArt(const Output& out) {
    insectBase(out);
    arrow(out);
    marker(out);
    shadow(out);
    ice(out);
    slimeCoat(out);
    offscreenPointer(out);
    readyTip(out);
    saveCaptionButtons(out, {{"again.png", 0x4caf3a, Glyph::Again, "Again"},
                             {"store.png", 0xf59a1a, Glyph::Bag, "Shop"},
                             {"nextLevel.png", 0x3a8ef5, Glyph::Next, "Next"}});
    speechTip(out, "toStoreTip.png", "Too tough?", "Power up in the shop!");
    speechTip(out, "gameoverTip.png", "Knocked out!", "Charge again and win!");
    paintTitle(out, "timesup.png", "Time's up!", hex(0xfff27a), hex(0xf57a1a));
}

}  // namespace art
