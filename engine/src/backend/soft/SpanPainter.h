#pragma once
// SpanPainter: writes one covered run of a row, from a picture (nearest texel) or a flat
// colour, copied or drawn over what is there. Pictures and output are premultiplied.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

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

template <Blend Mode>
inline void put(uint32_t& out, uint32_t pixel) {
    if constexpr (Mode == Blend::Copy)
        out = pixel;
    else
        out = over(out, pixel);
}

template <Blend Mode, bool Tinted>
void paintTexels(uint32_t* out, const Image& image, const TexelBox& box, const Span& span, const Tint& tint) {
    int32_t u = toFixed(span.u), v = toFixed(span.v);
    const int32_t du = toFixed(span.du), dv = toFixed(span.dv);
    const int count = span.x1 - span.x0;
    if (span.dv == 0.f) {
        // Upright: one texel row for the whole run.
        const uint32_t* texels = image.pixels + std::size_t(clampTexel(v, box.v0, box.v1)) * std::size_t(image.width);
        for (int i = 0; i < count; ++i, u += du) {
            const uint32_t pixel = texels[clampTexel(u, box.u0, box.u1)];
            put<Mode>(out[i], Tinted ? tint.apply(pixel) : pixel);
        }
        return;
    }
    for (int i = 0; i < count; ++i, u += du, v += dv) {
        const std::size_t at = std::size_t(clampTexel(v, box.v0, box.v1)) * std::size_t(image.width) +
                               std::size_t(clampTexel(u, box.u0, box.u1));
        const uint32_t pixel = image.pixels[at];
        put<Mode>(out[i], Tinted ? tint.apply(pixel) : pixel);
    }
}

// One texel per pixel along a row (an upright picture at its own size): a straight run.
inline bool paintUnitRun(uint32_t* out, const Image& image, const TexelBox& box, const Span& span, Blend mode) {
    if (span.dv != 0.f || span.du != 1.f) return false;
    const int u = int(std::floor(span.u)), v = int(std::floor(span.v));
    const int count = span.x1 - span.x0;
    if (u < box.u0 || u + count > box.u1 || v < box.v0 || v >= box.v1) return false;
    const uint32_t* texels = image.pixels + std::size_t(v) * std::size_t(image.width) + std::size_t(u);
    if (mode == Blend::Copy) {
        std::memcpy(out, texels, std::size_t(count) * sizeof(uint32_t));
        return true;
    }
    for (int i = 0; i < count; ++i) out[i] = over(out[i], texels[i]);
    return true;
}

}  // namespace detail

/// Paints `span` of `canvas` from `image`.
inline void paintImageSpan(const Canvas& canvas, const Image& image, const TexelBox& box, const Span& span,
                           Blend mode, const Tint& tint) {
    uint32_t* out = canvas.row(span.y) + span.x0;
    if (tint.isNone()) {
        if (detail::paintUnitRun(out, image, box, span, mode)) return;
        if (mode == Blend::Copy)
            detail::paintTexels<Blend::Copy, false>(out, image, box, span, tint);
        else
            detail::paintTexels<Blend::Over, false>(out, image, box, span, tint);
    } else if (mode == Blend::Copy) {
        detail::paintTexels<Blend::Copy, true>(out, image, box, span, tint);
    } else {
        detail::paintTexels<Blend::Over, true>(out, image, box, span, tint);
    }
}

/// Paints `span` of `canvas` with one premultiplied colour.
inline void paintColourSpan(const Canvas& canvas, const Span& span, uint32_t colour) {
    uint32_t* out = canvas.row(span.y) + span.x0;
    const int count = span.x1 - span.x0;
    const uint32_t alpha = colour >> 24;
    if (alpha == 255) {
        for (int i = 0; i < count; ++i) out[i] = colour;
        return;
    }
    const uint32_t keep = 255 - alpha;
    for (int i = 0; i < count; ++i) out[i] = colour + scaleChannels(out[i], keep);
}

}  // namespace engine::soft
