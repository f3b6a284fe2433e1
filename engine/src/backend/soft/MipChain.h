#pragma once
// MipChain: a picture's premultiplied pixels at its own size and at halves of it, each made
// on first use. A picture drawn at half its size or less is read from a smaller copy: it
// looks smoother, and the texels a turned draw reads sit close together in memory.

#include <cstdint>
#include <memory>
#include <vector>

#include "backend/soft/SpanPainter.h"

namespace engine::soft {

class MipChain {
public:
    /// The smallest copy kept: an eighth of the picture.
    static constexpr int Deepest = 3;

    bool empty() const { return m_levels.empty(); }
    /// Level 0 from straight-alpha RGBA bytes, rows `pitch` bytes apart.
    void build(const uint8_t* rgba, int width, int height, int pitch);
    /// Level 0 made in place: straight-alpha RGBA bytes, rows exactly `width` pixels apart,
    /// become premultiplied words in the same memory, which must outlive the chain. No new
    /// memory is touched (for a large picture, thousands of pages fewer).
    void buildInPlace(uint8_t* rgba, int width, int height);
    /// Level 0 is `pixels`, already premultiplied words (by premultiplyInPlace), which must
    /// outlive the chain.
    void adopt(uint32_t* pixels, int width, int height);
    /// Straight-alpha RGBA bytes, rows exactly `width` pixels apart, turned into
    /// premultiplied words in the same memory.
    static void premultiplyInPlace(uint8_t* rgba, int width, int height);
    /// Level `level` (0 = full size), halved from the one above on first use; a level
    /// past one texel wide or high is not made and the deepest one made is returned.
    /// A texel coordinate of the full picture is divided by 2^`*made` on the level returned.
    Image level(int level, int* made = nullptr);
    /// The level to read for a picture drawn at `texelsPerPixel` (the lesser of both axes).
    static int levelFor(float texelsPerPixel);

private:
    struct Level {
        // Filled as soon as made, so left unset by the allocation (one pass over new pages).
        std::unique_ptr<uint32_t[]> owned;
        uint32_t* pixels = nullptr;
        int width = 0;
        int height = 0;
    };
    static Level halve(const Level& from);
    static Level allocate(int width, int height);
    std::vector<Level> m_levels;
};

}  // namespace engine::soft
