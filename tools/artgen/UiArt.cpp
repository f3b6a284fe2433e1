// The UI kit: panels, buttons, bars, icon buttons, titles, backgrounds and the level map's art.
#include <cmath>
#include <string>

#include "ArtGroups.h"
#include "Icons.h"
#include "InsectPainter.h"

namespace art {

namespace {

const Rgb kWhite = hex(0xffffff);
const Rgb kInk = hex(0x2a1a0a);

void panels(const Output& out) {
    // The name selects the canvas here and the file in save, so both calls must use the same
    // string. The panel takes its measurements from the canvas.
    Canvas light = out.canvas("ui/panel.png");
    paintPanel(light.cr(), light.width(), light.height());
    out.save("ui/panel.png", light);
    Canvas dark = out.canvas("ui/panel_dark.png");
    paintDarkPanel(dark.cr(), dark.width(), dark.height());
    out.save("ui/panel_dark.png", dark);
    // The pre-game item card is shown scaled, where a sliced panel would show its seams.
    Canvas card = out.canvas("ui/item_card.png");
    paintDarkPanel(card.cr(), card.width(), card.height());
    out.save("ui/item_card.png", card);
}

void buttons(const Output& out) {
    const std::pair<const char*, uint32_t> faces[] = {{"ui/button_green.png", 0x4caf3a},
                                                      {"ui/button_orange.png", 0xf59a1a},
                                                      {"ui/button_blue.png", 0x3a8ef5},
                                                      {"ui/button_red.png", 0xe0402a}};
    // The four faces differ only in colour, so a further button needs just another row in the
    // table above.
    for (const auto& f : faces) {
        Canvas c = out.canvas(f.first);
        glossyButton(c.cr(), 0, 0, c.width(), c.height(), 30, hex(f.second));
        out.save(f.first, c);
    }
    Canvas round = out.canvas("ui/button_round.png");
    // Positions are fixed pixels here, not derived from the canvas: the disc spans 2 to 94 both
    // ways, so a change of the image's size has to be carried into these numbers.
    glossyDisc(round.cr(), 48, 48, 46, hex(0xf59a1a));
    out.save("ui/button_round.png", round);

    Canvas close = out.canvas("ui/close.png");
    cairo_t* cr = close.cr();
    glossyDisc(cr, 32, 32, 30, hex(0xe0402a));
    cairo_move_to(cr, 21, 21);
    cairo_line_to(cr, 43, 43);
    cairo_move_to(cr, 43, 21);
    cairo_line_to(cr, 21, 43);
    // Both strokes of the cross share one path. Passing true keeps it for the white pass, which
    // leaves a dark edge of 2.25 pixels on either side.
    stroke(cr, hex(0x6a0a00), 11, true);
    stroke(cr, kWhite, 6.5);
    out.save("ui/close.png", close);
}

}  // namespace

// Three nested rounded rectangles make the frame: a dark rim of 5 pixels, a lighter band of 4 and
// the cream face from 11 pixels inwards. The corner radius shrinks with the inset, so the bands
// keep a nearly even width round the corners. Width and height must exceed 22 for a face to
// remain.
void paintPanel(cairo_t* cr, double w, double h) {
    roundedRect(cr, 2, 2, w - 4, h - 4, 26);
    setColor(cr, hex(0x7a4a1e));
    cairo_fill(cr);
    roundedRect(cr, 7, 7, w - 14, h - 14, 21);
    setColor(cr, hex(0xc08a4a));
    cairo_fill(cr);
    roundedRect(cr, 11, 11, w - 22, h - 22, 18);
    fillLinear(cr, 0, 11, 0, h - 11, hex(0xfff6dc), hex(0xf4e2b4));
}

// The line is centred on a path inset by 3 pixels and is 3 wide, so it starts 1.5 pixels from the
// edge and is not clipped. The fill is translucent and shows what lies behind the panel.
void paintDarkPanel(cairo_t* cr, double w, double h) {
    roundedRect(cr, 3, 3, w - 6, h - 6, 24);
    setColor(cr, hex(0x14202a, 0.82));
    cairo_fill_preserve(cr);
    stroke(cr, hex(0xd8f0ff, 0.85), 3);
}

// Covers the whole w by h area, so call it before anything else is drawn on the canvas. The seed
// selects the scatter of patches and grass, which is how the backgrounds get different lawns. All
// values come from one sequence, so changing a count or adding a draw also moves what follows.
void gardenFloor(cairo_t* cr, double w, double h, uint32_t seed) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillRadial(cr, w / 2, h / 2, w * 0.7, hex(0x8cc860), hex(0x4a8a34));
    Random rnd(seed);
    for (int i = 0; i < 40; ++i) glow(cr, rnd.range(0, w), rnd.range(0, h), rnd.range(30, 80), hex(0x6aaa44, 0.5));
    for (int i = 0; i < 900; ++i) {
        double x = rnd.range(0, w), y = rnd.range(0, h), a = rnd.range(-0.5, 0.5), l = rnd.range(6, 12);
        cairo_move_to(cr, x, y);
        // The angle is measured from straight up: at 0 the blade is upright, and at 0.5 with
        // length 10 its tip lies about 4.8 right and 8.8 up.
        cairo_line_to(cr, x + l * std::sin(a), y - l * std::cos(a));
        stroke(cr, rnd.next() < 0.5 ? hex(0x3e7a2a, 0.8) : hex(0xaae07a, 0.8), 2);
    }
}

