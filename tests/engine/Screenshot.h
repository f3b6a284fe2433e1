#pragma once
// A screenshot PNG read back for the offscreen drawing tests.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>

#include "engine/Types.h"

namespace uitest {

/// A saved screenshot read back, addressed in design coordinates (y up) at one pixel each.
class Screenshot {
public:
    explicit Screenshot(const std::string& png) {
        if (SDL_Surface* loaded = IMG_Load(png.c_str())) {
            m_surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Screenshot() {
        if (m_surface) SDL_FreeSurface(m_surface);
    }
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;
    bool ok() const { return m_surface != nullptr; }
    int width() const { return m_surface ? m_surface->w : 0; }
    int height() const { return m_surface ? m_surface->h : 0; }
    engine::Color4B at(int x, int y) const {
        if (!m_surface || x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h) return engine::Color4B(0, 0, 0, 0);
        const auto* p = static_cast<const uint8_t*>(m_surface->pixels) + (m_surface->h - 1 - y) * m_surface->pitch + x * 4;
        return engine::Color4B(p[0], p[1], p[2], p[3]);
    }

private:
    SDL_Surface* m_surface = nullptr;
};

}  // namespace uitest
