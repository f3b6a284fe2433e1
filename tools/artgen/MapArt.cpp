// The level map's 8 pages (and one more beyond each end): grass, a dirt path winding through all of them, stones and
// flowers beside it. Each page is drawn over the whole strip shifted by its offset, so
// the pages meet without a seam.
#include <cmath>
#include <string>

#include "ArtGroups.h"
#include "MapPath.h"

namespace art {

namespace {

// Distance from (x, y) (layout space) to the path, roughly: the vertical gap is enough
// where the path is flat and errs on the safe side where it is steep.
double gapToPath(double x, double y) { return std::fabs(y - mapPathY(x)); }

// The light patches of page `page`, drawn shifted by `shift` pixels.
void patches(cairo_t* cr, int page, double shift) {
    Random rnd(uint32_t(5000 + page));
    for (int i = 0; i < 30; ++i) {
        double x = rnd.range(0, kMapPageWidth), y = rnd.range(0, kMapPageHeight);
        glow(cr, x + shift, y, rnd.range(40, 110), hex(0x9ad86a, 0.35));
    }
}

void grass(cairo_t* cr, int page) {
    cairo_rectangle(cr, 0, 0, kMapPageWidth, kMapPageHeight);
    fillLinear(cr, 0, 0, 0, kMapPageHeight, hex(0x7cbc50), hex(0x4e9236));
    // The neighbours' patches that reach over the edges too, so that pages meet without a seam.
    for (int next = page - 1; next <= page + 1; ++next) patches(cr, next, (next - page) * kMapPageWidth);
    Random rnd(uint32_t(1000 + page));
    for (int i = 0; i < 1100; ++i) {
        double x = rnd.range(0, kMapPageWidth), y = rnd.range(0, kMapPageHeight);
        double a = rnd.range(-0.5, 0.5), l = rnd.range(5, 11);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + l * std::sin(a), y - l * std::cos(a));
        stroke(cr, rnd.next() < 0.5 ? hex(0x3a7426, 0.7) : hex(0xb4e684, 0.7), 2);
    }
}

// The path over the whole strip, in the page's own pixels (cairo y down).
void tracePath(cairo_t* cr, double offset) {
    bool first = true;
    for (double x = offset - 60; x <= offset + kMapPageWidth + 60; x += 6) {
        double cx = x - offset, cy = kMapPageHeight - mapPathY(x);
        if (first)
            cairo_move_to(cr, cx, cy);
        else
            cairo_line_to(cr, cx, cy);
        first = false;
    }
}

void path(cairo_t* cr, double offset) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    tracePath(cr, offset);
    stroke(cr, hex(0x000000, 0.18), 92);
    tracePath(cr, offset);
    stroke(cr, hex(0x7a5a2e), 84);
    tracePath(cr, offset);
    stroke(cr, hex(0xd8b878), 72);
    tracePath(cr, offset);
    const double dash[] = {3, 18};
    cairo_set_dash(cr, dash, 2, 0);
    stroke(cr, hex(0xf6e2b0), 5);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void stone(cairo_t* cr, double x, double y, double r, Random& rnd) {
    ellipse(cr, x + 3, y + 4, r * 1.2, r * 0.8);
    setColor(cr, hex(0x000000, 0.25));
    cairo_fill(cr);
    ellipse(cr, x, y, r * 1.2, r * 0.8);
    fillShaded(cr, x, y, r * 1.2, mix(hex(0x9a9a94), hex(0xc8c4b8), rnd.next()), true);
    stroke(cr, hex(0x4a4a44), 2);
}

void flower(cairo_t* cr, double x, double y, double r, const Rgb& petal) {
    for (int p = 0; p < 5; ++p) {
        double a = rad(p * 72);
        circle(cr, x + r * std::cos(a), y + r * std::sin(a), r * 0.8);
        setColor(cr, petal);
        cairo_fill(cr);
    }
    circle(cr, x, y, r * 0.6);
    setColor(cr, hex(0xffd23a));
    cairo_fill(cr);
}

// Stones and flowers scattered over the page but kept off the path and its node places.
void props(cairo_t* cr, double page, double offset) {
    Random rnd(uint32_t(77 + page * 13));
    const Rgb petals[] = {hex(0xffffff), hex(0xf57aa8), hex(0xffe45a), hex(0xb58af5)};
    for (int i = 0; i < 70; ++i) {
        double x = rnd.range(10, kMapPageWidth - 10), y = rnd.range(10, kMapPageHeight - 10);
        if (gapToPath(offset + x, y) < 80) continue;
        double cy = kMapPageHeight - y;
        if (rnd.next() < 0.3)
            stone(cr, x, cy, rnd.range(8, 18), rnd);
        else
            flower(cr, x, cy, rnd.range(5, 9), petals[i % 4]);
    }
}

}  // namespace

// Pages 0 and 9 continue the strip beyond its ends: a window wider than 3:2 shows some of
// them beside the first and the last page.
void drawMapPages(const Output& out) {
    for (int page = -1; page <= kMapPages; ++page) {
        Canvas c(kMapPageSize.width, kMapPageSize.height);
        cairo_t* cr = c.cr();
        double offset = page * kMapPageWidth;
        grass(cr, page);
        props(cr, page, offset);
        path(cr, offset);
        out.save("ui/map_page" + std::to_string(page + 1) + ".png", c);
    }
}

}  // namespace art