// The leaf is built along the x axis and then moved and turned, so (x, y) is its stem end and
// angle, in radians, is the way its tip points. The curves reach only three quarters of their
// control offset: wid 40 gives a leaf 60 pixels across at its widest.
void leaf(cairo_t* cr, double x, double y, double len, double wid, double angle, const Rgb& c) {
    cairo_save(cr);
    // Moving before turning makes the leaf swing about its stem; the other way round, the stem's
    // own position would be rotated.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -wid, len * 0.7, -wid, len, 0);
    cairo_curve_to(cr, len * 0.7, wid, len * 0.3, wid, 0, 0);
    cairo_close_path(cr);
    fillShaded(cr, len / 2, 0, len / 2, c, true);
    stroke(cr, darker(c, 0.5), 3);
    cairo_move_to(cr, 0, 0);
    // The midrib ends at 95 percent of the length so that it does not poke through the tip.
    cairo_line_to(cr, len * 0.95, 0);
    stroke(cr, darker(c, 0.35), 2);
    cairo_restore(cr);
}

// Works in fixed pixels, 3 to 197 across and 3 to 21 down, so the canvas must be at least that
// large. The roster's stat bars use it as well, and a change here alters them too.
void paintBarFill(cairo_t* cr, const Rgb& light, const Rgb& dark) {
    roundedRect(cr, 3, 3, 194, 18, 9);
    fillLinear(cr, 0, 3, 0, 21, light, dark);
    roundedRect(cr, 8, 5, 184, 6, 3);
    setColor(cr, hex(0xffffff, 0.45));
    cairo_fill(cr);
}

