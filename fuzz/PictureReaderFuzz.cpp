// The PNG reader over any bytes; what it decodes is read back whole.
#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "PngReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (SDL_Surface* surface = engine::decodePng(data, size)) {
        const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
        unsigned sum = 0;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w * 4; ++x) sum += pixels[std::size_t(y) * std::size_t(surface->pitch) + std::size_t(x)];
        SDL_FreeSurface(surface);
        return sum == 0xffffffffu;
    }
    return 0;
}
