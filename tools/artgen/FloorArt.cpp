// Floor tiles, the rim at the arena's edge, clearings for the decor, the trap tile with its
// cracking warning and the pit it leaves.
//
// Every floor picture carries a one-pixel bleed on each side: a 480 x 320 tile is 482 x 322,
// its border pixels repeating the opposite edge, so that tiles laid at 480 x 320 steps
// overlap by two pixels and no gap opens when the map is drawn at a fractional offset (the
// knock-out shake).
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>

#include "ArtGroups.h"

namespace art {

namespace {

constexpr int kBleed = 1;
// How far the rim reaches into the map from its edge.
constexpr int kRimDepth = 56;

// Calls draw at (x, y) and at the copies that show across the tile's edges.
void wrapped(double w, double h, double x, double y, const std::function<void(double, double)>& draw) {
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) draw(x + i * w, y + j * h);
}

// Paints floor style n (1 to 6) into a w x h tile that repeats without a visible join.
void paintFloor(cairo_t* cr, int n, double w, double h) {
    Random rnd(uint32_t(100 + n));
    auto fill = [&](uint32_t colour) {
        cairo_rectangle(cr, 0, 0, w, h);
        setColor(cr, hex(colour));
        cairo_fill(cr);
    };
    switch (n) {
        case 1:  // grass
            fill(0x8aa860);
            for (int i = 0; i < 60; ++i)
                wrapped(w, h, rnd.range(0, w), rnd.range(0, h),
                        [&, r = rnd.range(14, 40), t = rnd.next()](double x, double y) {
                            glow(cr, x, y, r, withAlpha(t < 0.5 ? hex(0xa0b870) : hex(0x6a8a4a), 0.6));
                        });
            for (int i = 0; i < 500; ++i)
                wrapped(
                    w, h, rnd.range(0, w), rnd.range(0, h),
                    [&, a = rnd.range(-0.5, 0.5), l = rnd.range(5, 10), t = rnd.next()](double x, double y) {
                        cairo_move_to(cr, x, y);
                        cairo_line_to(cr, x + l * std::sin(a), y - l * std::cos(a));
                        stroke(cr, withAlpha(t < 0.5 ? hex(0x5e7a3e) : hex(0xb0c88a), 0.7), 1.6);
                    });
            break;
        case 2:  // sand
            fill(0xe8cf94);
            for (int i = 0; i < 14; ++i) {
                double y0 = rnd.range(0, h), amp = rnd.range(4, 9);
                for (int k = -1; k <= 1; ++k) {
                    cairo_move_to(cr, 0, y0 + k * h);
                    for (double x = 0; x <= w; x += 8)
                        cairo_line_to(cr, x, y0 + k * h + amp * std::sin(x / w * 2 * kPi * 2));
                    stroke(cr, withAlpha(hex(0xc8a86a), 0.5), 3);
                }
            }
            for (int i = 0; i < 700; ++i)
                wrapped(w, h, rnd.range(0, w), rnd.range(0, h), [&, t = rnd.next()](double x, double y) {
                    circle(cr, x, y, 1.1);
                    setColor(cr, withAlpha(t < 0.5 ? hex(0xb8945a) : hex(0xfff2d0), 0.7));
                    cairo_fill(cr);
                });
            break;
        case 3:  // flagstones
            fill(0x6a665e);
            for (int row = 0; row < 4; ++row)
                for (int col = 0; col < 6; ++col) {
                    double x = col * 80 + (row % 2 ? 40 : 0), y = row * 80;
                    Rgb stone = mix(hex(0xa8a498), hex(0x8a867a), rnd.next());
                    wrapped(w, h, x, y, [&](double px, double py) {
                        roundedRect(cr, px + 3, py + 3, 74, 74, 10);
                        fillShaded(cr, px + 40, py + 40, 44, stone);
                    });
                }
            break;
        case 4:  // moss
            fill(0x4a7a3a);
            for (int i = 0; i < 160; ++i)
                wrapped(w, h, rnd.range(0, w), rnd.range(0, h),
                        [&, r = rnd.range(6, 22), t = rnd.next()](double x, double y) {
                            circle(cr, x, y, r);
                            fillShaded(cr, x, y, r, t < 0.5 ? hex(0x5e9a44) : hex(0x3e6a30));
                        });
            break;
        case 5:  // wood planks
            fill(0x7a4a24);
            for (int row = 0; row < 8; ++row) {
                double y = row * 40;
                Rgb plank = mix(hex(0xc08850), hex(0xa8703a), rnd.next());
                cairo_rectangle(cr, 0, y + 1.5, w, 37);
                setColor(cr, plank);
                cairo_fill(cr);
                for (int g = 0; g < 3; ++g) {
                    cairo_move_to(cr, 0, y + 10 + g * 9);
                    for (double x = 0; x <= w; x += 10)
                        cairo_line_to(cr, x, y + 10 + g * 9 + 2 * std::sin(x / w * 2 * kPi * (g + 1)));
                    stroke(cr, withAlpha(hex(0x7a4a24), 0.35), 1.5);
                }
                double seam = std::fmod(row * 173.0, w);
                cairo_move_to(cr, seam, y);
                cairo_line_to(cr, seam, y + 40);
                stroke(cr, hex(0x5a3418), 3);
            }
            break;
        default:  // ice
            fill(0xbfe6f7);
            for (int i = 0; i < 30; ++i)
                wrapped(w, h, rnd.range(0, w), rnd.range(0, h),
                        [&, r = rnd.range(20, 60)](double x, double y) {
                            glow(cr, x, y, r, hex(0xffffff, 0.45));
                        });
            for (int i = 0; i < 18; ++i)
                wrapped(w, h, rnd.range(0, w), rnd.range(0, h),
                        [&, a = rnd.range(0, kPi), l = rnd.range(30, 80)](double x, double y) {
                            cairo_move_to(cr, x, y);
                            cairo_line_to(cr, x + l * std::cos(a), y + l * std::sin(a));
                            stroke(cr, hex(0xffffff, 0.7), 2);
                            cairo_move_to(cr, x + 1, y + 2);
                            cairo_line_to(cr, x + 1 + l * std::cos(a), y + 2 + l * std::sin(a));
                            stroke(cr, hex(0x7ab8d8, 0.5), 1.5);
                        });
            break;
    }
}

// `tile` (its full size is the period) drawn repeating into `c`, shifted by the bleed.
void paintWithBleed(const Canvas& c, const Canvas& tile) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_set_source_surface(cr, tile.surface(), kBleed, kBleed);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
    cairo_paint(cr);
    cairo_restore(cr);
}

