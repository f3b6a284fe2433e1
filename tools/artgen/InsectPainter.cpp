/*
 * Paints the insects of the game in vector form: eight kinds in two looks, plus a stone version,
 * with the eyes separate so that they can blink over a still body. paintInsect bundles the
 * context, look and palette into an Ink and calls the kind's painter through a table; the painters
 * build up parts from back to front with shared helpers for legs, antennae, blobs and highlights.
 * The origin is the body's centre, the head points to negative y, and the left side is the right
 * side with x negated. Palettes, eye data and painters are all indexed by kind - 1, so their rows
 * must stay in the same order. Callers move the origin forward by eyeAhead before calling
 * paintEyes.
 */
#include "InsectPainter.h"

#include <cmath>
#include <functional>

#include "Draw.h"

namespace art {

namespace {

// Colours of one kind in one look. Painters may swap the roles: the ant's abdomen uses second, and
// the wasp's legs do too.
struct Palette {
    Rgb shell;   // main body colour
    Rgb second;  // pattern: spots, stripes, sheen
    Rgb legs;
    Rgb head;
};

// Look 1 and look 2 per kind: beetle, ladybird, ant, stag beetle, scarab, mantis, cricket, wasp.
const Palette kPalettes[kInsectKinds][2] = {
    {{hex(0x2f7fb0), hex(0x6fd3c7), hex(0x1a2a3a), hex(0x21465e)},
     {hex(0x4b3bb5), hex(0x9fe3ff), hex(0x1c1840), hex(0x2d2570)}},
    {{hex(0xde2b2b), hex(0x161616), hex(0x141414), hex(0x1b1b1b)},
     {hex(0xb0122e), hex(0x1a1208), hex(0x1a1208), hex(0x241808)}},
    {{hex(0xa63a22), hex(0x5e1a10), hex(0x3a140c), hex(0x7c2a17)},
     {hex(0x3a3a48), hex(0x15151d), hex(0x101018), hex(0x2a2a36)}},
    {{hex(0x7a4220), hex(0xb5702f), hex(0x3a1c0c), hex(0x5c2e15)},
     {hex(0x3c1f12), hex(0xd08a3a), hex(0x1e0e06), hex(0x2e160a)}},
    {{hex(0x3f9a43), hex(0xe0c04a), hex(0x1f3d1a), hex(0x2f7a33)},
     {hex(0xc99a1e), hex(0x7af0a0), hex(0x4a3408), hex(0xa87c12)}},
    {{hex(0x8fd14f), hex(0x5c9e2f), hex(0x4f8a2a), hex(0x9edb5c)},
     {hex(0xe88ab0), hex(0xb04e7e), hex(0x9a4470), hex(0xf2a2c2)}},
    {{hex(0xc27230), hex(0x7a4218), hex(0x5a3012), hex(0x9e5a24)},
     {hex(0x2e2e2e), hex(0xff7a1a), hex(0x1a1a1a), hex(0x3a3a3a)}},
    {{hex(0xf5c52e), hex(0x1e1e1e), hex(0x1e1e1e), hex(0x1e1e1e)},
     {hex(0xff8c1a), hex(0x2a0a3a), hex(0x2a0a3a), hex(0x2a0a3a)}},
};

// Eye placement relative to the body's centre: ahead is the distance towards the head, and spread
// is how far each eye sits from the middle line, so the eyes are 2 * spread apart.
struct EyeLook {
    double ahead, spread, radius;
    Rgb iris;
};

// One row per kind, in the order of kPalettes.
const EyeLook kEyes[kInsectKinds] = {
    {70, 17, 10, hex(0x111111)}, {78, 14, 9, hex(0x111111)},  {66, 17, 9.5, hex(0x111111)},
    {76, 26, 9.5, hex(0x111111)}, {38, 26, 10, hex(0x111111)}, {88, 24, 12.5, hex(0x1d4a10)},
    {46, 20, 10.5, hex(0x111111)}, {82, 15, 11, hex(0x111111)},
};

const Rgb kGold = hex(0xffd23a);
const Rgb kStone = hex(0x9a968e);

// Everything drawn for one insect: the context, its colours and how colours are toned.
struct Ink {
    cairo_t* cr;
    int look;
    bool stone;
    Palette pal;

