#include "backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "TextureImpl.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Log.h"

namespace engine {

namespace {

SDL_Color toSdl(const Color4B& c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// The rectangle from a bottom-left to a top-right corner (output pixels, y down), its edges
// rounded to whole pixels.
SDL_FRect wholePixelEdges(const SDL_FPoint& bottomLeft, const SDL_FPoint& topRight) {
    const float left = std::round(bottomLeft.x), right = std::round(topRight.x);
    const float top = std::round(topRight.y), bottom = std::round(bottomLeft.y);
    return SDL_FRect{left, top, right - left, bottom - top};
}

// A texture of the renderer that draws into it; SDL destroys it with its renderer.
class SdlTarget : public RenderTarget {
public:
    SdlTarget(const SdlRenderer& owner, std::weak_ptr<int> alive, SDL_Texture* texture, int w, int h)
        : m_owner(&owner), m_alive(std::move(alive)), m_texture(texture), m_width(w), m_height(h) {}
    ~SdlTarget() override {
        if (!m_alive.expired()) SDL_DestroyTexture(m_texture);
    }
    bool belongsTo(const Renderer& renderer) const override { return &renderer == m_owner && !m_alive.expired(); }
    int pixelsWide() const override { return m_width; }
    int pixelsHigh() const override { return m_height; }
    SDL_Texture* texture() const { return m_texture; }

private:
    const SdlRenderer* m_owner;
    std::weak_ptr<int> m_alive;
    SDL_Texture* m_texture;
    int m_width;
    int m_height;
};

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, int frameWidth, int frameHeight)
    : m_renderer(renderer),
      m_frameWidth(frameWidth),
      m_frameHeight(frameHeight) {
    m_space.beginFrame(frameWidth, frameHeight, Vec2(1.f, 1.f));
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    m_software = SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlRenderer::~SdlRenderer() {
    // Uploaded textures belong to this renderer and must go before it.
    Texture::Impl::forgetRenderer(m_renderer);
    if (m_lastFrame) SDL_FreeSurface(m_lastFrame);
    SDL_DestroyRenderer(m_renderer);
}

void SdlRenderer::beginFrame(const Color4B& clearColor) {
    Vec2 scale(1.f, 1.f);
    if (GLView* view = Director::getInstance()->getOpenGLView()) scale = Vec2(view->getScaleX(), view->getScaleY());
    m_space.beginFrame(m_frameWidth, m_frameHeight, scale);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(m_renderer);
}

void SdlRenderer::drawTexture(const Texture& texture, const Rect& source, bool rotated, const Vec2 corners[4],
                              const Color4B& color) {
    // Fully faded pictures show nothing.
    if (m_space.clippedAway() || color.a == 0) return;
    Texture::Impl* impl = texture.impl();
    if (!impl || !impl->surface || texture.getPixelsWide() <= 0 || texture.getPixelsHigh() <= 0) return;
    SDL_Texture* sdlTexture = impl->textureFor(m_renderer);
    if (!sdlTexture) return;

    SDL_FPoint pixels[4];
    for (int i = 0; i < 4; ++i) pixels[i] = m_space.toPixels(corners[i]);
    // A picture wholly off screen costs nothing.
    if (m_space.misses(pixels)) return;
    const bool opaque = texture.isOpaque() && color.a == 255;
    // SDL's software renderer mishandles textured geometry (it crashes on large quads and
    // turns quarter-rotated ones the wrong way), so every quad that is a rectangle goes
    // through RenderCopyEx; only sheared quads need the triangle path.
    if (drawAsRotatedCopy(sdlTexture, impl, source, rotated, pixels, color, opaque)) return;
    drawAsGeometry(texture, sdlTexture, source, rotated, pixels, color);
}

bool SdlRenderer::drawAsRotatedCopy(SDL_Texture* sdlTexture, Texture::Impl* picture, const Rect& source,
                                    bool rotated, const SDL_FPoint pixels[4], const Color4B& color, bool opaque) {
    // Edges from the bottom-left corner, in output pixels (y down).
    const float ux = pixels[1].x - pixels[0].x, uy = pixels[1].y - pixels[0].y;
    const float vx = pixels[3].x - pixels[0].x, vy = pixels[3].y - pixels[0].y;
    const float width = std::sqrt(ux * ux + uy * uy), height = std::sqrt(vx * vx + vy * vy);
    if (width < 1e-3f || height < 1e-3f) return true;  // nothing visible
    if (std::fabs(ux * vx + uy * vy) > 1e-3f * width * height) return false;  // sheared

    // An upright quad has its "up" edge turned counter-clockwise from its "right" edge on
    // screen (negative cross product with y down); the other way round it is mirrored.
    const bool mirrored = ux * vy - uy * vx > 0.f;
    double angle = std::atan2(uy, ux) * 180.0 / M_PI;
    const SDL_FPoint centre{(pixels[0].x + pixels[2].x) * 0.5f, (pixels[0].y + pixels[2].y) * 0.5f};
    SDL_FRect destination{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    SDL_Rect src{int(std::lround(source.origin.x)), int(std::lround(source.origin.y)),
                 int(std::lround(source.size.width)), int(std::lround(source.size.height))};
    if (rotated) {
        // The frame lies turned 90 degrees clockwise in the sheet: draw its sheet rectangle
        // turned back a quarter, with the destination's sides swapped.
        src.w = int(std::lround(source.size.height));
        src.h = int(std::lround(source.size.width));
        destination = SDL_FRect{centre.x - height * 0.5f, centre.y - width * 0.5f, height, width};
        angle -= 90.0;
    }
    if (src.w <= 0 || src.h <= 0) return true;
    SDL_SetTextureColorMod(sdlTexture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(sdlTexture, color.a);
    SDL_SetTextureBlendMode(sdlTexture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (!mirrored && !rotated && std::fabs(uy) < 1e-3f && ux > 0.f) {
        // Upright: a plain copy, which the software renderer clips and blits directly. It cuts
        // the position and the size to whole pixels apart, so that quads sharing an edge
        // could gap or overlap; each edge is rounded on its own here instead.
        if (m_software) destination = wholePixelEdges(pixels[0], pixels[2]);
        SDL_RenderCopyF(m_renderer, sdlTexture, &src, &destination);
        return true;
    }
    const int wide = int(std::lround(destination.w)), high = int(std::lround(destination.h));
    if (picture && m_software && wide > 0 && high > 0 && (wide != src.w || high != src.h)) {
        // Turned and scaled: the software renderer only has to turn a copy made at this size.
        if (SDL_Texture* scaled = picture->scaledFor(m_renderer, src, wide, high)) {
            SDL_SetTextureColorMod(scaled, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(scaled, color.a);
            SDL_SetTextureBlendMode(scaled, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            sdlTexture = scaled;
            src = SDL_Rect{0, 0, wide, high};
            destination = SDL_FRect{centre.x - float(wide) * 0.5f, centre.y - float(high) * 0.5f, float(wide), float(high)};
        }
    }
    const SDL_RendererFlip flip = mirrored ? (rotated ? SDL_FLIP_HORIZONTAL : SDL_FLIP_VERTICAL) : SDL_FLIP_NONE;
    SDL_RenderCopyExF(m_renderer, sdlTexture, &src, &destination, angle, nullptr, flip);
    return true;
}

void SdlRenderer::drawAsGeometry(const Texture& texture, SDL_Texture* sdlTexture, const Rect& source, bool rotated,
                                 const SDL_FPoint pixels[4], const Color4B& color) {
    const float tw = float(texture.getPixelsWide()), th = float(texture.getPixelsHigh());
    SDL_FPoint uv[4];
    sourceCorners(source, rotated, uv);
    SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdlTexture, 255);
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = pixels[i];
        vertices[i].color = toSdl(color);
        vertices[i].tex_coord = SDL_FPoint{uv[i].x / tw, uv[i].y / th};
    }
    SDL_RenderGeometry(m_renderer, sdlTexture, vertices, 4, kQuadIndices, 6);
}

void SdlRenderer::fillQuad(const Vec2 corners[4], const Color4B& color) {
    if (m_space.clippedAway() || color.a == 0) return;
    SDL_Vertex vertices[4];
    SDL_FPoint pixels[4];
    for (int i = 0; i < 4; ++i) {
        pixels[i] = m_space.toPixels(corners[i]);
        vertices[i].position = pixels[i];
        vertices[i].color = toSdl(color);
        vertices[i].tex_coord = SDL_FPoint{0.f, 0.f};
    }
    if (m_space.misses(pixels)) return;
    const SDL_FPoint& bl = vertices[0].position;
    const SDL_FPoint& tr = vertices[2].position;
    if (bl.y == vertices[1].position.y && bl.x == vertices[3].position.x) {
        // Axis-aligned: a plain rectangle fill, the software renderer's sturdiest path.
        SDL_FRect rect{std::min(bl.x, tr.x), std::min(bl.y, tr.y), std::fabs(tr.x - bl.x), std::fabs(tr.y - bl.y)};
        SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(m_renderer, &rect);
        return;
    }
    SDL_RenderGeometry(m_renderer, nullptr, vertices, 4, kQuadIndices, 6);
}

void SdlRenderer::pushClip(const Rect& designRect) {
    m_space.pushClip(designRect);
    applyClip();
}

void SdlRenderer::popClip() {
    m_space.popClip();
    applyClip();
}

void SdlRenderer::applyClip() {
    // An empty clip is not handed to SDL (it would mean "no clipping"); draws are skipped instead.
    if (!m_space.clipped() || m_space.clippedAway()) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
    } else {
        const SDL_Rect clip = m_space.drawable();
        SDL_RenderSetClipRect(m_renderer, &clip);
    }
}

void SdlRenderer::prepare(const Texture& texture) {
    if (Texture::Impl* impl = texture.impl(); impl && impl->surface) impl->textureFor(m_renderer);
}

std::unique_ptr<RenderTarget> SdlRenderer::createTarget(int pixelsWide, int pixelsHigh) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) return nullptr;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_renderer, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE)) return nullptr;
    if ((info.max_texture_width > 0 && pixelsWide > info.max_texture_width) ||
        (info.max_texture_height > 0 && pixelsHigh > info.max_texture_height))
        return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pixelsWide, pixelsHigh);
    if (!texture) return nullptr;
    return std::make_unique<SdlTarget>(*this, m_alive, texture, pixelsWide, pixelsHigh);
}

