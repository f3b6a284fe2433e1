#pragma once
// The private side of Texture: the decoded pixels and the copies that renderers uploaded.

#include <unordered_map>

#include <SDL.h>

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
    /// Frees every texture uploaded to `renderer`; call before the renderer is destroyed.
    static void forgetRenderer(SDL_Renderer* renderer);
};

}  // namespace engine
