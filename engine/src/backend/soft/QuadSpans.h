#pragma once
// QuadSpans: the rows of output pixels a parallelogram covers. A pixel belongs to the quad
// when its centre lies inside (left and top edges in, right and bottom out), so two quads
// that share an edge neither overlap nor leave a gap between them, at any position or turn.

#include <algorithm>
#include <cmath>

#include <SDL_rect.h>

namespace engine::soft {

using Point = SDL_FPoint;

/// Pixel rectangle [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

/// One covered run of a row: pixels [x0, x1) of row y, with the texture coordinate at the
/// centre of pixel x0 and its step from one pixel to the next.
struct Span {
    int y = 0, x0 = 0, x1 = 0;
    float u = 0.f, v = 0.f;
    float du = 0.f, dv = 0.f;
};

/// The quad with corners `corner[0]` (its origin), `corner[1]` (along its first edge) and
/// `corner[3]` (along its second), in output pixels; `uv` gives the texture coordinate at
/// the same corners. Calls `emit(span)` for each row inside `bounds`.
template <class Emit>
void forEachSpan(const Point corner[4], const Point uv[4], const PixelBox& bounds, Emit&& emit) {
    const float e1x = corner[1].x - corner[0].x, e1y = corner[1].y - corner[0].y;
    const float e2x = corner[3].x - corner[0].x, e2y = corner[3].y - corner[0].y;
    const float det = e1x * e2y - e1y * e2x;
    if (std::fabs(det) < 1e-6f) return;
    // Where a point lies along each edge (0 at the origin, 1 at the far side), as planes.
    const float ax = e2y / det, ay = -e2x / det, a0 = -(corner[0].x * ax + corner[0].y * ay);
    const float bx = -e1y / det, by = e1x / det, b0 = -(corner[0].x * bx + corner[0].y * by);
    const float du1 = uv[1].x - uv[0].x, du3 = uv[3].x - uv[0].x;
    const float dv1 = uv[1].y - uv[0].y, dv3 = uv[3].y - uv[0].y;
    const float ux = ax * du1 + bx * du3, uy = ay * du1 + by * du3;
    const float vx = ax * dv1 + bx * dv3, vy = ay * dv1 + by * dv3;

    float minY = corner[0].y, maxY = corner[0].y;
    for (int i = 1; i < 4; ++i) {
        minY = std::min(minY, corner[i].y);
        maxY = std::max(maxY, corner[i].y);
    }
    const int rowBegin = std::max(bounds.y0, int(std::ceil(std::max(minY, float(bounds.y0)) - 0.5f)));
    const int rowEnd = std::min(bounds.y1, int(std::ceil(std::min(maxY, float(bounds.y1)) - 0.5f)));
    constexpr float Far = 1e30f;
    for (int y = rowBegin; y < rowEnd; ++y) {
        const float cy = float(y) + 0.5f;
        float lo = -Far, hi = Far;
        // Narrows [lo, hi) to the centres x where 0 <= k0 + kx * x < 1.
        const auto within = [&lo, &hi](float k0, float kx) {
            if (kx > 1e-9f) {
                lo = std::max(lo, -k0 / kx);
                hi = std::min(hi, (1.f - k0) / kx);
            } else if (kx < -1e-9f) {
                lo = std::max(lo, (1.f - k0) / kx);
                hi = std::min(hi, -k0 / kx);
            } else if (k0 < 0.f || k0 >= 1.f) {
                hi = lo;
            }
        };
        within(a0 + ay * cy, ax);
        within(b0 + by * cy, bx);
        if (hi <= lo) continue;
        lo = std::clamp(lo, float(bounds.x0), float(bounds.x1));
        hi = std::clamp(hi, float(bounds.x0), float(bounds.x1));
        Span span;
        span.y = y;
        span.x0 = std::max(bounds.x0, int(std::ceil(lo - 0.5f)));
        span.x1 = std::min(bounds.x1, int(std::ceil(hi - 0.5f)));
        if (span.x1 <= span.x0) continue;
        const float cx = float(span.x0) + 0.5f;
        // The texture coordinate at that centre, from the corner's.
        const float px = cx - corner[0].x, py = cy - corner[0].y;
        span.u = uv[0].x + ux * px + uy * py;
        span.v = uv[0].y + vx * px + vy * py;
        span.du = ux;
        span.dv = vx;
        emit(span);
    }
}

}  // namespace engine::soft
