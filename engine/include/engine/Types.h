/*
 * Does the 2D arithmetic on float points, sizes and rectangles, and maps them between coordinate
 * spaces. Operations return new values, apart from the compound assignments on vectors, which
 * change their left side. A rectangle is stored as an origin and a size, and its far edges are
 * computed on demand. Transforms build on both: points go through the matrix one at a time, and
 * rectangles go through it corner by corner.
 */
#pragma once
// Plain value types shared by the whole engine: points, sizes, rectangles, colours, transforms.

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact float comparison with no tolerance, so two results that differ only by rounding are
    // unequal; NaN equals nothing, itself included.
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    // Skips the square root; compare it with a squared distance, such as 25 for a radius of 5.
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    /// Angle of the vector in radians, counter-clockwise from +x.
    float angle() const { return std::atan2(y, x); }
    /// Unit vector; the zero vector stays zero.
    Vec2 normalized() const {
        float l = length();
        // The test keeps the zero vector from dividing 0 by 0, which would give NaN. (3, 4) has
        // length 5 and becomes (0.6, 0.8).
        return l > 0.f ? Vec2{x / l, y / l} : Vec2{};
    }
    /// Rotated counter-clockwise by `radians` around the origin.
    Vec2 rotated(float radians) const {
        float c = std::cos(radians), s = std::sin(radians);
        return {x * c - y * s, x * s + y * c};
    }
};

struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    Size operator*(float s) const { return {width * s, height * s}; }
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
};

// The origin is the corner with the smallest x and y as long as the size is not negative; with a
// negative width or height the minimum exceeds the maximum and containsPoint() matches nothing.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    float getMaxY() const { return origin.y + size.height; }
    /// Inclusive on all four edges.
    bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    bool intersectsRect(const Rect& r) const {
        // Tests for a gap on either axis and negates it. The strict comparisons make touching
        // edges count: x ranges 0 to 10 and 10 to 15 intersect, because 10 < 10 is false.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t pr, uint8_t pg, uint8_t pb) : r(pr), g(pg), b(pb) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
    static const Color3B WHITE, BLACK, GRAY, RED, GREEN, BLUE, YELLOW;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t pr, uint8_t pg, uint8_t pb, uint8_t pa) : r(pr), g(pg), b(pb), a(pa) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

/// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults form the identity, so a default-constructed transform leaves points unchanged.
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// Axis-aligned bounds of the four transformed corners of `r`.
    Rect applyToRect(const Rect& r) const {
        // All four corners are needed because a rotation can make any of them the extreme. With
        // a=0, b=1, c=-1, d=0, a 4 x 2 rectangle at the origin becomes origin (-2, 0), size 2 x 4.
        Vec2 p0 = apply(Vec2(r.getMinX(), r.getMinY())), p1 = apply(Vec2(r.getMaxX(), r.getMinY()));
        Vec2 p2 = apply(Vec2(r.getMaxX(), r.getMaxY())), p3 = apply(Vec2(r.getMinX(), r.getMaxY()));
        float minX = std::fmin(std::fmin(p0.x, p1.x), std::fmin(p2.x, p3.x));
        float maxX = std::fmax(std::fmax(p0.x, p1.x), std::fmax(p2.x, p3.x));
        float minY = std::fmin(std::fmin(p0.y, p1.y), std::fmin(p2.y, p3.y));
        float maxY = std::fmax(std::fmax(p0.y, p1.y), std::fmax(p2.y, p3.y));
        return Rect(minX, minY, maxX - minX, maxY - minY);
    }
    /// this applied after `inner`: (this * inner)(p) == this(inner(p)).
    AffineTransform concat(const AffineTransform& inner) const {
        // The inner translation goes through the outer matrix before the outer translation is
        // added: outer scale 2 with tx 10 and inner tx 5 give 2 * 5 + 10 = 20. Swapping the
        // operands generally changes the result.
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,
                a * inner.c + c * inner.d, b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    AffineTransform inverted() const {
        float det = a * d - b * c;
        // A transform that flattens the plane, such as a scale of 0 on one axis, has no inverse;
        // the identity is returned and the caller gets no other signal.
        if (det == 0.f) return {};
        float id = 1.f / det;
        // For scale 2 with tx 10, det is 4 and the inverse has scale 0.5 and tx -5, so 20 maps
        // back to 5.
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
    static const AffineTransform IDENTITY;
};

}  // namespace engine