std::string tileName(int n) {
    return "a_battleground" + std::to_string(n) + ".png";
}

void floorTile(const Output& out, int n) {
    Canvas c = out.canvas(tileName(n).c_str());
    Canvas tile(c.width() - 2 * kBleed, c.height() - 2 * kBleed);
    paintFloor(tile.cr(), n, tile.width(), tile.height());
    paintWithBleed(c, tile);
    out.save(tileName(n), c);
}

// Style n with a bare clearing in its middle, where the floor leaves room for the decor
// drawn below it: the grass thins into a soil lip around a see-through hole.
void clearingTile(const Output& out, int n) {
    const std::string name = tileName(10 + n);
    Canvas c = out.canvas(name.c_str());
    Canvas tile(c.width() - 2 * kBleed, c.height() - 2 * kBleed);
    paintFloor(tile.cr(), n, tile.width(), tile.height());
    paintWithBleed(c, tile);
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    const uint32_t seed = uint32_t(70 + n);
    blobPath(cr, cx, cy, 122, 92, seed, 0.1);
    fillRadial(cr, cx, cy, 125, hex(0x000000, 0.0), hex(0x2a1a0a, 0.35));
    blobPath(cr, cx, cy, 108, 80, seed, 0.1);
    setColor(cr, hex(0x6a4628));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    blobPath(cr, cx, cy, 100, 73, seed, 0.1);
    cairo_fill(cr);
    cairo_restore(cr);
    out.save(name, c);
}

// ---- the rim ----

// Smooth periodic value noise in [0, 1) on an 8 px lattice; `period` along u, none along v.
double noise(double u, double v, int period, uint32_t seed) {
    const int cells = std::max(1, period / 8);
    auto lattice = [&](int i, int j) {
        uint32_t h =
            uint32_t(((i % cells) + cells) % cells) * 73856093u ^ uint32_t(j) * 19349663u ^ seed * 83492791u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return (h & 0xffffu) / 65536.0;
    };
    const double x = u / 8.0, y = v / 8.0;
    const int i = int(std::floor(x)), j = int(std::floor(y));
    const double fx = x - i, fy = y - j;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = lattice(i, j) + (lattice(i + 1, j) - lattice(i, j)) * sx;
    const double bottom = lattice(i, j + 1) + (lattice(i + 1, j + 1) - lattice(i, j + 1)) * sx;
    return top + (bottom - top) * sy;
}

