#pragma once
// SoftwareRenderer: draws frames on the processor into a 32-bit surface in memory (the
// offscreen backend's). Pictures are kept premultiplied and sampled at the nearest texel;
// any turn, scale, mirror or shear of a quad goes through the same span walk. Draws are
// gathered and put down together, band by band on a few threads, when the frame ends or
// the output changes.

#include <memory>
#include <vector>

#include <SDL.h>

#include "Renderer.h"
#include "backend/PixelSpace.h"
#include "backend/soft/BandWorkers.h"
#include "backend/soft/TargetPixels.h"
#include "backend/soft/SpanPainter.h"

namespace engine {

class SoftwareRenderer : public Renderer {
public:
    /// Draws into `frame` (ARGB8888, not owned), which must outlive the renderer, in `bands`
    /// bands at once (0: as many as the machine is worth).
    explicit SoftwareRenderer(SDL_Surface* frame, int bands = 0);
    ~SoftwareRenderer() override;
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

    void beginFrame(const Color4B& clearColor) override;
    void drawTexture(const Texture& texture, const Rect& source, bool rotated, const Vec2 corners[4],
                     const Color4B& color) override;
    void fillQuad(const Vec2 corners[4], const Color4B& color) override;
    void pushClip(const Rect& designRect) override { m_space.pushClip(designRect); }
    void popClip() override { m_space.popClip(); }
    void endFrame() override;
    bool savePNG(const char* path) override;
    void prepare(const Texture& texture) override;
    Vec2 pixelScale() const override { return m_space.scale(); }
    Vec2 snapToPixel(const Vec2& design) const override { return m_space.snapToPixel(design); }
    std::unique_ptr<RenderTarget> createTarget(int pixelsWide, int pixelsHigh) override;
    void beginTarget(RenderTarget& target, const Vec2& origin, const Color4B& clear) override;
    void endTarget() override;
    void drawTarget(RenderTarget& target, const Vec2 corners[4], const Color4B& color, bool opaque) override;

    bool hasFinishedFrame() const { return m_finishedFrame; }

private:
    /// One gathered draw: a picture on a quad, or a flat colour (no picture) on it.
    struct Draw {
        soft::Image image;
        soft::TexelBox box;
        soft::Point uv[4];
        soft::Point pixels[4];
        soft::PixelBox bounds;
        soft::Blend mode = soft::Blend::Over;
        soft::Tint tint;
        uint32_t colour = 0;
    };
    /// Gathers `draw` for the current output; a picture that hides the whole output drops
    /// the draws before it.
    void gather(const Draw& draw);
    /// True for an opaque, unclipped, upright picture that covers every pixel of the output.
    bool hidesOutput(const Draw& draw) const;
    /// Puts down the gathered draws (and a pending clear) on the current output.
    void flush();
    void putDown(const Draw& draw, int firstRow, int endRow) const;

    /// Sets the draw's bounds and the quad's corners in pixels; false when none of it can show.
    bool place(const Vec2 corners[4], Draw& draw) const;
    /// Gathers `image` (texels `box`, whose corners `uv` sit at the quad's corners) on the
    /// placed quad of `draw`.
    void gatherImage(Draw& draw, const soft::Image& image, const soft::TexelBox& box, const soft::Point uv[4],
                     soft::Blend mode, const Color4B& color);
    /// The pixels of the output that a draw may touch; empty when nothing may be.
    soft::PixelBox drawableBox() const;

    SDL_Surface* m_frame = nullptr;
    soft::Canvas m_frameCanvas;
    soft::Canvas m_canvas;
    PixelSpace m_space;
    std::vector<Draw> m_draws;
    // The colour the output is cleared to before the gathered draws, when it is to be.
    bool m_clearPending = false;
    uint32_t m_clearColour = 0;
    soft::BandWorkers m_workers;
    // Expires with this renderer, so that its targets know it went.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    // Where targets' pixels come from and go back to; shared with them, as a target may
    // outlive the renderer.
    std::shared_ptr<soft::TargetPixels> m_targetPixels = std::make_shared<soft::TargetPixels>();
    bool m_finishedFrame = false;
};

}  // namespace engine
