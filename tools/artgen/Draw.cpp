/*
 * Wraps Cairo in two kinds of helpers that work together through the context's current path. Shape
 * functions such as roundedRect() and starPath() only add to that path; fills and strokes then
 * paint it and clear it, unless told to preserve it for a following call. The gradient fills build
 * a pattern and hand it to finishFill(), which paints and releases it. Composite helpers such as
 * glow() and glossyButton() do both steps themselves, so they expect no unfinished path on entry.
 * Canvas owns the surface and context being drawn on and writes the result out as PNG.
 */
#include "Draw.h"
#include "FastPng.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace art {

// Reads 0xRRGGBB and ignores the top byte: 0xff8000 gives 1, about 0.502 and 0. The alpha is kept
// separate, not multiplied into the colours.
Rgb hex(uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

Rgb mix(const Rgb& a, const Rgb& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The white target carries the alpha of c, so mixing changes the colour but not the opacity.
Rgb lighter(const Rgb& c, double t) { return mix(c, {1, 1, 1, c.a}, t); }
Rgb darker(const Rgb& c, double t) { return mix(c, {0, 0, 0, c.a}, t); }
Rgb withAlpha(const Rgb& c, double alpha) { return {c.r, c.g, c.b, alpha}; }

Canvas::Canvas(int width, int height) : m_width(width), m_height(height) {
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    m_cr = cairo_create(m_surface);
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    // The pointers are null in a canvas that has been moved from.
    if (m_cr) cairo_destroy(m_cr);
    if (m_surface) cairo_surface_destroy(m_surface);
}

// The members start out null, and the swap hands those nulls to the source, whose destructor then
// frees nothing.
Canvas::Canvas(Canvas&& other) noexcept { *this = std::move(other); }

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    std::swap(m_surface, other.m_surface);
    std::swap(m_cr, other.m_cr);
    std::swap(m_width, other.m_width);
    std::swap(m_height, other.m_height);
    return *this;
}

void Canvas::save(const std::string& path) const {
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    // Cairo may still hold pending drawing; it has to reach the pixels before the writer gets the
    // surface.
    cairo_surface_flush(m_surface);
    writeFastPng(m_surface, path);
}

void setColor(cairo_t* cr, const Rgb& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half a side would make the corner arcs overlap. A box of 10 by 40 with r = 18
    // gets 5.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A zero scale would make the matrix impossible to invert and put the context into an error
    // state, hence the minimum. The scale is undone before anything is stroked, so the outline
    // keeps an even width.
    cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

void starPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points,
              double rotationDeg) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double r = (i % 2 == 0) ? rOuter : rInner;
        // The -90 puts the first tip at the top. Five points give ten corners 36 degrees apart,
        // outer and inner in turn.
        double a = rad(rotationDeg - 90 + i * 180.0 / points);
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

static void finishFill(cairo_t* cr, cairo_pattern_t* pat, bool preserve) {
    cairo_set_source(cr, pat);
    if (preserve)
        cairo_fill_preserve(cr);
    else
        cairo_fill(cr);
    // The context holds its own reference after cairo_set_source(), so this drops the creator's;
    // callers must not use the pattern afterwards.
    cairo_pattern_destroy(pat);
}

static void addStop(cairo_pattern_t* pat, double at, const Rgb& c) {
    cairo_pattern_add_color_stop_rgba(pat, at, c.r, c.g, c.b, c.a);
}

void fillShaded(cairo_t* cr, double cx, double cy, double r, const Rgb& base, bool preserve) {
    cairo_pattern_t* pat =
        cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r * 1.15);
    addStop(pat, 0, lighter(base, 0.45));
    addStop(pat, 0.55, base);
    addStop(pat, 1, darker(base, 0.45));
    finishFill(cr, pat, preserve);
}

void fillRadial(cairo_t* cr, double cx, double cy, double r, const Rgb& inner, const Rgb& outer,
                bool preserve) {
    cairo_pattern_t* pat = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    addStop(pat, 0, inner);
    addStop(pat, 1, outer);
    finishFill(cr, pat, preserve);
}

void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& from,
                const Rgb& to, bool preserve) {
    cairo_pattern_t* pat = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStop(pat, 0, from);
    addStop(pat, 1, to);
    finishFill(cr, pat, preserve);
}

void stroke(cairo_t* cr, const Rgb& c, double width, bool preserve) {
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    if (preserve)
        cairo_stroke_preserve(cr);
    else
        cairo_stroke(cr);
}

void fillStroke(cairo_t* cr, const Rgb& fill, const Rgb& line, double width) {
    setColor(cr, fill);
    cairo_fill_preserve(cr);
    stroke(cr, line, width);
}

