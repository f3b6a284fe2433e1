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
    if (!m_clips.empty() && (m_clips.back().w == 0 || m_clips.back().h == 0)) return;
    Texture::Impl* impl = texture.impl();
    if (!impl || !impl->surface || texture.getPixelsWide() <= 0 || texture.getPixelsHigh() <= 0) return;
    SDL_Texture* sdlTexture = impl->textureFor(m_renderer);
    if (!sdlTexture) return;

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
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = toPixels(corners[i]);
        vertices[i].color = toSdl(color);
        vertices[i].tex_coord = SDL_FPoint{uv[i].x / tw, uv[i].y / th};
    }
    SDL_RenderGeometry(m_renderer, sdlTexture, vertices, 4, kQuadIndices, 6);
}

void SdlRenderer::fillQuad(const Vec2 corners[4], const Color4B& color) {
    if (!m_clips.empty() && (m_clips.back().w == 0 || m_clips.back().h == 0)) return;
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = toPixels(corners[i]);
        vertices[i].color = toSdl(color);
        vertices[i].tex_coord = SDL_FPoint{0.f, 0.f};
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

void SdlRenderer::applyClip() {
    // An empty clip is not handed to SDL (it would mean "no clipping"); draws are skipped instead.
    if (m_clips.empty() || m_clips.back().w == 0 || m_clips.back().h == 0)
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
        log("cannot read the frame back: %s", SDL_GetError());
}

bool SdlRenderer::savePNG(const char* path) {
    SDL_Surface* frame = m_target ? m_target : m_lastFrame;
    if (!frame || !m_finishedFrame) {
        log("no finished frame to save as %s", path);
        return false;
    }
    if (IMG_SavePNG(frame, path) != 0) {
        log("cannot write screenshot %s: %s", path, IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
