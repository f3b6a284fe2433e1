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

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, int frameWidth, int frameHeight, SDL_Surface* target)
    : m_renderer(renderer), m_target(target), m_frameWidth(frameWidth), m_frameHeight(frameHeight) {
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    // Uploaded textures belong to this renderer and must go before it.
    Texture::Impl::forgetRenderer(m_renderer);
    if (m_lastFrame) SDL_FreeSurface(m_lastFrame);
    SDL_DestroyRenderer(m_renderer);
}

SDL_FPoint SdlRenderer::toPixels(const Vec2& design) const {
    return SDL_FPoint{design.x * m_scaleX, float(m_frameHeight) - design.y * m_scaleY};
}

void SdlRenderer::beginFrame(const Color4B& clearColor) {
    m_scaleX = m_scaleY = 1.f;
    if (GLView* view = Director::getInstance()->getOpenGLView()) {
        m_scaleX = view->getScaleX();
        m_scaleY = view->getScaleY();
    }
    m_clips.clear();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(m_renderer);
}

void SdlRenderer::drawTexture(const Texture& texture, const Rect& source, bool rotated, const Vec2 corners[4],
                              const Color4B& color) {
    if (clippedAway()) return;
    Texture::Impl* impl = texture.impl();
    if (!impl || !impl->surface || texture.getPixelsWide() <= 0 || texture.getPixelsHigh() <= 0) return;
    SDL_Texture* sdlTexture = impl->textureFor(m_renderer);
    if (!sdlTexture) return;

    SDL_FPoint pixels[4];
    for (int i = 0; i < 4; ++i) pixels[i] = toPixels(corners[i]);
    // SDL's software renderer mishandles textured geometry (it crashes on large quads and
    // turns quarter-rotated ones the wrong way), so every quad that is a rectangle goes
    // through RenderCopyEx; only sheared quads need the triangle path.
    if (drawAsRotatedCopy(sdlTexture, source, rotated, pixels, color)) return;
    drawAsGeometry(texture, sdlTexture, source, rotated, pixels, color);
}

bool SdlRenderer::drawAsRotatedCopy(SDL_Texture* sdlTexture, const Rect& source, bool rotated,
                                    const SDL_FPoint pixels[4], const Color4B& color) {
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
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    const SDL_RendererFlip flip = mirrored ? (rotated ? SDL_FLIP_HORIZONTAL : SDL_FLIP_VERTICAL) : SDL_FLIP_NONE;
    SDL_RenderCopyExF(m_renderer, sdlTexture, &src, &destination, angle, nullptr, flip);
    return true;
}

void SdlRenderer::drawAsGeometry(const Texture& texture, SDL_Texture* sdlTexture, const Rect& source, bool rotated,
                                 const SDL_FPoint pixels[4], const Color4B& color) {
    const float tw = float(texture.getPixelsWide()), th = float(texture.getPixelsHigh());
    const float x = source.origin.x, y = source.origin.y;
    const float w = source.size.width, h = source.size.height;
    // Texture coordinates of the upright picture's bottom-left, bottom-right, top-right and
    // top-left. A rotated frame lies turned 90 degrees clockwise, h wide and w high.
    SDL_FPoint uv[4];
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
    if (clippedAway()) return;
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = toPixels(corners[i]);
        vertices[i].color = toSdl(color);
        vertices[i].tex_coord = SDL_FPoint{0.f, 0.f};
    }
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
    SDL_FPoint topLeft = toPixels(Vec2(designRect.getMinX(), designRect.getMaxY()));
    SDL_FPoint bottomRight = toPixels(Vec2(designRect.getMaxX(), designRect.getMinY()));
    int x0 = int(std::floor(topLeft.x)), y0 = int(std::floor(topLeft.y));
    int x1 = int(std::ceil(bottomRight.x)), y1 = int(std::ceil(bottomRight.y));
    SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (!m_clips.empty()) rect = intersect(rect, m_clips.back());
    m_clips.push_back(rect);
    applyClip();
}

void SdlRenderer::popClip() {
    if (!m_clips.empty()) m_clips.pop_back();
    applyClip();
}

bool SdlRenderer::clippedAway() const {
    return !m_clips.empty() && (m_clips.back().w == 0 || m_clips.back().h == 0);
}

void SdlRenderer::applyClip() {
    // An empty clip is not handed to SDL (it would mean "no clipping"); draws are skipped instead.
    if (m_clips.empty() || clippedAway())
        SDL_RenderSetClipRect(m_renderer, nullptr);
    else
        SDL_RenderSetClipRect(m_renderer, &m_clips.back());
}

void SdlRenderer::endFrame() {
    m_clips.clear();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    if (m_target) {
        SDL_RenderFlush(m_renderer);
    } else {
        if (m_keepFrames) readBackFrame();
        SDL_RenderPresent(m_renderer);
    }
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
    SDL_Surface* frame = m_target ? m_target : m_lastFrame;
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