// The rim's colour at `depth` pixels in from the map's edge, `along` it: a dark drop, a soil
// lip with pebbles, a lit raised edge and a shadow that fades into the floor.
Rgb rimColour(double depth, double along, int period) {
    const double grain = noise(along, depth, period, 5);
    if (depth < 18) {
        Rgb drop = mix(hex(0x140c06), hex(0x4a3220), depth / 18.0);
        return mix(drop, hex(0x000000), 0.25 * noise(along / 2, depth * 4, period / 2, 9));
    }
    if (depth < 31) {
        if (noise(along * 3 / 2, depth * 1.5, period * 3 / 2, 17) > 0.7)
            return mix(hex(0xa8a294), hex(0x6a665e), grain);
        return mix(hex(0x8a5e36), hex(0x5e3e20), grain);
    }
    if (depth < 35) return mix(hex(0xe8c48a), hex(0xb89060), grain);
    const double t = (depth - 35) / (kRimDepth - 35);
    return hex(0x1a1008, 0.5 * (1 - t) * (1 - t));
}

// One rim picture: every pixel takes the colour of its depth from the nearest outer edge.
// `outerLeft` etc. say which sides of the picture lie on the map's edge.
void rimPicture(const Output& out, const std::string& name, bool outerLeft, bool outerRight, bool outerBottom,
                bool outerTop) {
    Canvas c = out.canvas(name.c_str());
    cairo_surface_t* s = c.surface();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s), w = c.width(), h = c.height();
    // Strips repeat every floor tile along the edge; a corner continues the pattern of the
    // strips' ends it lies over.
    const int rowPeriod = 480, columnPeriod = 320;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Depth from the nearest outer side, and the position along that side.
            double fromSide = 1e9, fromEnd = 1e9;
            if (outerLeft) fromSide = x;
            if (outerRight) fromSide = w - 1 - x;
            if (outerTop) fromEnd = y;
            if (outerBottom) fromEnd = h - 1 - y;
            const double depth = std::min(fromSide, fromEnd);
            const bool byColumn = fromSide < fromEnd;
            const int period = byColumn ? columnPeriod : rowPeriod;
            // A corner lies over the ends of two strips, whose shadows already meet there.
            const bool corner = fromSide < 1e9 && fromEnd < 1e9;
            double along = (byColumn ? y : x) - (corner ? 0 : kBleed);
            if (corner)
                along += byColumn ? (outerBottom ? columnPeriod - h : 0) : (outerRight ? rowPeriod - w : 0);
            const bool drawn = depth < (corner ? 35 : kRimDepth);
            Rgb colour = drawn ? rimColour(depth, along, period) : hex(0, 0.0);
            auto* px = reinterpret_cast<uint32_t*>(data + y * stride) + x;
            auto channel = [&](double v) {
                return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * colour.a * 255));
            };
            *px = uint32_t(std::lround(colour.a * 255)) << 24 | channel(colour.r) << 16 |
                  channel(colour.g) << 8 | channel(colour.b);
        }
    }
    cairo_surface_mark_dirty(s);
    out.save(name, c);
}

void rims(const Output& out) {
    // Strips along the bottom, top, left and right edges, then the four corners.
    rimPicture(out, tileName(21), false, false, true, false);
    rimPicture(out, tileName(22), false, false, false, true);
    rimPicture(out, tileName(23), true, false, false, false);
    rimPicture(out, tileName(24), false, true, false, false);
    rimPicture(out, tileName(25), true, false, true, false);
    rimPicture(out, tileName(26), false, true, true, false);
    rimPicture(out, tileName(27), true, false, false, true);
    rimPicture(out, tileName(28), false, true, false, true);
}

// ---- the trap tile ----

// Open paths through the points of each list (x0, y0, x1, y1, ...), ready to stroke.
void crackPaths(cairo_t* cr, std::initializer_list<std::initializer_list<double>> cracks) {
    for (const auto& crack : cracks) {
        const double* p = crack.begin();
        cairo_move_to(cr, p[0], p[1]);
        for (std::size_t i = 2; i + 1 < crack.size(); i += 2) cairo_line_to(cr, p[i], p[i + 1]);
    }
}

