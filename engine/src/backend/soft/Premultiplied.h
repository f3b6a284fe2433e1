#pragma once
// Pixels as the software renderer keeps them: 0xAARRGGBB words with the colour already
// multiplied by its alpha, so that drawing one over another is one multiply per channel
// pair and a fully transparent pixel is plain zero.

#include <cstdint>

namespace engine::soft {

/// x * k / 255 on all four channels at once (rounded), the red/blue and alpha/green pairs
/// each in one 32-bit multiply.
inline uint32_t scaleChannels(uint32_t x, uint32_t k) {
    uint32_t rb = (x & 0x00FF00FFu) * k + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((x >> 8) & 0x00FF00FFu) * k + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

/// `source` drawn over `destination` (both premultiplied). Without branches: the edges of
/// pictures mix opaque, clear and partly clear pixels, which a branch would guess wrong.
inline uint32_t over(uint32_t destination, uint32_t source) {
    return source + scaleChannels(destination, 255 - (source >> 24));
}

/// a * b / 255, rounded (without a division).
inline uint8_t multiply255(unsigned a, unsigned b) {
    const unsigned t = a * b + 128u;
    return uint8_t((t + (t >> 8)) >> 8);
}

/// A straight-alpha colour as a premultiplied word.
inline uint32_t premultiply(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return uint32_t(a) << 24 | uint32_t(multiply255(r, a)) << 16 | uint32_t(multiply255(g, a)) << 8 |
           uint32_t(multiply255(b, a));
}

/// A premultiplied word back to straight-alpha channels.
inline void unpremultiply(uint32_t pixel, uint8_t& r, uint8_t& g, uint8_t& b, uint8_t& a) {
    a = uint8_t(pixel >> 24);
    const auto channel = [&](int shift) -> uint8_t {
        if (a == 0) return 0;
        const unsigned value = (pixel >> shift) & 0xFFu;
        const unsigned straight = (value * 255u + a / 2u) / a;
        return uint8_t(straight > 255u ? 255u : straight);
    };
    r = channel(16);
    g = channel(8);
    b = channel(0);
}

/// A colour that multiplies every pixel drawn with it: red, green and blue apart, and an
/// opacity that scales the whole premultiplied pixel.
struct Tint {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    bool isWhite() const { return r == 255 && g == 255 && b == 255; }
    bool isNone() const { return isWhite() && a == 255; }

    uint32_t apply(uint32_t pixel) const {
        if (a != 255) pixel = scaleChannels(pixel, a);
        if (isWhite()) return pixel;
        return (pixel & 0xFF000000u) | uint32_t(multiply255((pixel >> 16) & 0xFFu, r)) << 16 |
               uint32_t(multiply255((pixel >> 8) & 0xFFu, g)) << 8 | uint32_t(multiply255(pixel & 0xFFu, b));
    }
};

}  // namespace engine::soft
