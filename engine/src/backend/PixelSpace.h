#pragma once
// PixelSpace: where a renderer's draws land in output pixels: the design-to-pixel scale,
// the output drawn into (the frame, or an offscreen target whose bottom-left corner shows a
// given design point) and the stack of clip rectangles. Private to the engine's renderers.

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL_rect.h>

#include "engine/Types.h"

namespace engine {

/// The texture coordinates (texture pixels, y down) of the upright picture's bottom-left,
/// bottom-right, top-right and top-left corners for its `source` rectangle. A rotated frame
/// lies turned 90 degrees clockwise in its sheet, h wide and w high.
inline void sourceCorners(const Rect& source, bool rotated, SDL_FPoint uv[4]) {
    const float x = source.origin.x, y = source.origin.y;
    const float w = source.size.width, h = source.size.height;
    if (rotated) {
        uv[0] = {x, y};
        uv[1] = {x, y + w};
        uv[2] = {x + h, y + w};
        uv[3] = {x + h, y};
    } else {
        uv[0] = {x, y + h};
        uv[1] = {x + w, y + h};
        uv[2] = {x + w, y};
        uv[3] = {x, y};
    }
}

class PixelSpace {
public:
    /// A new frame `width` x `height` pixels at `scale` output pixels per design pixel.
    void beginFrame(int width, int height, const Vec2& scale) {
        m_frameWidth = m_width = width;
        m_frameHeight = m_height = height;
        m_scale = scale;
        m_origin = Vec2();
        m_clips.clear();
        m_frameClips.clear();
    }
    /// Draws go into a target `width` x `height` whose bottom-left corner shows `origin`,
    /// unclipped, until endTarget().
    void beginTarget(int width, int height, const Vec2& origin) {
        m_frameClips.swap(m_clips);
        m_clips.clear();
        m_width = width;
        m_height = height;
        m_origin = origin;
    }
    void endTarget() {
        m_clips.swap(m_frameClips);
        m_frameClips.clear();
        m_width = m_frameWidth;
        m_height = m_frameHeight;
        m_origin = Vec2();
    }

    int width() const { return m_width; }
    int height() const { return m_height; }
    Vec2 scale() const { return m_scale; }

    SDL_FPoint toPixels(const Vec2& design) const {
        return SDL_FPoint{(design.x - m_origin.x) * m_scale.x, float(m_height) - (design.y - m_origin.y) * m_scale.y};
    }
    /// The design point on the pixel corner nearest to `design`.
    Vec2 snapToPixel(const Vec2& design) const {
        if (m_scale.x <= 0.f || m_scale.y <= 0.f) return design;
        const SDL_FPoint pixel = toPixels(design);
        return Vec2(std::round(pixel.x) / m_scale.x + m_origin.x,
                    (float(m_height) - std::round(pixel.y)) / m_scale.y + m_origin.y);
    }

    /// The pixels draws may touch: the output, or the innermost clip.
    SDL_Rect drawable() const { return m_clips.empty() ? SDL_Rect{0, 0, m_width, m_height} : m_clips.back(); }
    bool clipped() const { return !m_clips.empty(); }
    /// True inside an empty clip, where nothing shows.
    bool clippedAway() const { return !m_clips.empty() && (m_clips.back().w == 0 || m_clips.back().h == 0); }

    /// True when the bounds of the quad miss what may be drawn.
    bool misses(const SDL_FPoint pixels[4]) const {
        float x0 = pixels[0].x, x1 = pixels[0].x, y0 = pixels[0].y, y1 = pixels[0].y;
        for (int i = 1; i < 4; ++i) {
            x0 = std::min(x0, pixels[i].x);
            x1 = std::max(x1, pixels[i].x);
            y0 = std::min(y0, pixels[i].y);
            y1 = std::max(y1, pixels[i].y);
        }
        const SDL_Rect area = drawable();
        return x1 <= float(area.x) || y1 <= float(area.y) || x0 >= float(area.x + area.w) ||
               y0 >= float(area.y + area.h);
    }

    /// Clips to an axis-aligned design rectangle, within the current clip.
    void pushClip(const Rect& designRect) {
        const SDL_FPoint topLeft = toPixels(Vec2(designRect.getMinX(), designRect.getMaxY()));
        const SDL_FPoint bottomRight = toPixels(Vec2(designRect.getMaxX(), designRect.getMinY()));
        const int x0 = int(std::floor(topLeft.x)), y0 = int(std::floor(topLeft.y));
        const int x1 = int(std::ceil(bottomRight.x)), y1 = int(std::ceil(bottomRight.y));
        SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        if (!m_clips.empty()) rect = intersect(rect, m_clips.back());
        m_clips.push_back(rect);
    }
    void popClip() {
        if (!m_clips.empty()) m_clips.pop_back();
    }

    static SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
        const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
        return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }

private:
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    int m_width = 0;
    int m_height = 0;
    Vec2 m_scale{1.f, 1.f};
    Vec2 m_origin;
    std::vector<SDL_Rect> m_clips;
    std::vector<SDL_Rect> m_frameClips;
};

}  // namespace engine
