#pragma once
// Shared drawing helpers for the art generators: colours, a Cairo canvas, common shapes
// and outlined text in DejaVu Sans Bold.

#include <cairo.h>

#include <cstdint>
#include <string>

namespace art {

struct Rgb {
    double r = 0, g = 0, b = 0, a = 1;
};

Rgb hex(uint32_t rgb, double alpha = 1.0);
Rgb mix(const Rgb& a, const Rgb& b, double t);
Rgb lighter(const Rgb& c, double t);
Rgb darker(const Rgb& c, double t);
Rgb withAlpha(const Rgb& c, double alpha);

/// An ARGB32 image with its drawing context. Not copyable; movable.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return m_cr; }
    cairo_surface_t* surface() const { return m_surface; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    /// Writes the image as PNG, creating the folders on the way; throws on failure.
    void save(const std::string& path) const;

private:
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cr = nullptr;
    int m_width = 0;
    int m_height = 0;
};

void setColor(cairo_t* cr, const Rgb& c);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle(cairo_t* cr, double cx, double cy, double r);
void starPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points,
              double rotationDeg = 0);

/// Fills the current path with a radial gradient whose light spot sits up-left of (cx, cy).
void fillShaded(cairo_t* cr, double cx, double cy, double r, const Rgb& base, bool preserve = false);
void fillRadial(cairo_t* cr, double cx, double cy, double r, const Rgb& inner, const Rgb& outer,
                bool preserve = false);
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& from,
                const Rgb& to, bool preserve = false);
void stroke(cairo_t* cr, const Rgb& c, double width, bool preserve = false);

/// Fill then outline the current path.
void fillStroke(cairo_t* cr, const Rgb& fill, const Rgb& line, double width);

/// The bold UI face (DejaVu Sans Bold), loaded once.
cairo_font_face_t* boldFace();
/// Text centred on (cx, cy), filled with `fill` over an outline `outlineWidth` wide.
void outlinedText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                  const Rgb& fill, const Rgb& outline, double outlineWidth);
/// The largest size up to `size` at which `text` fits `maxWidth`.
double fitTextSize(cairo_t* cr, const std::string& text, double size, double maxWidth);

/// A closed wobbly ellipse path (stones, puddles, soil): radii vary by up to `bumps` of
/// themselves, the same for the same seed.
void blobPath(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t seed, double bumps);

/// A soft round glow of colour c fading to transparent at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, const Rgb& c);

/// A glossy rounded button face of colour c covering the rectangle.
void glossyButton(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& c);
/// A glossy round button of colour c.
void glossyDisc(cairo_t* cr, double cx, double cy, double r, const Rgb& c);

/// Deterministic pseudo-random numbers, so that every build draws the same pictures.
class Random {
public:
    explicit Random(uint32_t seed) : m_state(seed ? seed : 1u) {}
    double next();  // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    uint32_t m_state;
};

constexpr double kPi = 3.14159265358979323846;
inline double rad(double deg) { return deg * kPi / 180.0; }

}  // namespace art