    // Normal insects keep the colour as it is. For stone it is reduced to its brightness, with
    // weights that add up to 1, and mixed with kStone; light and dark parts stay distinguishable
    // and alpha is carried over. Pure red, for example, becomes a grey at 0.3 of full brightness.
    // Colours that skip this function keep their hue on stone.
    Rgb tone(const Rgb& c) const {
        if (!stone) return c;
        double l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
        return mix(kStone, Rgb{l, l, l, c.a}, 0.35);
    }
    // Derived from the leg colour, so each palette brings its own matching outline.
    Rgb outline() const { return tone(darker(pal.legs, 0.5)); }
    // Decides on the gold, gems and glow. Stone is excluded, which is why rim and gem can use
    // their colours without tone.
    bool grand() const { return look == 2 && !stone; }
};

// A filled, shaded, outlined ellipse.
void blob(const Ink& k, double cx, double cy, double rx, double ry, const Rgb& base, double lw = 3) {
    ellipse(k.cr, cx, cy, rx, ry);
    // The shading radius is the larger half axis, so the gradient reaches the far ends of a long
    // ellipse. The fill keeps the path for the outline.
    fillShaded(k.cr, cx, cy, std::max(rx, ry), k.tone(base), true);
    stroke(k.cr, k.outline(), lw);
}

// Gold rim of the grander look, drawn inside an ellipse's outline.
void rim(const Ink& k, double cx, double cy, double rx, double ry) {
    if (!k.grand()) return;
    // A blob's default outline is 3 wide and reaches 1.5 inwards. The gold line, also 3 wide and
    // centred 3.5 inside the edge, covers 2 to 5, so a thin band of shell shows between them. Pass
    // the same ellipse as the blob.
    ellipse(k.cr, cx, cy, rx - 3.5, ry - 3.5);
    stroke(k.cr, kGold, 3);
}

void gem(const Ink& k, double cx, double cy, double r) {
    if (!k.grand()) return;
    starPath(k.cr, cx, cy, r, r * 0.55, 4);
    fillRadial(k.cr, cx - r * 0.2, cy - r * 0.2, r, hex(0xffffff), hex(0x3ad7ff), true);
    stroke(k.cr, darker(kGold, 0.3), 1.5);
}

void shine(const Ink& k, double cx, double cy, double rx, double ry, double alpha = 0.45) {
    ellipse(k.cr, cx, cy, rx, ry);
    // Stone gets 0.3 of the highlight, so the default 0.45 drops to 0.135 and the surface looks
    // dull.
    setColor(k.cr, withAlpha(hex(0xffffff), k.stone ? alpha * 0.3 : alpha));
    cairo_fill(k.cr);
}

// One leg in its resting pose, given for the right side; legs mirrors it for the left. As y points
// down, positive angles lead towards the tail.
struct Leg {
    double ax, ay;      // attach point on the right side
    double angle;       // femur direction, degrees (0 = right, negative = forward)
    double l1, l2;      // femur and tibia lengths
    double knee;        // tibia direction relative to the femur, degrees
    double width;
};

// Tripod gait: front and back legs of one side move with the middle leg of the other.
void legs(const Ink& k, const Leg (&set)[3], double phase, double amplitude, const Rgb& colour) {
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 3; ++i) {
            const Leg& g = set[i];
            // True for the right front and back legs and for the left middle leg; the other three
            // get half a turn of phase. When the first group swings by +14 degrees, the second
            // swings by -14.
            bool tripodA = (side == 1) == (i != 1);
            double swing = amplitude * std::sin(phase + (tripodA ? 0 : kPi));
            // The knee angle is added to the swung femur, so the leg turns as a whole without
            // bending. The beetle's middle leg at phase 0 starts at (26, -18), runs 28 at 5
            // degrees to a knee near (53.9, -15.6), then 28 at 35 degrees to about (76.8, 0.5).
            double a1 = rad(g.angle + swing), a2 = rad(g.angle + swing + g.knee);
            double x0 = g.ax, y0 = g.ay;
            double x1 = x0 + g.l1 * std::cos(a1), y1 = y0 + g.l1 * std::sin(a1);
            double x2 = x1 + g.l2 * std::cos(a2), y2 = y1 + g.l2 * std::sin(a2);
            // A short foot, 6 long, bent 20 degrees further than the tibia.
            double x3 = x2 + 6 * std::cos(a2 + rad(20)), y3 = y2 + 6 * std::sin(a2 + rad(20));
            cairo_t* cr = k.cr;
            cairo_move_to(cr, side * x0, y0);
            cairo_line_to(cr, side * x1, y1);
            cairo_line_to(cr, side * x2, y2);
            cairo_line_to(cr, side * x3, y3);
            stroke(cr, k.outline(), g.width + 3, true);
            stroke(cr, k.tone(colour), g.width, true);
            // The second stroke kept the whole leg's path. Without clearing it, the thin highlight
            // would run along the tibia and foot as well as the femur.
            cairo_new_path(cr);
            cairo_move_to(cr, side * x0, y0);
            cairo_line_to(cr, side * x1, y1);
            stroke(cr, k.tone(lighter(colour, 0.3)), g.width * 0.35);
        }
    }
}