namespace {

void bars(const Output& out) {
    Canvas bg = out.canvas("ui/bar_bg.png");
    // Together with its 2 pixel line this trough has its inner edge at 2, one pixel outside the
    // start of the fill drawn by paintBarFill. Keep the two sets of numbers in step.
    roundedRect(bg.cr(), 1, 1, 198, 22, 11);
    setColor(bg.cr(), hex(0x2a1e14, 0.85));
    cairo_fill_preserve(bg.cr());
    stroke(bg.cr(), hex(0x120a04), 2);
    out.save("ui/bar_bg.png", bg);

    Canvas fill = out.canvas("ui/bar_fill.png");
    paintBarFill(fill.cr(), hex(0xb6f05a), hex(0x3a9a1a));
    out.save("ui/bar_fill.png", fill);
}

void iconButtons(const Output& out) {
    const std::pair<const char*, Glyph> icons[] = {
        {"ui/icon_home.png", Glyph::Home},     {"ui/icon_role.png", Glyph::Insect},
        {"ui/icon_shop.png", Glyph::Bag},      {"ui/icon_map.png", Glyph::Map},
        {"ui/icon_lottery.png", Glyph::Wheel}, {"ui/icon_achieve.png", Glyph::Trophy},
        {"ui/icon_setting.png", Glyph::Gear},  {"ui/icon_back.png", Glyph::Back},
        {"ui/icon_again.png", Glyph::Again},   {"ui/icon_next.png", Glyph::Next},
    };
    int i = 0;
    // Matched to the icons by position: the first colour belongs to the home icon, the last to the
    // next icon. Both lists hold ten entries, and an icon added without a colour would make the
    // index run past the end.
    const uint32_t colours[] = {0x3a8ef5, 0x4caf3a, 0xf59a1a, 0x2ec4b6, 0x9b5de5,
                                0xe0a020, 0x7a8aa0, 0xe0402a, 0x4caf3a, 0x3a8ef5};
    for (const auto& icon : icons) {
        Canvas c = out.canvas(icon.first);
        Rgb col = hex(colours[i++]);
        glossyDisc(c.cr(), 36, 36, 34, col);
        // The glyph takes a darkened form of its own disc's colour, so changing a colour in the
        // list recolours both.
        paintGlyph(c.cr(), icon.second, 36, 37, 20, darker(col, 0.6));
        out.save(icon.first, c);
    }
}

void slotAndAttack(const Output& out) {
    Canvas slot = out.canvas("ui/skill_slot.png");
    cairo_t* cr = slot.cr();
    circle(cr, 48, 48, 45);
    setColor(cr, hex(0x14202a, 0.6));
    cairo_fill_preserve(cr);
    stroke(cr, hex(0xffffff, 0.9), 4);
    circle(cr, 48, 48, 36);
    const double dash[] = {6, 6};
    cairo_set_dash(cr, dash, 2, 0);
    stroke(cr, hex(0xffffff, 0.5), 2.5);
    // The dash pattern is part of the context and would break up later lines, so it is cleared
    // once the ring is drawn.
    cairo_set_dash(cr, nullptr, 0, 0);
    out.save("ui/skill_slot.png", slot);

    Canvas attack = out.canvas("ui/attack.png");
    // From here cr refers to the second canvas; the slot has already been saved.
    cr = attack.cr();
    // The glow goes down first and reaches 14 pixels beyond the disc, which leaves a halo around
    // it.
    glow(cr, 70, 70, 70, hex(0xffd23a, 0.6));
    glossyDisc(cr, 70, 70, 56, hex(0xe0402a));
    paintGlyph(cr, Glyph::Play, 74, 71, 30, hex(0x6a0a00));
    out.save("ui/attack.png", attack);
}

void homeBackground(const Output& out) {
    Canvas c = out.canvas("ui/home_bg.png");
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    gardenFloor(cr, w, h, 77);
    // A sandy arena ring in the middle with two insects facing off.
    ellipse(cr, w / 2, h / 2 + 40, 330, 190);
    setColor(cr, hex(0x6a4a24));
    cairo_fill(cr);
    // Smaller than the brown ellipse by 12 pixels across and 10 down, so the brown remains visible
    // as the arena's rim.
    ellipse(cr, w / 2, h / 2 + 40, 318, 180);
    fillRadial(cr, w / 2, h / 2 + 40, 320, hex(0xf2dca4), hex(0xd8b878));
    ellipse(cr, w / 2, h / 2 + 40, 250, 130);
    const double dash[] = {14, 10};
    cairo_set_dash(cr, dash, 2, 0);
    stroke(cr, hex(0xffffff, 0.5), 4);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Angles are in degrees. An insect is painted facing up, so 90 turns the left one to the right
    // and -90 turns the right one to the left, towards each other.
    const struct {
        int kind;
        double x, y, angle;
    } fighters[] = {{4, w / 2 - 150, h / 2 + 60, 90}, {2, w / 2 + 150, h / 2 + 30, -90}};
    for (const auto& f : fighters) {
        cairo_save(cr);
        cairo_translate(cr, f.x, f.y);
        // The shadow is drawn before the rotation, so it falls 6 pixels down the screen whichever
        // way the insect faces.
        glow(cr, 0, 6, 70, hex(0x000000, 0.35));
        cairo_rotate(cr, rad(f.angle));
        cairo_scale(cr, 0.75, 0.75);
        paintInsect(cr, f.kind, 1, kPi / 3, InsectStyle::Normal);
        // Still in the insect's own turned and scaled space, so minus y means forwards, and the
        // eyes land on the head for both fighters.
        cairo_translate(cr, 0, -eyeAhead(f.kind));
        paintEyes(cr, f.kind, 0);
        cairo_restore(cr);
    }
    out.save("ui/home_bg.png", c);
}

void logo(const Output& out) {
    Canvas c = out.canvas("ui/logo.png");
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    roundedRect(cr, 20, 30, w - 40, h - 60, 40);
    fillLinear(cr, 0, 30, 0, h - 30, hex(0x7a4a1e), hex(0x4a2a10), true);
    stroke(cr, hex(0x2a1606), 5);
    roundedRect(cr, 30, 40, w - 60, h - 80, 32);
    stroke(cr, hex(0xffd23a), 3);
    cairo_set_font_face(cr, boldFace());
    const char* text = "Insect Arena";
    double size = fitTextSize(cr, text, 74, w - 110);
    // Extents depend on the face and size currently set, so both must be in place before the text
    // is measured.
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    // Centres by the advance width, then puts the baseline half the text's height below the
    // middle, raised by 4. With w 600 and an advance of 500, x is 50; with h 200 and a height of
    // 60, y is 126.
    double x = (w - ext.x_advance) / 2, y = h / 2 + ext.height / 2 - 4;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text);
    // The outline is drawn before the gradient fill, which covers its inner half and leaves 6
    // pixels showing around the letters.
    stroke(cr, hex(0x2a1606), 12, true);
    fillLinear(cr, 0, y - ext.height, 0, y, hex(0xfff27a), hex(0xf59a1a));
    // Little ladybird sitting on the frame.
    cairo_save(cr);
    cairo_translate(cr, w - 48, 38);
    cairo_rotate(cr, rad(30));
    cairo_scale(cr, 0.3, 0.3);
    paintInsect(cr, 2, 1, 0, InsectStyle::Normal);
    cairo_restore(cr);
    out.save("ui/logo.png", c);
}

