#pragma once
// MipChain: a picture's premultiplied pixels at its own size and at halves of it, each made
// on first use. A picture drawn at half its size or less is read from a smaller copy: it
// looks smoother, and the texels a turned draw reads sit close together in memory.

#include <cstdint>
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
    /// Level `level` (0 = full size), halved from the one above on first use; a level
    /// past one texel wide or high is not made and the deepest one made is returned.
    /// A texel coordinate of the full picture is divided by 2^`*made` on the level returned.
    Image level(int level, int* made = nullptr);
    /// The level to read for a picture drawn at `texelsPerPixel` (the lesser of both axes).
    static int levelFor(float texelsPerPixel);

private:
    struct Level {
        std::vector<uint32_t> pixels;
        int width = 0;
        int height = 0;
    };
    static Level halve(const Level& from);
    std::vector<Level> m_levels;
};

}  // namespace engine::soft
