/*
 * Turns straight-alpha bytes into premultiplied words as level 0, either copied into memory of its
 * own or kept in the caller's. Smaller levels are then halved from one another when a draw first
 * asks for them. Asking can therefore grow the chain, and a new level 0 discards the old levels.
 */
#include "backend/soft/MipChain.h"

#include <algorithm>

#include "backend/soft/Premultiplied.h"

namespace engine::soft {

MipChain::Level MipChain::allocate(int width, int height) {
    Level level;
    level.width = width;
    level.height = height;
    level.owned.reset(new uint32_t[std::size_t(width) * std::size_t(height)]);
    level.pixels = level.owned.get();
    return level;
}

void MipChain::build(const uint8_t* rgba, int width, int height, int pitch) {
    m_levels.clear();
    Level full = allocate(width, height);
    uint32_t* out = full.pixels;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + std::size_t(y) * std::size_t(pitch);
        for (int x = 0; x < width; ++x, row += 4) *out++ = premultiply(row[0], row[1], row[2], row[3]);
    }
    m_levels.push_back(std::move(full));
}

void MipChain::premultiplyInPlace(uint8_t* rgba, int width, int height) {
    auto* words = reinterpret_cast<uint32_t*>(rgba);
    const std::size_t count = std::size_t(width) * std::size_t(height);
    // The four bytes are read as arguments before the word is stored over them, so working in
    // place loses nothing.
    for (std::size_t i = 0; i < count; ++i, rgba += 4) words[i] = premultiply(rgba[0], rgba[1], rgba[2], rgba[3]);
}

void MipChain::buildInPlace(uint8_t* rgba, int width, int height) {
    premultiplyInPlace(rgba, width, height);
    adopt(reinterpret_cast<uint32_t*>(rgba), width, height);
}

void MipChain::adopt(uint32_t* pixels, int width, int height) {
    m_levels.clear();
    Level full;
    full.width = width;
    full.height = height;
    full.pixels = pixels;
    m_levels.push_back(std::move(full));
}

Image MipChain::level(int level, int* made) {
    // An empty chain leaves `made` unwritten.
    if (m_levels.empty()) return Image{};
    level = std::clamp(level, 0, Deepest);
    while (int(m_levels.size()) <= level) {
        const Level& last = m_levels.back();
        // A 5x1 picture stops here at level 0, however deep the request.
        if (last.width < 2 || last.height < 2) break;
        // Growing the vector moves the Level records but not their pixels, so addresses returned
        // earlier hold until the next build or adopt.
        m_levels.push_back(halve(last));
    }
    level = std::min(level, int(m_levels.size()) - 1);
    if (made) *made = level;
    const Level& found = m_levels[std::size_t(level)];
    return Image{found.pixels, found.width, found.height};
}

int MipChain::levelFor(float texelsPerPixel) {
    // From one and a half texels a pixel on, the level below is nearer than this one.
    int level = 0;
    // At 3.2 texels a pixel: 3.2 becomes 1.6, then 0.8, which gives level 2.
    while (level < Deepest && texelsPerPixel >= 1.5f) {
        texelsPerPixel *= 0.5f;
        ++level;
    }
    return level;
}

MipChain::Level MipChain::halve(const Level& from) {
    // Rounded up, so an odd last column or row keeps a texel: 5 wide becomes 3.
    Level half = allocate((from.width + 1) / 2, (from.height + 1) / 2);
    // Red with blue and alpha with green are summed in pairs: four 8-bit values fit the
    // 16 bits each lane has.
    const auto mean = [](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        // Adding 2 rounds the division by 4. Four values of 255 sum to 1022 with it, which shifts
        // back to 255; the mask drops the bits that slide in from the lane above.
        const uint32_t rb = (a & 0x00FF00FFu) + (b & 0x00FF00FFu) + (c & 0x00FF00FFu) + (d & 0x00FF00FFu) + 0x00020002u;
        const uint32_t ag = ((a >> 8) & 0x00FF00FFu) + ((b >> 8) & 0x00FF00FFu) + ((c >> 8) & 0x00FF00FFu) +
                            ((d >> 8) & 0x00FF00FFu) + 0x00020002u;
        return ((rb >> 2) & 0x00FF00FFu) | (((ag >> 2) & 0x00FF00FFu) << 8);
    };
    for (int y = 0; y < half.height; ++y) {
        const uint32_t* top = from.pixels + std::size_t(2 * y) * std::size_t(from.width);
        const uint32_t* bottom = from.pixels + std::size_t(std::min(2 * y + 1, from.height - 1)) * std::size_t(from.width);
        uint32_t* out = half.pixels + std::size_t(y) * std::size_t(half.width);
        for (int x = 0; x < half.width; ++x) {
            // With a width of 5, x = 2 reads column 4 twice instead of running into the next row.
            const int x0 = 2 * x, x1 = std::min(2 * x + 1, from.width - 1);
            out[x] = mean(top[x0], top[x1], bottom[x0], bottom[x1]);
        }
    }
    return half;
}

}  // namespace engine::soft
