#pragma once
// Renderer: what the scene graph draws with. Backends (SDL window, offscreen surface)
// implement it; headless runs without one. Private to the engine.

#include "engine/Types.h"

namespace engine {

class Texture;

class Renderer {
public:
    virtual ~Renderer() = default;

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

/// The corners of a local rectangle (y up) in world space, in the order the renderer takes.
inline void worldCorners(const AffineTransform& transform, const Rect& local, Vec2 out[4]) {
    out[0] = transform.apply(Vec2(local.getMinX(), local.getMinY()));
    out[1] = transform.apply(Vec2(local.getMaxX(), local.getMinY()));
    out[2] = transform.apply(Vec2(local.getMaxX(), local.getMaxY()));
    out[3] = transform.apply(Vec2(local.getMinX(), local.getMaxY()));
}

}  // namespace engine
