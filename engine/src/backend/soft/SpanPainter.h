#pragma once
// SpanPainter: writes one covered run of a row, from a picture (nearest texel) or a flat
// colour, copied or drawn over what is there. Pictures and output are premultiplied.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "backend/soft/PixelRuns.h"
#include "backend/soft/Premultiplied.h"
#include "backend/soft/QuadSpans.h"

namespace engine::soft {

/// Premultiplied pixels, rows top to bottom, `width` words each.
struct Image {
    const uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

/// Premultiplied output pixels, rows `pitch` words apart.
struct Canvas {
    uint32_t* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
    uint32_t* row(int y) const { return pixels + std::size_t(y) * std::size_t(pitch); }
};

enum class Blend { Copy, Over };

/// Texels a draw may read: [u0, u1) x [v0, v1).
struct TexelBox {
    int u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

namespace detail {

constexpr float FixedOne = 65536.f;

inline int32_t toFixed(float value) {
    // Texture coordinates stay within a picture; the clamp only keeps the cast defined.
    return int32_t(std::clamp(value, -16.f, 32000.f) * FixedOne);
}

inline int clampTexel(int32_t fixed, int lo, int hi) {
    const int texel = fixed >> 16;
    return texel < lo ? lo : (texel >= hi ? hi - 1 : texel);
}

// The texels under `count` pixels of a span, nearest to each pixel's centre.
inline void sampleTexels(uint32_t* texels, const Image& image, const TexelBox& box, const Span& span, int first,
                         int count) {
    int32_t u = toFixed(span.u + span.du * float(first)), v = toFixed(span.v + span.dv * float(first));
    const int32_t du = toFixed(span.du), dv = toFixed(span.dv);
    if (span.dv == 0.f) {
        // Upright: one texel row for the whole run.
        const uint32_t* row = image.pixels + std::size_t(clampTexel(v, box.v0, box.v1)) * std::size_t(image.width);
        for (int i = 0; i < count; ++i, u += du) texels[i] = row[clampTexel(u, box.u0, box.u1)];
        return;
    }
    for (int i = 0; i < count; ++i, u += du, v += dv)
        texels[i] = image.pixels[std::size_t(clampTexel(v, box.v0, box.v1)) * std::size_t(image.width) +
                                 std::size_t(clampTexel(u, box.u0, box.u1))];
}

// The texels of a span that steps one texel per pixel along a row (an upright picture at
// its own size), read in place; nullptr for any other span.
inline const uint32_t* unitRun(const Image& image, const TexelBox& box, const Span& span) {
    if (span.dv != 0.f || span.du != 1.f) return nullptr;
    const int u = int(std::floor(span.u)), v = int(std::floor(span.v));
    if (u < box.u0 || u + (span.x1 - span.x0) > box.u1 || v < box.v0 || v >= box.v1) return nullptr;
    return image.pixels + std::size_t(v) * std::size_t(image.width) + std::size_t(u);
}

inline void tintRun(uint32_t* pixels, int count, const Tint& tint) {
    if (tint.isWhite()) {
        scaleRun(pixels, tint.a, count);
        return;
    }
    for (int i = 0; i < count; ++i) pixels[i] = tint.apply(pixels[i]);
}

inline void putRun(uint32_t* out, const uint32_t* pixels, int count, Blend mode) {
    if (mode == Blend::Copy)
        std::memcpy(out, pixels, std::size_t(count) * sizeof(uint32_t));
    else
        overRun(out, pixels, count);
}

}  // namespace detail

/// Paints `span` of `canvas` from `image`.
inline void paintImageSpan(const Canvas& canvas, const Image& image, const TexelBox& box, const Span& span,
                           Blend mode, const Tint& tint) {
    uint32_t* out = canvas.row(span.y) + span.x0;
    const int count = span.x1 - span.x0;
    const uint32_t* inPlace = detail::unitRun(image, box, span);
    if (inPlace && tint.isNone()) {
        detail::putRun(out, inPlace, count, mode);
        return;
    }
    // Sampled (and tinted) a chunk at a time, then put down as one run.
    constexpr int Chunk = 256;
    uint32_t texels[Chunk];
    for (int first = 0; first < count; first += Chunk) {
        const int n = std::min(Chunk, count - first);
        if (inPlace)
            std::memcpy(texels, inPlace + first, std::size_t(n) * sizeof(uint32_t));
        else
            detail::sampleTexels(texels, image, box, span, first, n);
        if (!tint.isNone()) detail::tintRun(texels, n, tint);
        detail::putRun(out + first, texels, n, mode);
    }
}

/// Paints `span` of `canvas` with one premultiplied colour.
inline void paintColourSpan(const Canvas& canvas, const Span& span, uint32_t colour) {
    uint32_t* out = canvas.row(span.y) + span.x0;
    const int count = span.x1 - span.x0;
    if (colour >> 24 == 255)
        std::fill_n(out, count, colour);
    else
        overColourRun(out, colour, count);
}

}  // namespace engine::soft