void antenna(const Ink& k, double x0, double y0, double cx, double cy, double x1, double y1,
             double width, bool club) {
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(k.cr, side * x0, y0);
        // Both control points are the same, so (cx, cy) alone sets how far the curve bends.
        cairo_curve_to(k.cr, side * cx, cy, side * cx, cy, side * x1, y1);
        stroke(k.cr, k.outline(), width + 2, true);
        stroke(k.cr, k.tone(k.pal.legs), width);
        if (club) {
            circle(k.cr, side * x1, y1, width + 1.5);
            fillStroke(k.cr, k.tone(k.pal.legs), k.outline(), 1.5);
        }
    }
}

// The parts go from back to front: legs and antennae, head, wing cases, then the front plate at y
// = -40, which hides the top of the seam and streaks.
void beetle(const Ink& k, double phase) {
    const Leg set[3] = {{20, -38, -55, 24, 26, -20, 6}, {26, -18, 5, 28, 28, 30, 6.5},
                        {24, 2, 40, 30, 34, 22, 6.5}};
    legs(k, set, phase, 14, k.pal.legs);
    antenna(k, 10, -80, 18, -88, 28, -86, 3, true);
    blob(k, 0, -66, 24, 18, k.pal.head);
    blob(k, 0, 14, 50, 66, k.pal.shell);
    // Wing cases: a centre seam and a long metallic streak on each.
    cairo_move_to(k.cr, 0, -40);
    cairo_line_to(k.cr, 0, 78);
    stroke(k.cr, k.outline(), 2.5);
    for (int side = -1; side <= 1; side += 2) {
        ellipse(k.cr, side * 24, 10, 9, 44);
        setColor(k.cr, withAlpha(k.tone(k.pal.second), 0.45));
        cairo_fill(k.cr);
    }
    rim(k, 0, 14, 50, 66);
    blob(k, 0, -40, 38, 22, k.pal.shell);
    rim(k, 0, -40, 38, 22);
    shine(k, -12, -46, 14, 6);
    gem(k, 0, -40, 9);
}

void ladybird(const Ink& k, double phase) {
    const Leg set[3] = {{22, -36, -50, 18, 18, -20, 5}, {28, -16, 5, 22, 20, 25, 5},
                        {26, 6, 40, 22, 24, 20, 5}};
    legs(k, set, phase, 14, k.pal.legs);
    antenna(k, 8, -78, 14, -86, 20, -88, 2, true);
    blob(k, 0, -72, 20, 13, k.pal.head);
    blob(k, 0, 8, 64, 66, k.pal.shell);
    const double spots[][3] = {{-28, -22, 10}, {28, -22, 10}, {-38, 20, 11}, {38, 20, 11},
                               {-18, 46, 10},  {18, 46, 10},  {0, 6, 9}};
    for (const auto& s : spots) {
        circle(k.cr, s[0], s[1], s[2]);
        setColor(k.cr, k.grand() ? kGold : k.tone(k.pal.second));
        cairo_fill(k.cr);
    }
    // Drawn after the spots, so the seam divides the middle one between both wing cases.
    cairo_move_to(k.cr, 0, -50);
    cairo_line_to(k.cr, 0, 74);
    stroke(k.cr, k.outline(), 2.5);
    rim(k, 0, 8, 64, 66);
    shine(k, -26, -30, 18, 10, 0.5);
    // The front plate comes after the shell and covers the seam's upper end; the two pale patches
    // then lie on it.
    blob(k, 0, -56, 34, 16, k.pal.head);
    for (int side = -1; side <= 1; side += 2) {
        ellipse(k.cr, side * 20, -58, 8, 6);
        setColor(k.cr, k.tone(hex(0xf4f0e6)));
        cairo_fill(k.cr);
    }
    gem(k, 0, -56, 8);
}

