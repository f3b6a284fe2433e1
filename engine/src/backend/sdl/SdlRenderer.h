#pragma once
// SdlRenderer: the scene renderer on the SDL_Renderer of a window (whichever renderer SDL
// picks for it, with vsync). Rectangular quads go through SDL_RenderCopyEx (rotation, scale, mirror, colour and
// opacity); sheared ones through SDL_RenderGeometry.

#include <memory>
#include <vector>

#include <SDL.h>

#include "Renderer.h"
#include "backend/PixelSpace.h"
#include "engine/Texture.h"

namespace engine {

class SdlRenderer : public Renderer {
public:
    /// Takes ownership of `renderer`. `frameWidth` x `frameHeight` is the output in pixels
    /// (the window's logical size).
    SdlRenderer(SDL_Renderer* renderer, int frameWidth, int frameHeight);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame(const Color4B& clearColor) override;
    void drawTexture(const Texture& texture, const Rect& source, bool rotated, const Vec2 corners[4],
                     const Color4B& color) override;
    void fillQuad(const Vec2 corners[4], const Color4B& color) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;
    void endFrame() override;
    bool savePNG(const char* path) override;
    void prepare(const Texture& texture) override;
    Vec2 pixelScale() const override { return m_space.scale(); }
    Vec2 snapToPixel(const Vec2& design) const override { return m_space.snapToPixel(design); }
    std::unique_ptr<RenderTarget> createTarget(int pixelsWide, int pixelsHigh) override;
    void beginTarget(RenderTarget& target, const Vec2& origin, const Color4B& clear) override;
    void endTarget() override;
    void drawTarget(RenderTarget& target, const Vec2 corners[4], const Color4B& color, bool opaque) override;

    /// A window renderer then reads back every frame before presenting it (for screenshots).
    void setKeepFrames(bool keep) { m_keepFrames = keep; }
    bool hasFinishedFrame() const { return m_finishedFrame; }
    SDL_Renderer* sdlRenderer() const { return m_renderer; }

private:
    /// Draws a quad that is a rectangle (any turn, scale or mirror); false for a sheared one.
    /// `opaque` draws without blending.
    /// `picture`, when given, lends a copy at the drawn size to a software renderer.
    bool drawAsRotatedCopy(SDL_Texture* sdlTexture, Texture::Impl* picture, const Rect& source, bool rotated,
                           const SDL_FPoint pixels[4], const Color4B& color, bool opaque);
    void drawAsGeometry(const Texture& texture, SDL_Texture* sdlTexture, const Rect& source, bool rotated,
                        const SDL_FPoint pixels[4], const Color4B& color);
    void applyClip();
    void readBackFrame();

    SDL_Renderer* m_renderer = nullptr;
    SDL_Surface* m_lastFrame = nullptr;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    // What the draws go into: the frame, or a target between beginTarget and endTarget.
    PixelSpace m_space;
    // Expires with this renderer, so that its targets know their textures went with it.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    bool m_keepFrames = false;
    // SDL's software renderer, which scales and turns pictures on the processor.
    bool m_software = false;
    bool m_finishedFrame = false;
};

}  // namespace engine
