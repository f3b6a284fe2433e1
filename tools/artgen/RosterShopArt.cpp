// The roster's and the shop's own pictures: their background, card faces, the marker of
// the insect chosen for battle, the marker behind the selected skill and the stat bars' colours.
#include <cmath>

#include "ArtGroups.h"

namespace art {

namespace {

// A quiet garden behind the cards: darker than the home screen so that the cards stand
// out, with leaves at the edges. Its left and right edges match their mirror images, so
// mirrored copies widen it on wide screens.
void menuBackground(const Output& out) {
    Canvas c = out.canvas("ui/menu_bg.png");
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    gardenFloor(cr, w, h, 53);
    cairo_rectangle(cr, 0, 0, w, h);
    fillLinear(cr, 0, 0, 0, h, hex(0x1a3a10, 0.15), hex(0x0a2006, 0.45));
    Random rnd(29);
    for (int i = 0; i < 14; ++i) {
        bool left = i % 2 == 0;
        double y = rnd.range(60, h - 60);
        double x = left ? rnd.range(-30, 20) : rnd.range(w - 20, w + 30);
        double angle = left ? rnd.range(-0.6, 0.6) : kPi + rnd.range(-0.6, 0.6);
        leaf(cr, x, y, rnd.range(110, 170), rnd.range(26, 40), angle,
             withAlpha(mix(hex(0x5aa83a), hex(0x2e7a22), rnd.next()), 0.8));
    }
    out.save("ui/menu_bg.png", c);
}

// A red pennant on a pole with a white star: this insect goes into the next battle.
void outFlag(const Output& out) {
    Canvas c = out.canvas("ui/out_flag.png");
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 14, 6);
    cairo_line_to(cr, 14, 60);
    stroke(cr, hex(0x3a2410), 6, true);
    stroke(cr, hex(0xc89a5a), 3);
    circle(cr, 14, 6, 4);
    fillStroke(cr, hex(0xffd23a), hex(0x6a4a00), 1.5);
    cairo_move_to(cr, 17, 10);
    cairo_curve_to(cr, 32, 6, 44, 16, 60, 12);
    cairo_line_to(cr, 50, 25);
    cairo_line_to(cr, 60, 38);
    cairo_curve_to(cr, 44, 42, 32, 32, 17, 38);
    cairo_close_path(cr);
    fillLinear(cr, 17, 10, 17, 40, hex(0xff5a44), hex(0xb01a10), true);
    stroke(cr, hex(0x5a0a04), 2.5);
    starPath(cr, 32, 24, 8, 3.5, 5, -90);
    fillStroke(cr, hex(0xffffff), hex(0x8a1a10), 1.2);
    out.save("ui/out_flag.png", c);
}

// A golden ring of light behind the selected skill icon.
void skillMarker(const Output& out) {
    Canvas c = out.canvas("ui/skill_marker.png");
    cairo_t* cr = c.cr();
    const double m = c.width() / 2.0;
    glow(cr, m, m, m, hex(0xffe27a, 0.85));
    circle(cr, m, m, m - 12);
    stroke(cr, hex(0xffc21a), 6, true);
    stroke(cr, hex(0xfff2b0), 2);
    out.save("ui/skill_marker.png", c);
}

// Card faces drawn at their own size: the cards are shown scaled, where a sliced panel
// would show its seams.
void cards(const Output& out) {
    for (const char* name : {"ui/card_bg.png", "ui/shop_card.png"}) {
        Canvas c = out.canvas(name);
        paintPanel(c.cr(), c.width(), c.height());
        out.save(name, c);
    }
    Canvas buy = out.canvas("ui/buy_button.png");
    glossyButton(buy.cr(), 0, 0, buy.width(), buy.height(), 26, hex(0x4caf3a));
    out.save("ui/buy_button.png", buy);
    Canvas strip = out.canvas("ui/skill_strip.png");
    paintDarkPanel(strip.cr(), strip.width(), strip.height());
    out.save("ui/skill_strip.png", strip);
}

void statBars(const Output& out) {
    Canvas mass = out.canvas("ui/bar_mass.png");
    paintBarFill(mass.cr(), hex(0xffb45a), hex(0xc0440a));
    out.save("ui/bar_mass.png", mass);
    Canvas speed = out.canvas("ui/bar_speed.png");
    paintBarFill(speed.cr(), hex(0x8ad0ff), hex(0x1a5ac8));
    out.save("ui/bar_speed.png", speed);
}

}  // namespace

void drawRosterShopArt(const Output& out) {
    menuBackground(out);
    outFlag(out);
    skillMarker(out);
    statBars(out);
    cards(out);
}

}  // namespace art