void ant(const Ink& k, double phase) {
    const Leg set[3] = {{10, -30, -62, 30, 30, -12, 4.5}, {12, -18, 0, 34, 34, 28, 4.5},
                        {11, -6, 38, 36, 38, 22, 4.5}};
    legs(k, set, phase, 16, k.pal.legs);
    // Elbowed antennae.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(k.cr, side * 9, -76);
        cairo_line_to(k.cr, side * 14, -88);
        cairo_line_to(k.cr, side * 36, -84);
        stroke(k.cr, k.outline(), 5, true);
        stroke(k.cr, k.tone(k.pal.legs), 3);
    }
    blob(k, 0, 48, 31, 36, k.pal.second);
    for (int i = 0; i < 3; ++i) {
        // Rings across the abdomen at y = 36, 49 and 62. Each starts 2 units further in than the
        // one before, following the narrowing outline.
        cairo_move_to(k.cr, -26 + i * 2, 36 + i * 13);
        cairo_curve_to(k.cr, -10, 42 + i * 13, 10, 42 + i * 13, 26 - i * 2, 36 + i * 13);
        stroke(k.cr, withAlpha(k.outline(), 0.5), 2);
    }
    rim(k, 0, 48, 31, 36);
    shine(k, -10, 34, 10, 8);
    // The waist bridges a gap: the thorax ends at y = 2 and the abdomen starts at 12, while this
    // blob reaches from 2 to 16.
    blob(k, 0, 9, 8, 7, k.pal.shell);
    blob(k, 0, -18, 13, 20, k.pal.shell);
    blob(k, 0, -60, 22, 24, k.pal.head);
    // Mandibles.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(k.cr, side * 6, -80);
        cairo_curve_to(k.cr, side * 12, -88, side * 4, -90, side * 1, -86);
        stroke(k.cr, k.outline(), 4);
    }
    shine(k, -8, -68, 7, 5);
    gem(k, 0, -18, 7);
}

void stagBeetle(const Ink& k, double phase) {
    const Leg set[3] = {{22, -30, -50, 26, 28, -22, 6}, {28, -6, 8, 30, 30, 28, 6},
                        {26, 16, 42, 30, 34, 20, 6}};
    legs(k, set, phase, 13, k.pal.legs);
    // Mandibles: big pincers reaching out sideways and curving in at the tips.
    for (int side = -1; side <= 1; side += 2) {
        cairo_t* cr = k.cr;
        // The grander look gets gold pincers. Each is stroked 13 wide in the outline colour, then
        // 8.5 wide in this one, leaving 2.25 of edge on both sides.
        Rgb jaw = k.tone(k.grand() ? kGold : k.pal.second);
        cairo_move_to(cr, side * 12, -74);
        cairo_curve_to(cr, side * 52, -68, side * 64, -80, side * 36, -83);
        stroke(cr, k.outline(), 13, true);
        stroke(cr, jaw, 8.5);
        cairo_move_to(cr, side * 42, -74);
        cairo_line_to(cr, side * 36, -77);
        stroke(cr, k.outline(), 5, true);
        stroke(cr, jaw, 2.5);
        cairo_move_to(cr, side * 18, -76);
        cairo_curve_to(cr, side * 44, -72, side * 54, -77, side * 48, -80);
        stroke(cr, withAlpha(hex(0xffffff), k.stone ? 0.1 : 0.35), 2);
    }
    antenna(k, 24, -70, 40, -66, 46, -62, 2.5, true);
    blob(k, 0, 26, 44, 56, k.pal.shell);
    cairo_move_to(k.cr, 0, -26);
    cairo_line_to(k.cr, 0, 80);
    stroke(k.cr, k.outline(), 2.5);
    shine(k, -20, 10, 8, 30, 0.35);
    shine(k, 20, 10, 8, 30, 0.2);
    rim(k, 0, 26, 44, 56);
    blob(k, 0, -32, 40, 20, k.pal.shell);
    rim(k, 0, -32, 40, 20);
    // Comes after the pincers and antennae so that the head covers their roots.
    blob(k, 0, -63, 34, 18, k.pal.head);
    gem(k, 0, -32, 9);
}