void corners(const Output& out) {
    {
        Canvas c = out.canvas("ui/corner_left.png");
        cairo_t* cr = c.cr();
        // The leaves grow from the lower left, and negative angles point them up. This one starts
        // at (0, 200) and its tip lands near (164, 85).
        leaf(cr, 0, 200, 200, 40, rad(-35), hex(0x5aa83a));
        leaf(cr, 0, 190, 160, 34, rad(-70), hex(0x7ac04a));
        leaf(cr, 10, 200, 220, 34, rad(-12), hex(0x4a9030));
        // Mushroom seen from the side.
        roundedRect(cr, 120, 120, 34, 80, 12);
        fillLinear(cr, 120, 0, 154, 0, hex(0xfff8e8), hex(0xd8c8a8), true);
        stroke(cr, kInk, 3);
        // The cap is centred on x 137 like the stalk, and hides the stalk's top 12 pixels because
        // it is drawn later.
        cairo_move_to(cr, 76, 132);
        cairo_curve_to(cr, 80, 60, 194, 60, 198, 132);
        cairo_close_path(cr);
        fillShaded(cr, 137, 100, 60, hex(0xd8302a), true);
        stroke(cr, kInk, 3);
        // Only the first element names its type; the list takes its element type from there, so
        // the others can be bare braces.
        for (const auto& p : {std::pair{112.0, 104.0}, {146.0, 90.0}, {172.0, 112.0}}) {
            circle(cr, p.first, p.second, 8);
            setColor(cr, hex(0xfff8e8));
            cairo_fill(cr);
        }
        out.save("ui/corner_left.png", c);
    }
    {
        Canvas c = out.canvas("ui/corner_right.png");
        cairo_t* cr = c.cr();
        Random rnd(5);
        for (int i = 0; i < 26; ++i) {
            // Blades stand on y 200 with a base 12 pixels wide around x, which lies between 40 and
            // 240. They are 60 to 150 tall, and b moves the tip sideways.
            double x = 240 - rnd.range(0, 200), l = rnd.range(60, 150), b = rnd.range(-30, 20);
            cairo_move_to(cr, x - 6, 200);
            cairo_curve_to(cr, x, 200 - l * 0.5, x + b * 0.5, 200 - l * 0.8, x + b, 200 - l);
            // Returns down the other side with a slightly different bend, so the blade tapers to a
            // point at the tip.
            cairo_curve_to(cr, x + b * 0.4, 200 - l * 0.7, x + 6, 200 - l * 0.4, x + 6, 200);
            cairo_close_path(cr);
            fillStroke(cr, mix(hex(0x5aa83a), hex(0x8ad05a), rnd.next()), hex(0x2a5a1a), 2);
        }
        cairo_move_to(cr, 150, 200);
        cairo_curve_to(cr, 150, 140, 140, 100, 130, 70);
        stroke(cr, hex(0x2a5a1a), 7, true);
        stroke(cr, hex(0x5aa83a), 4);
        for (int i = 0; i < 5; ++i) {
            double a = rad(i * 72);
            // Petal centres lie 20 pixels from the flower's centre and about 23.5 apart. With a
            // radius of 16 they overlap, leaving no gaps.
            circle(cr, 130 + 20 * std::cos(a), 62 + 20 * std::sin(a), 16);
            fillShaded(cr, 130 + 20 * std::cos(a), 62 + 20 * std::sin(a), 16, hex(0xfff27a), true);
            stroke(cr, hex(0xa87a00), 2.5);
        }
        // The petals stop 4 pixels short of the centre, so this disc must come last to cover the
        // hole and the end of the stem.
        circle(cr, 130, 62, 12);
        fillShaded(cr, 130, 62, 12, hex(0xf57a1a), true);
        stroke(cr, hex(0x7a3a00), 2.5);
        out.save("ui/corner_right.png", c);
    }
}

