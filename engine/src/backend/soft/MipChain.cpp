#include "backend/soft/MipChain.h"

#include <algorithm>

#include "backend/soft/Premultiplied.h"

namespace engine::soft {

void MipChain::build(const uint8_t* rgba, int width, int height, int pitch) {
    m_levels.clear();
    Level full;
    full.width = width;
    full.height = height;
    full.pixels.resize(std::size_t(width) * std::size_t(height));
    uint32_t* out = full.pixels.data();
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + std::size_t(y) * std::size_t(pitch);
        for (int x = 0; x < width; ++x, row += 4) *out++ = premultiply(row[0], row[1], row[2], row[3]);
    }
    m_levels.push_back(std::move(full));
}

Image MipChain::level(int level, int* made) {
    if (m_levels.empty()) return Image{};
    level = std::clamp(level, 0, Deepest);
    while (int(m_levels.size()) <= level) {
        const Level& last = m_levels.back();
        if (last.width < 2 || last.height < 2) break;
        m_levels.push_back(halve(last));
    }
    level = std::min(level, int(m_levels.size()) - 1);
    if (made) *made = level;
    const Level& found = m_levels[std::size_t(level)];
    return Image{found.pixels.data(), found.width, found.height};
}

int MipChain::levelFor(float texelsPerPixel) {
    // From one and a half texels a pixel on, the level below is nearer than this one.
    int level = 0;
    while (level < Deepest && texelsPerPixel >= 1.5f) {
        texelsPerPixel *= 0.5f;
        ++level;
    }
    return level;
}

MipChain::Level MipChain::halve(const Level& from) {
    Level half;
    half.width = (from.width + 1) / 2;
    half.height = (from.height + 1) / 2;
    half.pixels.resize(std::size_t(half.width) * std::size_t(half.height));
    for (int y = 0; y < half.height; ++y) {
        const int y0 = 2 * y, y1 = std::min(2 * y + 1, from.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int x0 = 2 * x, x1 = std::min(2 * x + 1, from.width - 1);
            const uint32_t quad[4] = {from.pixels[std::size_t(y0) * std::size_t(from.width) + std::size_t(x0)],
                                      from.pixels[std::size_t(y0) * std::size_t(from.width) + std::size_t(x1)],
                                      from.pixels[std::size_t(y1) * std::size_t(from.width) + std::size_t(x0)],
                                      from.pixels[std::size_t(y1) * std::size_t(from.width) + std::size_t(x1)]};
            uint32_t mean = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                unsigned sum = 2;
                for (uint32_t pixel : quad) sum += (pixel >> shift) & 0xFFu;
                mean |= uint32_t(sum / 4) << shift;
            }
            half.pixels[std::size_t(y) * std::size_t(half.width) + std::size_t(x)] = mean;
        }
    }
    return half;
}

}  // namespace engine::soft