void scarab(const Ink& k, double phase) {
    // Broad toothed digging legs in front.
    const Leg set[3] = {{28, -26, -40, 24, 26, -35, 8}, {32, -2, 10, 28, 28, 28, 6.5},
                        {30, 18, 45, 28, 32, 18, 6.5}};
    legs(k, set, phase, 12, k.pal.legs);
    blob(k, 0, 36, 50, 48, k.pal.shell);
    cairo_move_to(k.cr, 0, -4);
    cairo_line_to(k.cr, 0, 84);
    stroke(k.cr, k.outline(), 2.5);
    for (int side = -1; side <= 1; side += 2)
        for (int i = 1; i <= 2; ++i) {
            // Two grooves per wing case. They start at x = 15 and 30 and end at 12 and 24, drawing
            // together towards the tail.
            cairo_move_to(k.cr, side * i * 15, 0);
            cairo_curve_to(k.cr, side * i * 17, 30, side * i * 17, 50, side * i * 12, 78);
            stroke(k.cr, withAlpha(k.tone(k.pal.second), 0.7), 2);
        }
    rim(k, 0, 36, 50, 48);
    shine(k, -18, 20, 12, 18, 0.35);
    // Head shield with a toothed front and a horn.
    cairo_t* cr = k.cr;
    cairo_move_to(cr, -32, -40);
    // Seven points, 30 degrees apart, go over the front half of a circle round (0, -46). Even
    // points lie at radius 34 and odd ones at 28, giving four teeth with three notches between
    // them.
    for (int i = 0; i <= 6; ++i) {
        double a = kPi + i * kPi / 6;
        double r = (i % 2 == 0) ? 34 : 28;
        cairo_line_to(cr, r * std::cos(a), -46 + r * 1.0 * std::sin(a));
    }
    cairo_close_path(cr);
    fillShaded(cr, 0, -60, 34, k.tone(k.pal.head), true);
    stroke(cr, k.outline(), 3);
    cairo_move_to(cr, -6, -56);
    cairo_curve_to(cr, -4, -74, -2, -82, 0, -88);
    cairo_curve_to(cr, 2, -82, 4, -74, 6, -56);
    cairo_close_path(cr);
    fillShaded(cr, 0, -70, 14, k.tone(k.grand() ? kGold : k.pal.second), true);
    stroke(cr, k.outline(), 2.5);
    blob(k, 0, -18, 46, 26, k.pal.shell);
    rim(k, 0, -18, 46, 26);
    shine(k, -16, -26, 14, 6);
    gem(k, 0, -16, 9);
}

