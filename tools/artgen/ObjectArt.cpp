// Map objects, the bomb, the coin picture, the pickup's first picture and decor.
#include <cmath>
#include <string>

#include "ArtGroups.h"
#include "Props.h"

namespace art {

namespace {

// Draws with cairo in pixels, y pointing down. drawObjectArt calls the helpers one after another;
// each makes its own canvas, paints it from back to front and saves it, so those defined here
// share nothing but this outline colour. Outer shapes take their size from the canvas, with m as
// half its width, while many details are fixed in pixels and do not grow with it. A final true in
// a fill or stroke call keeps the path so that the next stroke follows the same shape.
const Rgb kInk = hex(0x2a1a0a);

// ---- map objects ----

void brickDisc(const Output& out, const char* name, bool broken) {
    Canvas c = out.canvas(name);
    cairo_t* cr = c.cr();
    // The 3 pixels left free hold the outer half of the 3.5 pixel outline.
    double m = c.width() / 2.0, r = m - 3;
    circle(cr, m, m, r);
    setColor(cr, hex(0x5a2a14));
    cairo_fill(cr);
    cairo_save(cr);
    // The clip is 3 pixels smaller than the disc, so the bricks end before the edge and a dark rim
    // stays visible.
    circle(cr, m, m, r - 3);
    cairo_clip(cr);
    // The seed depends only on the variant, so whole discs of equal size get the same brick
    // colours.
    Random rnd(broken ? 7 : 3);
    const double bh = 13, bw = 24;
    for (int row = 0; row * bh < c.height(); ++row)
        for (int col = -1; col * bw < c.width(); ++col) {
            double x = col * bw + (row % 2 ? bw / 2 : 0), y = row * bh;
            // A skipped brick lets the dark base show through, at a chance of about 22 in 100. The
            // test order matters: a whole disc takes no random number here, so its numbers all go
            // to brick colours.
            if (broken && rnd.next() < 0.22) continue;
            // An inset of 1.5 pixels on each side leaves 3 pixel joints between neighbouring
            // bricks.
            roundedRect(cr, x + 1.5, y + 1.5, bw - 3, bh - 3, 3);
            Rgb brick = mix(hex(0xc8643a), hex(0xa8482a), rnd.next());
            fillShaded(cr, x + bw / 2, y + bh / 2, bw / 2, broken ? darker(brick, 0.25) : brick);
        }
    // Ends the clip before the outline. The outline's inner edge is at r - 1.75, wholly outside
    // the clip at r - 3, so it would not appear at all otherwise.
    cairo_restore(cr);
    if (broken) {
        cairo_move_to(cr, m - 30, m - 20);
        cairo_line_to(cr, m - 8, m - 4);
        cairo_line_to(cr, m - 14, m + 18);
        cairo_line_to(cr, m + 6, m + 34);
        // The second crack starts at a corner of the first and so reads as a branch; the third
        // stands alone. One stroke draws all three.
        cairo_move_to(cr, m - 8, m - 4);
        cairo_line_to(cr, m + 22, m - 14);
        cairo_line_to(cr, m + 34, m - 30);
        cairo_move_to(cr, m + 8, m + 4);
        cairo_line_to(cr, m + 30, m + 16);
        stroke(cr, hex(0x1a0a04), 4);
    }
    circle(cr, m, m, r);
    stroke(cr, kInk, 3.5);
    out.save(name, c);
}

void post(const Output& out, const char* name, const Rgb& cap) {
    Canvas c = out.canvas(name);
    cairo_t* cr = c.cr();
    double m = c.width() / 2.0, r = m - 3;
    circle(cr, m, m, r);
    fillShaded(cr, m, m, r, hex(0x9a968e), true);
    stroke(cr, hex(0x2a2824), 3);
    circle(cr, m, m, r * 0.66);
    fillShaded(cr, m, m, r * 0.66, cap, true);
    // The ring and the centre dot take their colours from the cap, so a post in another colour
    // needs only another argument.
    stroke(cr, darker(cap, 0.6), 2.5);
    circle(cr, m, m, r * 0.22);
    setColor(cr, darker(cap, 0.5));
    cairo_fill(cr);
    out.save(name, c);
}

void spinner(const Output& out) {
    Canvas c = out.canvas("a_objects3.png");
    cairo_t* cr = c.cr();
    double m = c.width() / 2.0;
    for (int i = 0; i < 4; ++i) {
        // Save and restore keep each blade's translation and rotation to itself. Without them the
        // second blade would be moved from the centre again, inside the already turned axes.
        cairo_save(cr);
        cairo_translate(cr, m, m);
        cairo_rotate(cr, rad(i * 90));
        cairo_move_to(cr, -8, 0);
        // In the turned axes the blade points along -y. The curve's controls lie at -m + 1, but
        // its peak stays about 2.5 pixels from the edge, which leaves room for half of the 3 pixel
        // outline.
        cairo_line_to(cr, -12, -m + 6);
        cairo_curve_to(cr, -4, -m + 1, 8, -m + 1, 14, -m + 8);
        cairo_line_to(cr, 8, 0);
        cairo_close_path(cr);
        fillLinear(cr, -12, 0, 14, 0, hex(0xff5a3a), hex(0xb8201a), true);
        stroke(cr, kInk, 3);
        cairo_move_to(cr, 0, -14);
        cairo_line_to(cr, 1, -m + 12);
        stroke(cr, hex(0xffffff, 0.8), 4);
        cairo_restore(cr);
    }
    // The hub comes last because it hides the four blade roots, which reach the centre and overlap
    // there.
    circle(cr, m, m, 18);
    fillShaded(cr, m, m, 18, hex(0xd8d8d8), true);
    stroke(cr, kInk, 3);
    circle(cr, m, m, 6);
    setColor(cr, hex(0x505050));
    cairo_fill(cr);
    out.save("a_objects3.png", c);
}

void hazardBar(const Output& out, const char* name) {
    Canvas c = out.canvas(name);
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    roundedRect(cr, 2, 2, w - 4, h - 4, 8);
    setColor(cr, hex(0xf5c020));
    // The path must survive the fill because cairo_clip uses it next. A plain fill would empty it,
    // and clipping to an empty path would hide the stripes and the shine.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Stripes are 14 pixels wide with gaps of 14, and lean at 45 degrees because each shifts left
    // by the larger side over a height of the same length. That is why t must run to twice the
    // larger side: a stripe starting far right at the top still crosses the lower right corner.
    // For a 200 by 40 bar, t goes from -200 to 388.
    for (double t = -std::max(w, h); t < 2 * std::max(w, h); t += 28) {
        cairo_move_to(cr, t, 0);
        cairo_line_to(cr, t + 14, 0);
        cairo_line_to(cr, t + 14 - std::max(w, h), std::max(w, h));
        cairo_line_to(cr, t - std::max(w, h), std::max(w, h));
        cairo_close_path(cr);
    }
    setColor(cr, hex(0x222222));
    cairo_fill(cr);
    roundedRect(cr, 2, 2, w - 4, (h - 4) * 0.4, 8);
    // The shine lies along the top of a wide or square bar and down the left side of a tall one.
    // The first shape has to be dropped with cairo_new_path, or both would be filled.
    if (w < h) {
        cairo_new_path(cr);
        roundedRect(cr, 2, 2, (w - 4) * 0.4, h - 4, 8);
    }
    setColor(cr, hex(0xffffff, 0.25));
    cairo_fill(cr);
    // The border is centred on the clip's own edge, so its outer half would be cut off if the clip
    // were still active.
    cairo_restore(cr);
    roundedRect(cr, 2, 2, w - 4, h - 4, 8);
    stroke(cr, hex(0x1a1a1a), 3.5);
    out.save(name, c);
}

void cannon(const Output& out) {
    // The barrel points where the missile leaves: 60 degrees clockwise from +x.
    Canvas c = out.canvas("a_objects8.png");
    cairo_t* cr = c.cr();
    double m = c.width() / 2.0;
    roundedRect(cr, 6, 6, c.width() - 12, c.height() - 12, 12);
    fillShaded(cr, m, m, m, hex(0x7a5a3a), true);
    stroke(cr, kInk, 3);
    cairo_save(cr);
    cairo_translate(cr, m, m);
    // With y pointing down a positive angle turns clockwise, so the barrel, drawn along +x, ends
    // up pointing to the lower right. At m = 40 the muzzle, 37 pixels out, is about 18 right of
    // the centre and 32 below it.
    cairo_rotate(cr, rad(60));
    roundedRect(cr, 0, -10, m - 4, 20, 6);
    fillLinear(cr, 0, -10, 0, 10, hex(0x6a6a72), hex(0x1e1e24), true);
    stroke(cr, hex(0x0a0a0a), 2.5);
    roundedRect(cr, m - 12, -12, 9, 24, 3);
    fillStroke(cr, hex(0x3a3a42), hex(0x0a0a0a), 2);
    cairo_restore(cr);
    // Covers the barrel's square inner end, which starts at the centre.
    circle(cr, m, m, 17);
    fillShaded(cr, m, m, 17, hex(0x50505a), true);
    stroke(cr, hex(0x0a0a0a), 2.5);
    out.save("a_objects8.png", c);
}

void mover(const Output& out) {
    // A spiked roller: a hazard that reads as "keep away".
    Canvas c = out.canvas("a_objects9.png");
    cairo_t* cr = c.cr();
    double m = c.width() / 2.0;
    for (int i = 0; i < 12; ++i) {
        double a = rad(i * 30);
        // A spike is 0.4 radians wide at its base and the step is about 0.52, so narrow gaps
        // remain between spikes. The base at radius 30 disappears under the disc of radius 32
        // painted afterwards.
        cairo_move_to(cr, m + 30 * std::cos(a - 0.2), m + 30 * std::sin(a - 0.2));
        cairo_line_to(cr, m + (m - 2) * std::cos(a), m + (m - 2) * std::sin(a));
        cairo_line_to(cr, m + 30 * std::cos(a + 0.2), m + 30 * std::sin(a + 0.2));
        cairo_close_path(cr);
        fillStroke(cr, hex(0xd8dce4), hex(0x20242c), 2);
    }
    circle(cr, m, m, 32);
    fillShaded(cr, m, m, 32, hex(0x5a7a9a), true);
    stroke(cr, hex(0x141418), 3);
    circle(cr, m, m, 20);
    stroke(cr, hex(0x2a3a4a), 3);
    for (int i = 0; i < 4; ++i) {
        double a = rad(i * 90 + 45);
        // At radius 26 the studs cover 23 to 29 pixels, which fits between the inner ring's outer
        // edge at 21.5 and the rim's inner edge at 30.5.
        circle(cr, m + 26 * std::cos(a), m + 26 * std::sin(a), 3);
        setColor(cr, hex(0xe0e4ea));
        cairo_fill(cr);
    }
    out.save("a_objects9.png", c);
}

void bombDropper(const Output& out) {
    // Drops its bombs to its left: a chute on that side.
    Canvas c = out.canvas("a_objects10.png");
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    roundedRect(cr, 3, 3, w - 6, h - 6, 10);
    fillLinear(cr, 0, 0, w, h, hex(0x8a3a2a), hex(0x4a1a12), true);
    stroke(cr, kInk, 3);
    roundedRect(cr, 3, h / 2 - 14, 16, 28, 4);
    fillStroke(cr, hex(0x1a1a1a), kInk, 2);
    // The bomb is moved 6 pixels right of the middle to balance the chute, which takes up x 3 to
    // 19.
    paintBomb(cr, w / 2 + 6, h / 2 + 4, 20, 0.8);
    out.save("a_objects10.png", c);
}

void crate(const Output& out, const char* name) {
    Canvas c = out.canvas(name);
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    cairo_rectangle(cr, 3, 3, w - 6, h - 6);
    fillLinear(cr, 0, 0, w, h, hex(0xd8a060), hex(0xa8703a), true);
    stroke(cr, kInk, 3);
    cairo_rectangle(cr, 10, 10, w - 20, h - 20);
    stroke(cr, hex(0x7a4a1a), 3);
    // The braces start and end at the corners of the inner frame, so they follow it on a crate
    // that is not square too.
    cairo_move_to(cr, 10, 10);
    cairo_line_to(cr, w - 10, h - 10);
    cairo_move_to(cr, w - 10, 10);
    cairo_line_to(cr, 10, h - 10);
    stroke(cr, hex(0x7a4a1a), 4);
    out.save(name, c);
}

void bomb(const Output& out) {
    Canvas c = out.canvas("zd.png");
    double m = c.width() / 2.0;
    paintBomb(c.cr(), m, m + 3, m * 0.8, 0.9);
    out.save("zd.png", c);
}

void coin(const Output& out) {
    Canvas c = out.canvas("coin1.png");
    double m = c.width() / 2.0;
    paintCoin(c.cr(), m, m, m - 2, 0);
    out.save("coin1.png", c);
}

void pickupBase(const Output& out) {
    Canvas c = out.canvas("powerH.png");
    cairo_t* cr = c.cr();
    double m = c.width() / 2.0;
    // The glow goes down first and reaches the canvas edge; the disc covers its middle, leaving a
    // halo from 0.55 m outwards.
    glow(cr, m, m, m, hex(0xfff27a, 0.9));
    circle(cr, m, m, m * 0.55);
    fillShaded(cr, m, m, m * 0.55, hex(0xffd23a), true);
    stroke(cr, hex(0x8a5a00), 2.5);
    outlinedText(cr, "?", m, m + 1, m * 0.7, hex(0xffffff), hex(0x8a5a00), 2);
    out.save("powerH.png", c);
}

// ---- decor ----

void leafShape(cairo_t* cr, double cx, double cy, double len, double wid, double angle, const Rgb& c) {
    // The leaf is built lying along x around its middle, then placed and turned by the transform,
    // so cx and cy name the centre of the leaf and not its stem.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -len / 2, 0);
    // A curve with both controls at wid bulges to only three quarters of it, so the leaf is 1.5 *
    // wid across at its widest.
    cairo_curve_to(cr, -len / 4, -wid, len / 4, -wid, len / 2, 0);
    cairo_curve_to(cr, len / 4, wid, -len / 4, wid, -len / 2, 0);
    cairo_close_path(cr);
    fillShaded(cr, 0, 0, len / 2, c, true);
    stroke(cr, darker(c, 0.5), 2.5);
    cairo_move_to(cr, -len / 2, 0);
    // The midrib stops 4 pixels before the +x end, which makes that end the tip.
    cairo_line_to(cr, len / 2 - 4, 0);
    stroke(cr, darker(c, 0.35), 2);
    for (int i = 1; i < 4; ++i) {
        // The vein pairs leave the midrib at -len / 4, 0 and len / 4, each slanting towards the
        // tip.
        double x = -len / 2 + i * len / 4;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + len / 8, -wid * 0.55);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + len / 8, wid * 0.55);
    }
    stroke(cr, withAlpha(darker(c, 0.35), 0.7), 1.3);
    cairo_restore(cr);
}