cairo_font_face_t* boldFace() {
    // Loaded on the first call; if that throws, the next call tries again. The FreeType library
    // and face are never released, because the Cairo face goes on using them. Callers only borrow
    // the result.
    static cairo_font_face_t* face = [] {
        static FT_Library library;
        FT_Face ftFace;
        const char* path = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, path, 0, &ftFace) != 0)
            throw std::runtime_error(std::string("cannot load the font ") + path);
        return cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    }();
    return face;
}

void outlinedText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                  const Rgb& fill, const Rgb& outline, double outlineWidth) {
    cairo_save(cr);
    cairo_set_font_face(cr, boldFace());
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_font_extents_t fext;
    cairo_font_extents(cr, &fext);
    double x = cx - ext.x_advance / 2;
    double y = cy + (fext.ascent - fext.descent) / 2 - size * 0.06;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    if (outlineWidth > 0) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Stroked at double width before the fill covers the inner half: an outlineWidth of 6
        // strokes 12 and leaves 6 visible.
        stroke(cr, outline, outlineWidth * 2, true);
    }
    setColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

double fitTextSize(cairo_t* cr, const std::string& text, double size, double maxWidth) {
    cairo_save(cr);
    cairo_set_font_face(cr, boldFace());
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_restore(cr);
    // Text without any advance returns here, which also avoids a division by zero. Otherwise the
    // size shrinks in proportion: 26 with an advance of 200 and a limit of 150 gives 19.5.
    if (ext.x_advance <= maxWidth || ext.x_advance <= 0) return size;
    return size * maxWidth / ext.x_advance;
}

void glow(cairo_t* cr, double cx, double cy, double r, const Rgb& c) {
    circle(cr, cx, cy, r);
    cairo_pattern_t* pat = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    addStop(pat, 0, c);
    addStop(pat, 0.4, withAlpha(c, c.a * 0.5));
    addStop(pat, 1, withAlpha(c, 0));
    finishFill(cr, pat, false);
}

void glossyButton(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& c) {
    // Dark rim, coloured body with a vertical gradient, soft top shine.
    roundedRect(cr, x, y, w, h, radius);
    setColor(cr, darker(c, 0.55));
    cairo_fill(cr);
    // Starting 3 down but 8 shorter leaves a rim of 3 at the top and 5 at the bottom, like a
    // raised edge.
    roundedRect(cr, x + 3, y + 3, w - 6, h - 8, radius - 3);
    fillLinear(cr, 0, y, 0, y + h, lighter(c, 0.25), darker(c, 0.15));
    roundedRect(cr, x + 8, y + 6, w - 16, (h - 8) * 0.42, (radius - 6) * 0.8);
    fillLinear(cr, 0, y + 6, 0, y + 6 + (h - 8) * 0.42, withAlpha(hex(0xffffff), 0.55),
               withAlpha(hex(0xffffff), 0.08));
}

void glossyDisc(cairo_t* cr, double cx, double cy, double r, const Rgb& c) {
    circle(cr, cx, cy, r);
    setColor(cr, darker(c, 0.55));
    cairo_fill(cr);
    circle(cr, cx, cy, r - 3);
    fillLinear(cr, 0, cy - r, 0, cy + r, lighter(c, 0.25), darker(c, 0.2));
    // The shine spans from 0.78 r to 0.06 r above the centre, and its gradient covers just that
    // stretch.
    ellipse(cr, cx, cy - r * 0.42, r * 0.62, r * 0.36);
    fillLinear(cr, 0, cy - r * 0.8, 0, cy - r * 0.05, withAlpha(hex(0xffffff), 0.6),
               withAlpha(hex(0xffffff), 0.05));
}

double Random::next() {
    // xorshift32
    m_state ^= m_state << 13;
    // A state of zero would stay zero for good; the constructor swaps a zero seed for 1, and these
    // steps never turn a nonzero state into zero.
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // The low 24 bits divided by 2^24 stay below 1.
    return (m_state & 0xffffff) / double(0x1000000);
}

void blobPath(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t seed, double bumps) {
    Random rnd(seed);
    const int n = 14;
    double radii[n];
    for (double& r : radii) r = 1 + rnd.range(-bumps, bumps);
    for (int i = 0; i <= n; ++i) {
        // The modulo makes the last corner reuse the first radius, so the outline meets itself.
        // Bumps of 0.1 keep each corner between 0.9 and 1.1 of the plain ellipse.
        double a = 2 * kPi * i / n;
        double x = cx + rx * radii[i % n] * std::cos(a), y = cy + ry * radii[i % n] * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

}  // namespace art
