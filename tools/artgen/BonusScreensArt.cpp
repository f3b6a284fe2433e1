// The lottery's prize wheel, its pointer and its backdrop, and the marks of the settings panel.
#include <cmath>
#include <string>

#include "ArtGroups.h"
#include "Props.h"
#include "WheelPrizes.h"

namespace art {

namespace {

const Rgb kWhite = hex(0xffffff);

// Clockwise degrees from the top to Cairo's radians (clockwise from +x, y down).
double fromTop(double degrees) {
    // 0 degrees becomes -90, straight up, and 90 becomes 0, pointing right.
    return rad(degrees - 90.0);
}

// The tests run in order: coins from 1000 up get gold, stones from 50 up violet, and the zone
// number picks for the rest. Zone 7 gives 7 % 5 = 2, the green; consecutive zone numbers never
// share a cycle colour.
Rgb sectorColour(const WheelPrize& prize) {
    // The rare prizes stand out in gold and violet; the rest alternate warm and cool.
    if (prize.amount >= 1000 && !prize.stones) return hex(0xffc21a);
    if (prize.stones && prize.amount >= 50) return hex(0x9b5de5);
    const uint32_t cycle[] = {0xe8503a, 0x3a8ef5, 0x4caf3a, 0xf57a1a, 0x2ab8b0};
    return hex(cycle[prize.zone % 5]);
}

std::string amountText(int amount) {
    // Integer division keeps whole thousands only: 2000 is shown as 2k, and 1500 would be shown as
    // 1k.
    return amount >= 1000 ? std::to_string(amount / 1000) + "k" : std::to_string(amount);
}

void sectorLabel(cairo_t* cr, double m, double r, const WheelPrize& prize) {
    double middle = fromTop(wheelZoneMiddleDegrees(prize.zone));
    cairo_save(cr);
    cairo_translate(cr, m, m);
    // fromTop() took a quarter turn off and this adds it back, so local up points outwards along
    // the sector's middle. For a middle at 90 degrees the icon lands to the right of the hub, with
    // the number nearer the centre.
    cairo_rotate(cr, middle + kPi / 2);
    // Upright when the sector is under the pointer at the top.
    double iconY = -r * 0.82, textY = -r * 0.6;
    if (prize.stones)
        paintGem(cr, 0, iconY, 20);
    else
        paintCoin(cr, 0, iconY, 20, 0);
    outlinedText(cr, amountText(prize.amount), 0, textY, 28, kWhite, hex(0x2a1606), 4);
    cairo_restore(cr);
}

void wheel(const Output& out) {
    Canvas c = out.canvas("ui/wheel.png");
    cairo_t* cr = c.cr();
    double m = c.width() / 2.0, r = m - 16;
    circle(cr, m, m, m - 2);
    fillShaded(cr, m, m, m, hex(0xc88a2a), true);
    stroke(cr, hex(0x4a2a08), 4);
    for (const WheelPrize& prize : kWheelPrizes) {
        double middle = wheelZoneMiddleDegrees(prize.zone);
        cairo_move_to(cr, m, m);
        cairo_arc(cr, m, m, r, fromTop(middle - 18), fromTop(middle + 18));
        cairo_close_path(cr);
        Rgb base = sectorColour(prize);
        fillRadial(cr, m, m, r, lighter(base, 0.4), base, true);
        stroke(cr, hex(0xfff6dc), 3);
    }
    // Labels wait for a second pass, so that no sector's fill or border is painted over a
    // neighbour's label.
    for (const WheelPrize& prize : kWheelPrizes) sectorLabel(cr, m, r, prize);
    // Bulbs on the rim at the sector borders.
    for (const WheelPrize& prize : kWheelPrizes) {
        // One bulb per prize, at the clockwise end of its sector, avoids doubles on shared
        // borders. At m - 8 with a radius of 5 it spans m - 13 to m - 3, inside the rim left
        // between m - 16 and m - 2.
        double a = fromTop(wheelZoneMiddleDegrees(prize.zone) + 18);
        double x = m + (m - 8) * std::cos(a), y = m + (m - 8) * std::sin(a);
        glow(cr, x, y, 9, hex(0xfff6a0, 0.8));
        circle(cr, x, y, 5);
        fillShaded(cr, x, y, 5, hex(0xfff27a));
    }
    circle(cr, m, m, 40);
    fillShaded(cr, m, m, 40, hex(0xffd23a), true);
    stroke(cr, hex(0x6a4a08), 4);
    starPath(cr, m, m, 25, 11, 5);
    setColor(cr, hex(0xf57a1a));
    cairo_fill(cr);
    out.save("ui/wheel.png", c);
}

void pointer(const Output& out) {
    Canvas p = out.canvas("ui/wheel_pointer.png");
    cairo_t* cr = p.cr();
    cairo_move_to(cr, 30, 86);
    cairo_line_to(cr, 6, 30);
    // With y down, this arc passes over the top from (6, 30) to (54, 30); closing the path adds
    // the right side down to the tip.
    cairo_arc(cr, 30, 30, 24, kPi, 2 * kPi);
    cairo_close_path(cr);
    fillLinear(cr, 0, 4, 0, 86, hex(0xff6a4a), hex(0xb8201a), true);
    stroke(cr, hex(0x4a0a00), 3.5);
    circle(cr, 30, 30, 10);
    fillShaded(cr, 30, 30, 10, hex(0xfff27a));
    out.save("ui/wheel_pointer.png", p);
}

void backdrop(const Output& out) {
    Canvas c = out.canvas("ui/lottery_bg.png");
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    cairo_rectangle(cr, 0, 0, w, h);
    fillRadial(cr, w / 2, h / 2, w * 0.7, hex(0x6a3ab0), hex(0x1e0e3a));
    // Soft rays from the wheel's place on the left.
    double cx = w * 0.36, cy = h * 0.48;
    // Stepping by 2 leaves gaps as wide as the rays: i = 2 covers 30 to 45 degrees, and the next
    // ray begins at 60.
    for (int i = 0; i < 24; i += 2) {
        double a0 = rad(i * 15), a1 = rad(i * 15 + 15);
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, w, a0, a1);
        cairo_close_path(cr);
        setColor(cr, hex(0xffffff, 0.05));
        cairo_fill(cr);
    }
    Random rnd(58);
    for (int i = 0; i < 70; ++i) {
        double x = rnd.range(0, w), y = rnd.range(0, h), s = rnd.range(1.5, 4);
        glow(cr, x, y, s * 2.5, hex(0xfff6c0, rnd.range(0.3, 0.8)));
    }
    out.save("ui/lottery_bg.png", c);
}

void tick(const Output& out) {
    Canvas c = out.canvas("ui/tick.png");
    cairo_t* cr = c.cr();
    double w = c.width();
    glossyDisc(cr, w / 2, w / 2, w / 2 - 2, hex(0x4caf3a));
    cairo_move_to(cr, w * 0.27, w * 0.52);
    cairo_line_to(cr, w * 0.44, w * 0.69);
    cairo_line_to(cr, w * 0.75, w * 0.34);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The wide dark stroke keeps the path for the white one, which leaves a dark edge of 0.035 w
    // on both sides.
    stroke(cr, hex(0x1e4a10), w * 0.17, true);
    stroke(cr, kWhite, w * 0.1);
    out.save("ui/tick.png", c);
}

// An open hand, palm towards the viewer (the right hand's thumb on the right); the left hand
// is the right one mirrored.
void hand(const Output& out, const char* name, bool left) {
    Canvas c = out.canvas(name);
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    if (!left) {
        // The shapes below have the thumb on the left. Moving by w and then flipping maps x to w -
        // x, so the thumb goes from 0.2 w to 0.8 w; in the other order everything would land
        // outside the canvas.
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    Rgb skin = hex(0xf5c89a), line = hex(0x8a4a1e);
    const double fingers[][4] = {{0.30, 0.36, 0.085, 0.26}, {0.45, 0.30, 0.09, 0.30},
                                 {0.60, 0.33, 0.085, 0.28}, {0.73, 0.42, 0.075, 0.22}};
    for (const auto& f : fingers) {
        // The extra 0.2 h runs each finger down behind the palm, which is painted last and hides
        // the roots. The first finger spans 0.23 h to 0.69 h, and the palm starts at 0.45 h.
        roundedRect(cr, w * (f[0] - f[2] / 2), h * (f[1] - f[3] / 2), w * f[2], h * f[3] + h * 0.2, w * f[2] / 2);
        fillStroke(cr, skin, line, 3);
    }
    ellipse(cr, w * 0.2, h * 0.62, w * 0.08, h * 0.16);
    fillStroke(cr, skin, line, 3);
    roundedRect(cr, w * 0.2, h * 0.45, w * 0.6, h * 0.45, w * 0.18);
    fillStroke(cr, skin, line, 3);
    out.save(name, c);
}

}  // namespace

void drawBonusScreensArt(const Output& out) {
    wheel(out);
    pointer(out);
    backdrop(out);
    tick(out);
    hand(out, "ui/hand_right.png", false);
    hand(out, "ui/hand_left.png", true);
}

}  // namespace art