void mantis(const Ink& k, double phase) {
    // legs needs three entries, but the mantis's front legs are drawn separately below, so the
    // first entry is cut down to a stub of almost no length.
    const Leg set[3] = {{8, -18, -20, 0.1, 0.1, 0, 4}, {8, -16, -12, 38, 36, 45, 4},
                        {8, -6, 28, 46, 42, 22, 4}};
    legs(k, set, phase, 12, k.pal.legs);
    // Wings over the abdomen: a long leaf with veins.
    cairo_t* cr = k.cr;
    cairo_move_to(cr, 0, -26);
    cairo_curve_to(cr, 34, -10, 30, 60, 0, 88);
    cairo_curve_to(cr, -30, 60, -34, -10, 0, -26);
    cairo_close_path(cr);
    fillShaded(cr, 0, 30, 40, k.tone(k.pal.shell), true);
    stroke(cr, k.outline(), 3);
    cairo_move_to(cr, 0, -20);
    cairo_line_to(cr, 0, 84);
    stroke(cr, withAlpha(k.tone(k.pal.second), 0.9), 2);
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 4; ++i) {
            cairo_move_to(cr, 0, -6 + i * 20);
            cairo_line_to(cr, side * 20, 8 + i * 20);
            stroke(cr, withAlpha(k.tone(k.pal.second), 0.7), 1.5);
        }
    // rim can only follow an ellipse, so the gold line repeats the wing curve about 4 units
    // further in. Change both curves together.
    if (k.grand()) {
        cairo_move_to(cr, 0, -22);
        cairo_curve_to(cr, 30, -8, 26, 58, 0, 84);
        cairo_curve_to(cr, -26, 58, -30, -8, 0, -22);
        stroke(cr, kGold, 2.5);
    }
    // Long neck.
    roundedRect(cr, -8, -70, 16, 52, 7);
    fillShaded(cr, 0, -44, 20, k.tone(k.pal.shell), true);
    stroke(cr, k.outline(), 2.5);
    // Folded raptorial forelegs with spines.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 6, -44);
        cairo_line_to(cr, side * 24, -70);
        cairo_line_to(cr, side * 16, -52);
        stroke(cr, k.outline(), 10, true);
        stroke(cr, k.tone(k.pal.head), 7);
        for (int i = 1; i <= 3; ++i) {
            // Places the spines a quarter, half and three quarters of the way from (6, -44) to
            // (24, -70); the half way one is at (15, -57). The formula repeats the end points of
            // the foreleg above, so they must agree.
            double t = i / 4.0;
            double x = side * (6 + 18 * t), y = -44 - 26 * t;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x - side * 6, y - 2);
            stroke(cr, k.outline(), 1.5);
        }
    }
    // Triangular head.
    cairo_move_to(cr, -28, -86);
    cairo_curve_to(cr, -10, -92, 10, -92, 28, -86);
    cairo_line_to(cr, 6, -64);
    cairo_curve_to(cr, 2, -60, -2, -60, -6, -64);
    cairo_close_path(cr);
    fillShaded(cr, 0, -78, 24, k.tone(k.pal.head), true);
    stroke(cr, k.outline(), 2.5);
    gem(k, 0, -44, 7);
}

void cricket(const Ink& k, double phase) {
    // The third entry is a stub, as the jumping legs are drawn on their own below.
    const Leg set[3] = {{14, -18, -60, 22, 24, -15, 5}, {18, -2, 10, 24, 26, 30, 5},
                        {18, 14, 60, 0.1, 0.1, 0, 5}};
    legs(k, set, phase, 14, k.pal.legs);
    cairo_t* cr = k.cr;
    // Big jumping hind legs: a fat thigh going back, the shin folded forward beside it.
    double kick = 4 * std::sin(phase);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, side * 20, 18);
        // A negative angle turns the right thigh outwards: at -28 degrees its centre (0, 30) moves
        // to about (14, 26), which is (34, 44) on the body. The restore at the end of the loop
        // keeps one side's turn from adding to the other's.
        cairo_rotate(cr, side * rad(-28 + kick));
        ellipse(cr, 0, 30, 11, 32);
        fillShaded(cr, 0, 30, 30, k.tone(k.pal.second), true);
        stroke(cr, k.outline(), 2.5);
        cairo_move_to(cr, side * 2, 60);
        cairo_line_to(cr, side * 14, 22);
        stroke(cr, k.outline(), 6, true);
        stroke(cr, k.tone(k.pal.legs), 3.5);
        cairo_restore(cr);
    }
    // Long antennae sweeping forward.
    antenna(k, 8, -60, 30, -98, 66, -56, 2, false);
    // Folded wings and tail feelers.
    for (int side = -1; side <= 1; side += 2) {
        // Drawn before the abdomen, which covers where the feelers begin.
        cairo_move_to(cr, side * 5, 82);
        cairo_line_to(cr, side * 14, 90);
        stroke(cr, k.outline(), 3);
    }
    blob(k, 0, 44, 28, 42, k.pal.shell);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, -22, 24 + i * 14);
        cairo_line_to(cr, 22, 24 + i * 14);
        stroke(cr, withAlpha(k.tone(k.pal.second), 0.8), 1.8);
    }
    cairo_move_to(cr, 0, 4);
    cairo_line_to(cr, 0, 84);
    stroke(cr, k.outline(), 2);
    rim(k, 0, 44, 28, 42);
    roundedRect(cr, -28, -20, 56, 30, 10);
    fillShaded(cr, 0, -6, 30, k.tone(k.pal.shell), true);
    stroke(cr, k.outline(), 3);
    blob(k, 0, -40, 24, 24, k.pal.head);
    shine(k, -8, -50, 8, 5);
    gem(k, 0, -6, 8);
}