void bottomBar(const Output& out) {
    Canvas c = out.canvas("ui/bottom_bar.png");
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    roundedRect(cr, 2, 10, w - 4, h - 12, 30);
    setColor(cr, hex(0x4a2a10));
    cairo_fill(cr);
    roundedRect(cr, 8, 16, w - 16, h - 24, 24);
    fillLinear(cr, 0, 16, 0, h - 8, hex(0xc88a4a), hex(0x8a5424));
    // Three wavy lines of wood grain, starting at heights 38, 56 and 74. The control points go 4
    // above and 4 below, which gives a gentle S.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 30, 38 + i * 18);
        cairo_curve_to(cr, w * 0.3, 34 + i * 18, w * 0.6, 42 + i * 18, w - 30, 38 + i * 18);
        stroke(cr, hex(0x6a3a14, 0.5), 2);
    }
    roundedRect(cr, 12, 18, w - 24, 12, 6);
    setColor(cr, hex(0xffffff, 0.25));
    cairo_fill(cr);
    out.save("ui/bottom_bar.png", c);
}

void light(const Output& out) {
    Canvas c = out.canvas("ui/light.png");
    cairo_t* cr = c.cr();
    double m = c.width() / 2.0;
    for (int i = 0; i < 16; ++i) {
        cairo_move_to(cr, m, m);
        // Each ray fills 11 of its 22.5 degrees. The arc joins itself to the centre with a line
        // because the move above has set a current point.
        cairo_arc(cr, m, m, m, rad(i * 22.5), rad(i * 22.5 + 11));
        cairo_close_path(cr);
    }
    // The rays form one path filled once with this gradient, so they fade evenly from nearly
    // opaque at the centre to nothing at the edge.
    cairo_pattern_t* pat = cairo_pattern_create_radial(m, m, 0, m, m, m);
    cairo_pattern_add_color_stop_rgba(pat, 0, 1, 0.95, 0.6, 0.95);
    cairo_pattern_add_color_stop_rgba(pat, 1, 1, 0.8, 0.2, 0);
    cairo_set_source(cr, pat);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this releases only the one made at
    // creation.
    cairo_pattern_destroy(pat);
    glow(cr, m, m, m * 0.5, hex(0xfff6c0, 0.9));
    out.save("ui/light.png", c);
}

void stars(const Output& out) {
    Canvas on = out.canvas("ui/star_on.png");
    starPath(on.cr(), 40, 42, 37, 16, 5);
    fillLinear(on.cr(), 0, 4, 0, 78, hex(0xfff27a), hex(0xf5a01a), true);
    stroke(on.cr(), hex(0x8a4a00), 4);
    starPath(on.cr(), 36, 34, 14, 6, 5);
    setColor(on.cr(), hex(0xffffff, 0.5));
    cairo_fill(on.cr());
    out.save("ui/star_on.png", on);

    Canvas off = out.canvas("ui/star_off.png");
    // Two pixels smaller than the lit star but on the same centre, so swapping the images does not
    // shift it.
    starPath(off.cr(), 40, 42, 35, 15, 5);
    setColor(off.cr(), hex(0x3a3a3a, 0.45));
    cairo_fill_preserve(off.cr());
    stroke(off.cr(), hex(0xb0b0b0), 4);
    out.save("ui/star_off.png", off);
}

void fruit(const Output& out) {
    Canvas c = out.canvas("ui/fruit.png");
    cairo_t* cr = c.cr();
    const double berries[][2] = {{24, 38}, {40, 38}, {32, 26}, {32, 46}};
    // Later berries overlap earlier ones, so the lowest, listed last, sits in front.
    for (const auto& b : berries) {
        circle(cr, b[0], b[1], 12);
        fillShaded(cr, b[0], b[1], 12, hex(0xd8203a), true);
        stroke(cr, hex(0x5a0012), 2);
    }
    leaf(cr, 32, 16, 22, 7, rad(-40), hex(0x4aa83a));
    out.save("ui/fruit.png", c);
}