void SdlRenderer::beginTarget(RenderTarget& target, const Vec2& origin, const Color4B& clear) {
    auto& sdlTarget = static_cast<SdlTarget&>(target);
    SDL_SetRenderTarget(m_renderer, sdlTarget.texture());
    m_space.beginTarget(sdlTarget.pixelsWide(), sdlTarget.pixelsHigh(), origin);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(m_renderer);
}

void SdlRenderer::endTarget() {
    SDL_SetRenderTarget(m_renderer, nullptr);
    m_space.endTarget();
    applyClip();
}

void SdlRenderer::drawTarget(RenderTarget& target, const Vec2 corners[4], const Color4B& color, bool opaque) {
    if (m_space.clippedAway() || !target.belongsTo(*this)) return;
    auto& sdlTarget = static_cast<SdlTarget&>(target);
    SDL_FPoint pixels[4];
    for (int i = 0; i < 4; ++i) pixels[i] = m_space.toPixels(corners[i]);
    if (m_space.misses(pixels)) return;
    const Rect source(0.f, 0.f, float(sdlTarget.pixelsWide()), float(sdlTarget.pixelsHigh()));
    drawAsRotatedCopy(sdlTarget.texture(), nullptr, source, false, pixels, color, opaque);
}

void SdlRenderer::endFrame() {
    m_space.beginFrame(m_frameWidth, m_frameHeight, m_space.scale());
    SDL_RenderSetClipRect(m_renderer, nullptr);
    if (m_keepFrames) readBackFrame();
    SDL_RenderPresent(m_renderer);
    m_finishedFrame = true;
}

void SdlRenderer::readBackFrame() {
    // SDL reads the (letterboxed) viewport, in output pixels.
    SDL_Rect viewport;
    float scaleX = 1.f, scaleY = 1.f;
    SDL_RenderGetViewport(m_renderer, &viewport);
    SDL_RenderGetScale(m_renderer, &scaleX, &scaleY);
    int width = int(std::lround(viewport.w * scaleX)), height = int(std::lround(viewport.h * scaleY));
    if (width <= 0 || height <= 0) return;
    if (m_lastFrame && (m_lastFrame->w != width || m_lastFrame->h != height)) {
        SDL_FreeSurface(m_lastFrame);
        m_lastFrame = nullptr;
    }
    if (!m_lastFrame) m_lastFrame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!m_lastFrame) return;
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, m_lastFrame->pixels, m_lastFrame->pitch) != 0)
        logError("cannot read the frame back: %s", SDL_GetError());
}

bool SdlRenderer::savePNG(const char* path) {
    SDL_Surface* frame = m_lastFrame;
    if (!frame || !m_finishedFrame) {
        logError("no finished frame to save as %s", path);
        return false;
    }
    if (IMG_SavePNG(frame, path) != 0) {
        logError("cannot write screenshot %s: %s", path, IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