void wasp(const Ink& k, double phase) {
    const Leg set[3] = {{12, -50, -50, 20, 22, -15, 4}, {14, -42, 5, 26, 26, 30, 4},
                        {12, -34, 40, 28, 30, 20, 4}};
    legs(k, set, phase, 15, k.pal.second);
    cairo_t* cr = k.cr;
    // Striped abdomen and sting.
    cairo_move_to(cr, -3, 78);
    cairo_line_to(cr, 0, 90);
    cairo_line_to(cr, 3, 78);
    fillStroke(cr, k.tone(k.pal.second), k.outline(), 1.5);
    blob(k, 0, 30, 26, 50, k.pal.shell);
    cairo_save(cr);
    // The stripes are plain rectangles 60 wide, broader than the abdomen, and this clip trims them
    // to its shape. The restore after the loop is what lifts the clip again.
    ellipse(cr, 0, 30, 26, 50);
    cairo_clip(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, -30, -4 + i * 22, 60, 10);
        setColor(cr, k.tone(k.pal.second));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The stripes have painted over the inner half of the abdomen's outline, so it is stroked once
    // more.
    ellipse(cr, 0, 30, 26, 50);
    stroke(cr, k.outline(), 3);
    rim(k, 0, 30, 26, 50);
    shine(k, -9, 6, 6, 16, 0.3);
    blob(k, 0, -20, 6, 7, k.pal.second);
    // Two pairs of clear wings.
    const double wingAngles[2] = {28, 48};
    for (int side = -1; side <= 1; side += 2)
        for (double wa : wingAngles) {
            cairo_save(cr);
            cairo_translate(cr, side * 10, -44);
            cairo_rotate(cr, side * rad(wa + 4 * std::sin(phase * 2)));
            ellipse(cr, 0, 0, 14, 40);
            // The path survives cairo_restore, so the wing is filled and stroked in its turned
            // position after the transform is gone.
            cairo_restore(cr);
            setColor(cr, withAlpha(k.tone(hex(0xe4f2ff)), 0.55));
            cairo_fill_preserve(cr);
            stroke(cr, withAlpha(k.outline(), 0.7), 1.5);
        }
    // Comes after the wings so that the thorax covers the place where they meet.
    blob(k, 0, -42, 18, 18, k.pal.second);
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, side * 8, -44, 4, 7);
        setColor(cr, k.tone(k.pal.shell));
        cairo_fill(cr);
    }
    antenna(k, 6, -82, 10, -92, 22, -90, 2.5, false);
    blob(k, 0, -72, 20, 14, k.pal.shell);
    gem(k, 0, -42, 7);
}

using KindPainter = void (*)(const Ink&, double);
// In the row order of kPalettes and kEyes. A new kind needs an entry in all three tables, as a
// missing one here would leave a null pointer.
const KindPainter kPainters[kInsectKinds] = {beetle, ladybird, ant, stagBeetle,
                                             scarab, mantis,   cricket, wasp};

void stoneCracks(cairo_t* cr, int kind) {
    // Seeded by the kind alone, so both looks of a kind draw from the same sequence of numbers.
    Random rnd(uint32_t(kind * 7919));
    for (int i = 0; i < 5; ++i) {
        double x = rnd.range(-36, 36), y = rnd.range(-50, 60);
        cairo_move_to(cr, x, y);
        for (int s = 0; s < 3; ++s) {
            // A crack is a walk of three steps, each starting where the last one ended. It may
            // leave the body, since paintInsect trims the result.
            x += rnd.range(-14, 14);
            y += rnd.range(-14, 14);
            cairo_line_to(cr, x, y);
        }
        stroke(cr, withAlpha(hex(0x3a3834), 0.8), 2);
    }
    for (int i = 0; i < 40; ++i) {
        circle(cr, rnd.range(-50, 50), rnd.range(-70, 80), rnd.range(0.8, 2.2));
        setColor(cr, withAlpha(rnd.next() < 0.5 ? hex(0x5a5650) : hex(0xd8d4cc), 0.6));
        cairo_fill(cr);
    }
}

}  // namespace

