#pragma once
// The private side of Texture: the decoded pixels and the copies that renderers uploaded.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "backend/soft/MipChain.h"
#include "engine/Texture.h"

namespace engine {

struct Texture::Impl {
    Impl();
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    /// RGBA32 pixels, rows top to bottom; owned.
    SDL_Surface* surface = nullptr;
    /// One uploaded copy per renderer that drew the texture; owned.
    std::unordered_map<SDL_Renderer*, SDL_Texture*> uploaded;

    /// The copy of this texture on `renderer`, uploaded on first use; nullptr when it fails.
    SDL_Texture* textureFor(SDL_Renderer* renderer);
    /// The `source` part of the picture scaled to w x h on `renderer`, made on first use and
    /// kept (a few per texture); nullptr when it cannot be made. A software renderer that
    /// turns a scaled picture scales it first on every draw; drawing this copy saves that.
    SDL_Texture* scaledFor(SDL_Renderer* renderer, const SDL_Rect& source, int w, int h);

    struct ScaledCopy {
        SDL_Renderer* renderer = nullptr;
        SDL_Rect source{};
        int w = 0;
        int h = 0;
        SDL_Texture* texture = nullptr;
    };
    /// Owned; freed with the texture or with their renderer.
    std::vector<ScaledCopy> scaledCopies;
    std::size_t nextScaledSlot = 0;
    /// The pixels as the software renderer draws them (premultiplied, with smaller copies),
    /// made on first use and kept. The full-size level is made in the surface's own memory.
    soft::MipChain& softwareLevels();
    soft::MipChain softwarePixels;
    /// The straight-alpha RGBA picture an SDL renderer uploads: the surface, or once the
    /// software renderer has premultiplied it, a copy turned back (made on first use).
    SDL_Surface* straightSurface();
    bool surfacePremultiplied = false;
    SDL_Surface* straightCopy = nullptr;

    /// Frees every texture uploaded to `renderer`; call before the renderer is destroyed.
    static void forgetRenderer(SDL_Renderer* renderer);
};

}  // namespace engine