void tapPress(const Output& out) {
    Canvas c = out.canvas("ui/tap_press.png");
    cairo_t* cr = c.cr();
    glow(cr, 110, 110, 110, hex(0xff6a4a, 0.5));
    // The disc stops 20 pixels inside the glow's radius, which leaves a soft red halo.
    glossyDisc(cr, 110, 110, 90, hex(0xe0302a));
    outlinedText(cr, "TAP!", 110, 112, 56, kWhite, hex(0x5a0a00), 5);
    out.save("ui/tap_press.png", c);
}

void arrowDown(const Output& out) {
    Canvas c = out.canvas("ui/arrow_down.png");
    cairo_t* cr = c.cr();
    paintDownArrow(cr, c.width(), c.height(), hex(0xfff27a), hex(0xf5a01a), hex(0x7a3a00));
    out.save("ui/arrow_down.png", c);
}

void mapArt(const Output& out) {
    Canvas c = out.canvas("ui/map_bg.png");
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    gardenFloor(cr, w, h, 91);
    // A winding dirt path from left to right, meeting its copy on the next page.
    cairo_move_to(cr, 0, h * 0.55);
    // The path leaves the left edge and reaches the right one at 0.55h. Change both heights
    // together, or the road breaks where two pages meet.
    cairo_curve_to(cr, w * 0.25, h * 0.2, w * 0.45, h * 0.85, w * 0.7, h * 0.5);
    cairo_curve_to(cr, w * 0.82, h * 0.35, w * 0.92, h * 0.5, w, h * 0.55);
    // One path, three passes: the 54 wide sand over the 64 wide soil leaves a 5 pixel border on
    // both sides, and the dashed line runs down the middle.
    stroke(cr, hex(0x8a6a3a), 64, true);
    stroke(cr, hex(0xd8b878), 54, true);
    const double dash[] = {4, 16};
    cairo_set_dash(cr, dash, 2, 0);
    stroke(cr, hex(0xf6e2b0), 6);
    cairo_set_dash(cr, nullptr, 0, 0);
    Random rnd(13);
    for (int i = 0; i < 10; ++i) {
        // Flowers go into a band near the top or the bottom, away from the middle of the page. The
        // margin of 40 exceeds their reach of 16 pixels, so none is cut at the sides.
        double x = rnd.range(40, w - 40), y = rnd.next() < 0.5 ? rnd.range(30, 120) : rnd.range(h - 120, h - 30);
        for (int p = 0; p < 5; ++p) {
            double a = rad(p * 72);
            circle(cr, x + 9 * std::cos(a), y + 9 * std::sin(a), 7);
            setColor(cr, i % 2 ? hex(0xffffff) : hex(0xf57aa8));
            cairo_fill(cr);
        }
        circle(cr, x, y, 5);
        setColor(cr, hex(0xffd23a));
        cairo_fill(cr);
    }
    out.save("ui/map_bg.png", c);

    const std::pair<const char*, uint32_t> nodes[] = {{"ui/map_node.png", 0x4caf3a},
                                                      {"ui/map_node_special.png", 0x9b5de5}};
    for (const auto& n : nodes) {
        Canvas node = out.canvas(n.first);
        cr = node.cr();
        // The shadow sits 6 pixels lower and is 2 larger than the disc, so it shows mostly below:
        // its edge reaches 96, the disc's 88.
        circle(cr, 48, 52, 44);
        setColor(cr, hex(0x000000, 0.3));
        cairo_fill(cr);
        glossyDisc(cr, 48, 46, 42, hex(n.second));
        // The special node is recognised by its colour, so a new purple in the table must be
        // repeated here or the gold border disappears.
        if (n.second == 0x9b5de5) {
            starPath(cr, 48, 46, 40, 30, 10);
            stroke(cr, hex(0xffd23a), 3);
        }
        out.save(n.first, node);
    }
}

}  // namespace

// The helpers in this file open and save canvases of their own, so none of them relies on another
// having run first.
void drawUiArt(const Output& out) {
    panels(out);
    buttons(out);
    bars(out);
    iconButtons(out);
    slotAndAttack(out);
    homeBackground(out);
    logo(out);
    corners(out);
    bottomBar(out);
    light(out);
    stars(out);
    paintTitle(out, "ui/win_title.png", "Victory!", hex(0xfff27a), hex(0xf59a1a));
    paintTitle(out, "ui/lose_title.png", "Defeated", hex(0xd0e0ff), hex(0x5a7ab0));
    fruit(out);
    tapPress(out);
    arrowDown(out);
    mapArt(out);
    drawMapPages(out);
}

}  // namespace art
