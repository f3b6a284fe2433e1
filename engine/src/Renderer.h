#pragma once
// Renderer: what the scene graph draws with. Backends (SDL window, offscreen surface)
// implement it; headless runs without one. Private to the engine.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/Types.h"

namespace engine {

class Texture;

/// An offscreen picture that a renderer draws into and then draws from, made by that renderer.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    /// True while the renderer that made it is alive and is `renderer`.
    virtual bool belongsTo(const class Renderer& renderer) const = 0;
    virtual int pixelsWide() const = 0;
    virtual int pixelsHigh() const = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    /// Readies a texture for drawing (an upload), so that its first draw costs no more than others.
    virtual void prepare(const Texture& texture) {}
    /// Output pixels per design pixel along x and y (set at the start of each frame).
    virtual Vec2 pixelScale() const { return Vec2(1.f, 1.f); }
    /// The design point on the output pixel corner nearest to `design`; a renderer without
    /// pixels returns it unchanged.
    virtual Vec2 snapToPixel(const Vec2& design) const { return design; }
    /// A picture of the given size in output pixels to draw into; nullptr when the renderer
    /// has none of that size.
    virtual std::unique_ptr<RenderTarget> createTarget(int pixelsWide, int pixelsHigh) { return nullptr; }
    /// The draws that follow go into `target` (cleared to `clear`), with the design point
    /// `origin` at its bottom-left corner, until endTarget(). Not nested.
    virtual void beginTarget(RenderTarget& target, const Vec2& origin, const Color4B& clear) {}
    virtual void endTarget() {}
    /// Draws the target's picture on the quad (corners as drawTexture); `opaque` draws it
    /// without blending.
    virtual void drawTarget(RenderTarget& target, const Vec2 corners[4], const Color4B& color, bool opaque) {}

    virtual void beginFrame(const Color4B& clearColor) = 0;
    /// Draws `source` (texture pixels, y down; `rotated`: stored turned 90° clockwise) onto the
    /// quad whose corners in design coordinates are bottom-left, bottom-right, top-right, top-left.
    /// The colour multiplies the texture; its alpha is the displayed opacity.
    virtual void drawTexture(const Texture& texture, const Rect& source, bool rotated, const Vec2 corners[4],
                             const Color4B& color) = 0;
    /// Fills a quad with a colour (corners as above).
    virtual void fillQuad(const Vec2 corners[4], const Color4B& color) = 0;
    /// Restricts drawing to an axis-aligned design-space rectangle (intersected with the current one).
    virtual void pushClip(const Rect& designRect) = 0;
    virtual void popClip() = 0;
    virtual void endFrame() = 0;
    /// Writes the last finished frame to a PNG file.
    virtual bool savePNG(const char* path) = 0;
};

/// Appends the exact bits of each value to a drawing state (see Node::appendDrawState).
inline void appendBits(std::vector<std::uint64_t>& out, std::initializer_list<float> values) {
    for (float value : values) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        out.push_back(bits);
    }
}

/// Opacities multiplied down the tree (0-255 each).
inline uint8_t multiplyOpacity(uint8_t a, uint8_t b) { return uint8_t((unsigned(a) * unsigned(b) + 127u) / 255u); }

/// The corners of a local rectangle (y up) in world space, in the order the renderer takes.
inline void worldCorners(const AffineTransform& transform, const Rect& local, Vec2 out[4]) {
    out[0] = transform.apply(Vec2(local.getMinX(), local.getMinY()));
    out[1] = transform.apply(Vec2(local.getMaxX(), local.getMinY()));
    out[2] = transform.apply(Vec2(local.getMaxX(), local.getMaxY()));
    out[3] = transform.apply(Vec2(local.getMinX(), local.getMaxY()));
}

}  // namespace engine