// The number selects both the file name and the drawing, so renumbering a case changes which
// picture a file holds. Every case has to leave through break, because the one save after the
// switch serves all of them.
void decor(const Output& out, int n) {
    std::string name = std::to_string(n) + ".png";
    Canvas c = out.canvas(name.c_str());
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height(), cx = w / 2, cy = h / 2;
    switch (n) {
        case 1:  // stone
            blobPath(cr, cx, cy, w / 2 - 5, h / 2 - 5, 11, 0.08);
            fillShaded(cr, cx, cy, w / 2, hex(0x9a968e), true);
            stroke(cr, hex(0x3a3834), 3);
            break;
        case 2:  // leaf
            leafShape(cr, cx, cy, w - 12, h * 0.38, rad(-25), hex(0x6aa83a));
            break;
        case 3:  // flower
            for (int i = 0; i < 6; ++i) {
                double a = rad(i * 60);
                // Petals of radius 22 centred 28 pixels out come within 6 pixels of the middle, so
                // the centre disc of radius 18 has to be painted after them to hide their inner
                // ends.
                ellipse(cr, cx + 28 * std::cos(a), cy + 28 * std::sin(a), 22, 22);
                fillShaded(cr, cx + 28 * std::cos(a), cy + 28 * std::sin(a), 22, hex(0xf57aa8), true);
                stroke(cr, hex(0x9a2a5a), 2.5);
            }
            circle(cr, cx, cy, 18);
            fillShaded(cr, cx, cy, 18, hex(0xffd23a), true);
            stroke(cr, hex(0x8a5a00), 2.5);
            break;
        case 4:  // mushroom cap seen from above
            circle(cr, cx, cy, w / 2 - 4);
            fillShaded(cr, cx, cy, w / 2, hex(0xd8302a), true);
            stroke(cr, hex(0x5a0a08), 3);
            // Only the first entry names std::pair. The element type is deduced from it, and the
            // other braces convert to that type.
            for (const auto& p : {std::pair{-16.0, -14.0}, {14.0, -18.0}, {18.0, 12.0}, {-12.0, 18.0}, {0.0, 0.0}}) {
                circle(cr, cx + p.first, cy + p.second, 7);
                setColor(cr, hex(0xfff8e8));
                cairo_fill(cr);
            }
            break;
        case 5:  // twig
            cairo_move_to(cr, 8, h * 0.6);
            cairo_curve_to(cr, w * 0.35, h * 0.4, w * 0.65, h * 0.65, w - 8, h * 0.4);
            cairo_move_to(cr, w * 0.45, h * 0.52);
            cairo_line_to(cr, w * 0.6, h * 0.15);
            // Stem and side branch share one path, so the dark stroke of both lies beneath the
            // brown of both and no dark line crosses the joint. The edge is (14 - 9) / 2 = 2.5
            // pixels.
            stroke(cr, hex(0x3a2210), 14, true);
            stroke(cr, hex(0x8a5a30), 9);
            leafShape(cr, w * 0.62, h * 0.2, 34, 9, rad(-50), hex(0x7ab84a));
            break;
        case 6:  // puddle
            blobPath(cr, cx, cy, w / 2 - 6, h / 2 - 6, 21, 0.1);
            fillRadial(cr, cx, cy, w / 2, hex(0x8ad0f0, 0.85), hex(0x3a8ac0, 0.8), true);
            stroke(cr, hex(0x2a6a9a, 0.9), 3);
            ellipse(cr, cx - 20, cy - 14, 26, 8);
            setColor(cr, hex(0xffffff, 0.6));
            cairo_fill(cr);
            break;
        case 7: {  // pebbles
            const double p[][3] = {{24, 26, 16}, {54, 22, 13}, {40, 50, 15}, {64, 50, 9}};
            int i = 0;
            for (const auto& q : p) {
                // i goes up inside this call, so the blend below sees the new value: the first
                // pebble uses 31 with a blend of 0.25, the fourth 34 with 1.0.
                blobPath(cr, q[0], q[1], q[2], q[2] * 0.8, uint32_t(31 + i++), 0.08);
                fillShaded(cr, q[0], q[1], q[2], mix(hex(0xb0aaa0), hex(0x8a7a6a), i * 0.25), true);
                stroke(cr, hex(0x3a3834), 2.5);
            }
            break;
        }
        case 8:  // clover
            for (int i = 0; i < 3; ++i) {
                // Subtracting 90 degrees makes the first leaflet point straight up; the others
                // follow at 30 and 150 degrees.
                double a = rad(i * 120 - 90);
                double x = cx + 20 * std::cos(a), y = cy + 20 * std::sin(a);
                for (int s = -1; s <= 1; s += 2) {
                    // Each leaflet is two circles set 10 pixels to either side across its
                    // direction. For the first one they lie at cx - 10 and cx + 10, both at cy -
                    // 20.
                    circle(cr, x + s * 10 * std::cos(a + kPi / 2), y + s * 10 * std::sin(a + kPi / 2), 16);
                }
                fillShaded(cr, x, y, 26, hex(0x4aa83a), true);
                stroke(cr, hex(0x1e5a14), 2.5);
            }
            circle(cr, cx, cy, 5);
            setColor(cr, hex(0x2a6a1a));
            cairo_fill(cr);
            break;
        case 9:  // acorn
            ellipse(cr, cx, cy + 8, w / 2 - 10, h / 2 - 14);
            fillShaded(cr, cx, cy + 8, w / 2, hex(0xb8782a), true);
            stroke(cr, hex(0x4a2a08), 2.5);
            // The cap follows the body to cover its top, and the stem begins inside the cap at cy
            // - 28.
            ellipse(cr, cx, cy - 14, w / 2 - 4, 16);
            fillShaded(cr, cx, cy - 14, w / 2, hex(0x7a5a30), true);
            stroke(cr, hex(0x3a2208), 2.5);
            cairo_move_to(cr, cx, cy - 28);
            cairo_line_to(cr, cx + 4, cy - 36);
            stroke(cr, hex(0x3a2208), 4);
            break;
        case 10:  // moss patch
            for (int i = 0; i < 26; ++i) {
                // Each tuft has its own seed, so changing how many random numbers one tuft takes
                // does not move the others.
                Random rnd(uint32_t(500 + i));
                double a = rnd.range(0, 2 * kPi), d = rnd.range(0, 1);
                // The margin of 22 holds the largest tuft radius of 18 plus 4 spare pixels. Since
                // d is a plain distance and not scaled for area, tufts crowd towards the middle.
                double x = cx + d * (w / 2 - 22) * std::cos(a), y = cy + d * (h / 2 - 22) * std::sin(a);
                circle(cr, x, y, rnd.range(10, 18));
                fillShaded(cr, x, y, 18, mix(hex(0x5e9a44), hex(0x3a6a2a), rnd.next()), true);
                stroke(cr, withAlpha(hex(0x1e3a14), 0.6), 1.5);
            }
            break;
        case 11:  // pine cone
            ellipse(cr, cx, cy, w / 2 - 6, h / 2 - 4);
            fillShaded(cr, cx, cy, h / 2, hex(0x8a5a2a), true);
            stroke(cr, hex(0x3a2208), 2.5);
            for (int row = 0; row < 5; ++row)
                for (int col = -1; col <= 1; ++col) {
                    double x = cx + col * 16 + (row % 2 ? 8 : 0), y = 14 + row * 15;
                    // Odd rows are shifted by 8, so their right scale is 24 pixels out and may
                    // pass the side of the cone. On a canvas 70 wide the limit is 23 and that
                    // scale is left out.
                    if (std::abs(x - cx) > w / 2 - 12) continue;
                    cairo_move_to(cr, x - 8, y);
                    cairo_line_to(cr, x, y + 10);
                    cairo_line_to(cr, x + 8, y);
                    stroke(cr, hex(0x4a2a10), 2.5);
                }
            break;
        default: {  // snail shell
            circle(cr, cx, cy, w / 2 - 4);
            fillShaded(cr, cx, cy, w / 2, hex(0xe0a860), true);
            stroke(cr, hex(0x5a3410), 3);
            cairo_move_to(cr, cx, cy);
            for (double t = 0; t < 4 * kPi; t += 0.1) {
                // The radius grows by 2.6 * 2 pi, about 16 pixels, per turn and ends near 32.5
                // after two turns. It does not follow the canvas, so a much smaller shell would no
                // longer contain it.
                double r = 2.6 * t;
                cairo_line_to(cr, cx + r * std::cos(t), cy + r * std::sin(t));
            }
            stroke(cr, hex(0x7a4a1a), 3);
            break;
        }
    }
    out.save(name, c);
}

}  // namespace

void drawObjectArt(const Output& out) {
    brickDisc(out, "a_objects1.png", false);
    brickDisc(out, "brokenWall.png", true);
    // Differs from the first call only in the file name, so a change to the whole disc reaches
    // both pictures.
    brickDisc(out, "oriWall.png", false);
    post(out, "a_objects2.png", hex(0x3a8ef5));
    post(out, "shield1.png", hex(0x3a8ef5));
    spinner(out);
    hazardBar(out, "a_objects4.png");
    hazardBar(out, "a_objects5.png");
    cannon(out);
    mover(out);
    bombDropper(out);
    crate(out, "ball.png");
    bomb(out);
    coin(out);
    pickupBase(out);
    drawFloorArt(out);
    // decor draws the shell for every number without a case, so raising this limit alone only adds
    // more shells.
    for (int n = 1; n <= 12; ++n) decor(out, n);
}

}  // namespace art