// The small square tiles (7 falls, 8 stays): square corners, so that a row of them leaves no
// gaps; the trap tile is warmer and shows hairline cracks to a careful eye.
void squareTile(const Output& out, const char* name, bool trap) {
    Canvas c = out.canvas(name);
    cairo_t* cr = c.cr();
    const double w = c.width();
    cairo_rectangle(cr, 0, 0, w, w);
    setColor(cr, trap ? hex(0x6a4a3a) : hex(0x5a5a52));
    cairo_fill(cr);
    roundedRect(cr, 6, 6, w - 12, w - 12, 8);
    fillShaded(cr, w / 2, w / 2, w / 2, trap ? hex(0xc89a78) : hex(0xb4b0a4));
    if (trap) {
        crackPaths(cr, {{30, 40, 62, 64, 56, 96}, {62, 64, 104, 58}});
        stroke(cr, hex(0x5a3a28, 0.7), 1.5);
    }
    roundedRect(cr, 6, 6, w - 12, w - 12, 8);
    stroke(cr, trap ? hex(0x9a6a4a) : hex(0x8a867a), 4);
    out.save(name, c);
}

// Blinks over a trap tile before it falls: the tile breaking up, wide cracks on a dusty tint.
void warningMask(const Output& out) {
    Canvas c = out.canvas("maskWrite.png");
    cairo_t* cr = c.cr();
    const double w = c.width();
    roundedRect(cr, 6, 6, w - 12, w - 12, 8);
    setColor(cr, hex(0x7a1e0a, 0.38));
    cairo_fill(cr);
    crackPaths(cr, {{20, 30, 60, 62, 52, 100, 80, 142},
                    {60, 62, 110, 54, 140, 20},
                    {110, 54, 122, 110, 150, 132},
                    {52, 100, 20, 120, 12, 150},
                    {122, 110, 90, 140, 86, 156}});
    stroke(cr, hex(0xffe0b0, 0.55), 9, true);
    stroke(cr, hex(0x1a0c04), 5);
    roundedRect(cr, 6, 6, w - 12, w - 12, 8);
    stroke(cr, hex(0xff5a2a), 5);
    out.save("maskWrite.png", c);
}

// ---- what shows below the floor (decor pictures) ----

// The dark ground a fallen trap tile leaves: a pit with crumbling soil walls.
void pit(const Output& out) {
    Canvas c = out.canvas("14.png");
    cairo_t* cr = c.cr();
    const double w = c.width();
    cairo_rectangle(cr, 0, 0, w, w);
    setColor(cr, hex(0x4a3220));
    cairo_fill(cr);
    roundedRect(cr, 10, 10, w - 20, w - 20, 22);
    fillRadial(cr, w / 2, w / 2, w * 0.62, hex(0x080402), hex(0x2e1e10));
    Random rnd(14);
    for (int i = 0; i < 40; ++i) {
        double a = rnd.range(0, 2 * kPi), d = rnd.range(w * 0.3, w * 0.46);
        circle(cr, w / 2 + d * std::cos(a), w / 2 + d * std::sin(a), rnd.range(2, 5));
        setColor(cr, withAlpha(hex(0x7a5a3a), 0.8));
        cairo_fill(cr);
    }
    out.save("14.png", c);
}

// The bare soil under a clearing, a little larger than the hole it shows through.
void soilBed(const Output& out) {
    Canvas c = out.canvas("13.png");
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    blobPath(cr, w / 2, h / 2, w / 2 - 4, h / 2 - 4, 13, 0.05);
    fillRadial(cr, w / 2, h / 2, w / 2, hex(0x7a5634), hex(0x5a3c22));
    Random rnd(13);
    for (int i = 0; i < 120; ++i) {
        circle(cr, rnd.range(30, w - 30), rnd.range(30, h - 30), rnd.range(1, 3));
        setColor(cr, withAlpha(rnd.next() < 0.5 ? hex(0x3a2614) : hex(0xa88660), 0.7));
        cairo_fill(cr);
    }
    out.save("13.png", c);
}

}  // namespace

void drawFloorArt(const Output& out) {
    for (int n = 1; n <= 6; ++n) {
        floorTile(out, n);
        clearingTile(out, n);
    }
    squareTile(out, "a_battleground7.png", true);
    squareTile(out, "a_battleground8.png", false);
    warningMask(out);
    rims(out);
    pit(out);
    soilBed(out);
}

}  // namespace art