// Draws the body without eyes, centred on the origin, so the caller translates and scales first.
// kind runs from 1 to kInsectKinds and look from 1 to 2; neither is checked, and other values
// would read outside the tables.
void paintInsect(cairo_t* cr, int kind, int look, double phase, InsectStyle style) {
    Ink k{cr, look, style == InsectStyle::Stone, kPalettes[kind - 1][look - 1]};
    cairo_save(cr);
    // Round joins and caps are set once here for all the painters; the limbs depend on them for
    // rounded knees and ends.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Must come before the painter so that the glow lies behind the body.
    if (k.grand()) glow(cr, 0, 0, 92, withAlpha(lighter(k.pal.second, 0.3), 0.45));
    kPainters[kind - 1](k, phase);
    if (k.stone) {
        // Cracks and grit only where the body is.
        cairo_push_group(cr);
        stoneCracks(cr, kind);
        cairo_pattern_t* cracks = cairo_pop_group(cr);
        cairo_push_group(cr);
        // The insect is painted a second time, into a group whose alpha alone serves as the mask.
        // Cracks vanish outside the body and come out fainter where it is translucent, as on the
        // wasp's wings.
        kPainters[kind - 1](k, phase);
        cairo_pattern_t* body = cairo_pop_group(cr);
        cairo_set_source(cr, cracks);
        cairo_mask(cr, body);
        // cairo_pop_group hands its pattern to the caller, so both must be released here, after
        // the mask has been drawn.
        cairo_pattern_destroy(cracks);
        cairo_pattern_destroy(body);
    }
    cairo_restore(cr);
}

// Draws both eyes on the line y = 0, so the caller first moves the origin to the eye line. closed
// runs from 0 for open to 1 for shut.
void paintEyes(cairo_t* cr, int kind, double closed, InsectStyle style) {
    const EyeLook& e = kEyes[kind - 1];
    // Always uses the first look, so one set of eye pictures per kind serves both looks and the
    // lids take the first palette's head colour.
    Ink k{cr, 1, style == InsectStyle::Stone, kPalettes[kind - 1][0]};
    for (int side = -1; side <= 1; side += 2) {
        double x = side * e.spread, r = e.radius;
        circle(cr, x, 0, r);
        setColor(cr, k.tone(hex(0xfdfdf6)));
        cairo_fill_preserve(cr);
        stroke(cr, hex(0x101010), 2);
        // From 0.95 upwards the eye counts as shut and is drawn with a full lid and a lash line
        // instead of a sliver of iris.
        if (closed < 0.95) {
            cairo_save(cr);
            // One unit smaller than the eye, which is where its 2 wide outline ends. Iris and lid
            // are cut off there and leave the outline alone.
            circle(cr, x, 0, r - 1);
            cairo_clip(cr);
            // Set 0.3 r towards the front, so the insect seems to look where it is heading.
            circle(cr, x, -r * 0.3, r * 0.55);
            setColor(cr, k.tone(e.iris));
            cairo_fill(cr);
            circle(cr, x - r * 0.2, -r * 0.5, r * 0.2);
            setColor(cr, hex(0xffffff));
            cairo_fill(cr);
            // The lid comes down from the front (top of the frame).
            if (closed > 0) {
                // The lid covers the given share of the eye's height: with radius 10 and closed =
                // 0.55 it reaches from -10 to 1, and the dark edge is drawn at y = 1.
                cairo_rectangle(cr, x - r, -r, 2 * r, 2 * r * closed);
                setColor(cr, k.tone(lighter(k.pal.head, 0.1)));
                cairo_fill(cr);
                cairo_move_to(cr, x - r, -r + 2 * r * closed);
                cairo_line_to(cr, x + r, -r + 2 * r * closed);
                stroke(cr, hex(0x101010), 2);
            }
            cairo_restore(cr);
        } else {
            circle(cr, x, 0, r);
            setColor(cr, k.tone(lighter(k.pal.head, 0.1)));
            cairo_fill(cr);
            cairo_move_to(cr, x - r * 0.8, 1);
            cairo_curve_to(cr, x - r * 0.3, r * 0.5, x + r * 0.3, r * 0.5, x + r * 0.8, 1);
            stroke(cr, hex(0x101010), 2.2);
        }
        // The shut lid fills out to the full radius and hides the inner half of the outline, so
        // the outline is drawn again at the end.
        circle(cr, x, 0, r);
        stroke(cr, hex(0x101010), 2);
    }
}

// Returned as a positive distance. The head points to negative y, so callers translate by its
// negative.
double eyeAhead(int kind) { return kEyes[kind - 1].ahead; }

}  // namespace art
