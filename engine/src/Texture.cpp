/*
 * Loads pictures, shares them by file, and derives from each the copies that the renderers draw.
 * TextureCache turns a name into a full path and calls Texture::createFromFile, which takes the
 * picture from PictureDecoder or decodes it on the spot. The surface in Impl is the source of
 * uploads, scaled copies and software levels, each made on demand. Building the software levels
 * can premultiply that surface in place, so code that needs straight alpha must go through
 * straightSurface. A renderer must be passed to forgetRenderer before it is destroyed, since every
 * Impl may hold textures of it.
 */
#include "engine/Texture.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include <SDL_image.h>

#include "PictureDecoder.h"
#include "Renderer.h"
#include "ResolvedNames.h"
#include "TextureImpl.h"
#include "backend/soft/Premultiplied.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Every live Impl, so that a renderer going away can take its uploads with it.
std::unordered_set<Texture::Impl*>& liveImpls() {
    static auto* impls = new std::unordered_set<Texture::Impl*>();
    return *impls;
}

// The texture each name asked for gave (held by the cache's table of full paths).
ResolvedNames<Texture*>& textureNames() {
    static auto* names = new ResolvedNames<Texture*>();
    return *names;
}

}  // namespace

Texture::Impl::Impl() { liveImpls().insert(this); }

Texture::Impl::~Impl() {
    // These renderers must still exist: SDL frees a renderer's textures along with it, and
    // forgetRenderer has removed the entries of those already gone.
    for (auto& entry : uploaded) SDL_DestroyTexture(entry.second);
    for (ScaledCopy& copy : scaledCopies) SDL_DestroyTexture(copy.texture);
    if (straightCopy) SDL_FreeSurface(straightCopy);
    if (surface) SDL_FreeSurface(surface);
    // forgetRenderer walks this set and must not meet a dead Impl.
    liveImpls().erase(this);
}

SDL_Texture* Texture::Impl::textureFor(SDL_Renderer* renderer) {
    auto found = uploaded.find(renderer);
    if (found != uploaded.end()) return found->second;
    // Uploaded in the renderers' own format, so that the software renderer blits it with its
    // fast same-format blitters instead of converting every pixel of every draw.
    SDL_Surface* straight = straightSurface();
    if (!straight) return nullptr;
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* native = SDL_ConvertSurfaceFormat(straight, SDL_PIXELFORMAT_ARGB8888, 0)) {
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, native->w, native->h);
        // A texture whose pixels could not be filled in is dropped, and the plain SDL conversion
        // below gets its turn.
        if (texture && SDL_UpdateTexture(texture, nullptr, native->pixels, native->pitch) != 0) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
        SDL_FreeSurface(native);
    }
    if (!texture) texture = SDL_CreateTextureFromSurface(renderer, straight);
    if (!texture) {
        logError("cannot upload a texture: %s", SDL_GetError());
        return nullptr;
    }
    // The pictures carry straight (not premultiplied) alpha.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Only a success is stored, so after a failure the next call tries the upload again.
    uploaded.emplace(renderer, texture);
    return texture;
}

// A kept copy is reused only if renderer, source rectangle and size all match. The returned
// texture stays owned here and a later call may destroy it to make room, so draw it before asking
// for another.
SDL_Texture* Texture::Impl::scaledFor(SDL_Renderer* renderer, const SDL_Rect& source, int w, int h) {
    for (const ScaledCopy& copy : scaledCopies) {
        if (copy.renderer == renderer && copy.w == w && copy.h == h && SDL_RectEquals(&copy.source, &source))
            return copy.texture;
    }
    SDL_Surface* straight = straightSurface();
    if (!straight) return nullptr;
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!scaled) return nullptr;
    // Copied, alpha and all, rather than blended onto the empty surface.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    // The straight surface is shared with other uses, so its blend mode is put back after the
    // copy.
    SDL_GetSurfaceBlendMode(straight, &mode);
    SDL_SetSurfaceBlendMode(straight, SDL_BLENDMODE_NONE);
    SDL_Rect from = source;
    const bool ok = SDL_BlitScaled(straight, &from, scaled, nullptr) == 0;
    SDL_SetSurfaceBlendMode(straight, mode);
    SDL_Texture* texture = ok ? SDL_CreateTextureFromSurface(renderer, scaled) : nullptr;
    SDL_FreeSurface(scaled);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // A handful per texture; the oldest makes room.
    constexpr std::size_t Kept = 16;
    ScaledCopy copy{renderer, source, w, h, texture};
    // The first 16 copies fill the list. The 17th then replaces slot 0, the 18th slot 1, and after
    // slot 15 the turn goes back to 0.
    if (scaledCopies.size() < Kept) {
        scaledCopies.push_back(copy);
    } else {
        SDL_DestroyTexture(scaledCopies[nextScaledSlot].texture);
        scaledCopies[nextScaledSlot] = copy;
        nextScaledSlot = (nextScaledSlot + 1) % Kept;
    }
    return texture;
}

soft::MipChain& Texture::Impl::softwareLevels() {
    // Levels already built are returned as they are. Without a surface the chain stays empty.
    if (!softwarePixels.empty() || !surface) return softwarePixels;
    auto* bytes = static_cast<uint8_t*>(surface->pixels);
    // Building in place takes no pitch, so it needs rows without padding: 100 pixels must take
    // exactly 400 bytes. The surface then holds premultiplied pixels, and the flag keeps
    // straightSurface from handing them out as straight ones. With padded rows the chain is built
    // through the pitch and the flag stays false.
    if (surface->pitch == surface->w * 4) {
        softwarePixels.buildInPlace(bytes, surface->w, surface->h);
        surfacePremultiplied = true;
    } else {
        softwarePixels.build(bytes, surface->w, surface->h, surface->pitch);
    }
    return softwarePixels;
}

SDL_Surface* Texture::Impl::straightSurface() {
    // Gives the surface itself while it is still straight, or the copy made earlier. Only the
    // first call after premultiplying goes on to convert.
    if (!surfacePremultiplied || straightCopy) return surfacePremultiplied ? straightCopy : surface;
    straightCopy = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!straightCopy) return nullptr;
    // Rows are indexed by width, not pitch, because softwareLevels premultiplies in place only
    // when rows have no padding. The new copy may be padded, so its own pitch is used.
    const auto* words = static_cast<const uint32_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        auto* out = static_cast<uint8_t*>(straightCopy->pixels) + std::size_t(y) * std::size_t(straightCopy->pitch);
        for (int x = 0; x < surface->w; ++x, out += 4)
            soft::unpremultiply(words[std::size_t(y) * std::size_t(surface->w) + std::size_t(x)], out[0], out[1], out[2], out[3]);
    }
    return straightCopy;
}

void Texture::Impl::forgetRenderer(SDL_Renderer* renderer) {
    for (Impl* impl : liveImpls()) {
        auto& copies = impl->scaledCopies;
        for (ScaledCopy& copy : copies)
            if (copy.renderer == renderer) SDL_DestroyTexture(copy.texture);
        copies.erase(std::remove_if(copies.begin(), copies.end(),
                                    [renderer](const ScaledCopy& copy) { return copy.renderer == renderer; }),
                     copies.end());
        // Erasing moved the remaining entries, so the old slot number has lost its meaning;
        // replacing starts again at 0 once the list is full.
        impl->nextScaledSlot = 0;
        auto found = impl->uploaded.find(renderer);
        if (found == impl->uploaded.end()) continue;
        SDL_DestroyTexture(found->second);
        impl->uploaded.erase(found);
    }
}

Texture::Texture() : m_impl(std::make_unique<Impl>()) {}

Texture::~Texture() = default;

// Returns an autoreleased texture, or nullptr with the reason left in SDL's error text, which
// TextureCache logs.
Texture* Texture::createFromFile(const std::string& fullPath) {
    // A picture queued ahead of time is taken from the decoder, which may have it ready.
    DecodedPicture picture;
    // If the decoder does not have the picture, it is decoded here and scanned for transparency.
    // If it has, the opaque flag comes with the result.
    if (!PictureDecoder::instance().take(fullPath, picture)) {
        picture.surface = decodePicture(fullPath);
        if (picture.surface) picture.opaque = everyPixelOpaque(picture.surface);
    } else if (!picture.surface) {
        // The reason is the decoding thread's; the caller reads it from this thread.
        SDL_SetError("%s", picture.error.c_str());
    }
    SDL_Surface* surface = picture.surface;
    if (!surface) return nullptr;
    auto* texture = new Texture();
    // From here the Impl owns the surface and frees it.
    texture->m_impl->surface = surface;
    // The decoder may have premultiplied the pixels already. The chain then takes them over where
    // they lie in the surface, so the flag must be set just as softwareLevels sets it.
    if (picture.premultiplied) {
        texture->m_impl->softwarePixels.adopt(static_cast<uint32_t*>(surface->pixels), surface->w, surface->h);
        texture->m_impl->surfacePremultiplied = true;
    }
    texture->m_width = surface->w;
    texture->m_height = surface->h;
    texture->m_opaque = picture.opaque;
    texture->m_path = fullPath;
    texture->autorelease();
    return texture;
}

// `rgba` must hold width * height * 4 bytes without gaps between rows; they are copied, so the
// caller keeps the buffer.
Texture* Texture::createFromPixels(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    const std::size_t rowBytes = std::size_t(width) * 4;
    // Copied row by row, since SDL may pad the surface's rows beyond width * 4 bytes.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + std::size_t(y) * std::size_t(surface->pitch),
                    rgba + std::size_t(y) * rowBytes, rowBytes);
    auto* texture = new Texture();
    texture->m_impl->surface = surface;
    texture->m_width = width;
    texture->m_height = height;
    texture->m_opaque = everyPixelOpaque(surface);
    texture->autorelease();
    return texture;
}

TextureCache* TextureCache::getInstance() {
    static auto* instance = new TextureCache();
    return instance;
}

// Looks up the name as given first, then the full path, so two names of one file share a texture.
// Failures are not remembered and are tried again. The result belongs to the cache; retain it to
// keep it beyond removeAllTextures.
Texture* TextureCache::addImage(const std::string& file) {
    if (Texture* const* known = textureNames().find(file)) return *known;
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(file);
    if (fullPath.empty()) {
        logWarning("picture not found: %s", file.c_str());
        return nullptr;
    }
    auto found = m_textures.find(fullPath);
    if (found != m_textures.end()) {
        textureNames().remember(file, found->second);
        return found->second;
    }
    Texture* texture = Texture::createFromFile(fullPath);
    if (!texture) {
        logWarning("cannot decode picture %s: %s", fullPath.c_str(), IMG_GetError());
        return nullptr;
    }
    // The cache's own reference, which outlasts the autorelease in createFromFile.
    texture->retain();
    m_textures.emplace(fullPath, texture);
    textureNames().remember(file, texture);
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& file) const {
    // The key may already be a full path, which saves resolving it.
    auto found = m_textures.find(file);
    if (found != m_textures.end()) return found->second;
    found = m_textures.find(FileUtils::getInstance()->fullPathForFilename(file));
    return found != m_textures.end() ? found->second : nullptr;
}

void TextureCache::preloadImages(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        if (textureNames().find(file)) continue;
        std::string fullPath = FileUtils::getInstance()->fullPathForFilename(file);
        // A file that is not found is skipped without a message; addImage logs it when the picture
        // is really asked for.
        if (fullPath.empty() || m_textures.count(fullPath)) continue;
        PictureDecoder::instance().queue(fullPath);
    }
}

// Takes at most one finished picture per call, so the work of many preloads is spread over many
// calls. Only the full path is recorded; the first addImage resolves its name and finds the
// texture there. `renderer` may be null, and then nothing is prepared.
void TextureCache::adoptPreloaded(Renderer* renderer) {
    std::string fullPath;
    if (!PictureDecoder::instance().finishedPath(fullPath) || m_textures.count(fullPath)) return;
    Texture* texture = Texture::createFromFile(fullPath);
    if (!texture) {
        log("cannot decode picture %s: %s", fullPath.c_str(), IMG_GetError());
        return;
    }
    texture->retain();
    m_textures.emplace(fullPath, texture);
    if (renderer) renderer->prepare(*texture);
}

bool TextureCache::hasPendingPreloads() const { return PictureDecoder::instance().busy(); }

void TextureCache::removeAllTextures() {
    PictureDecoder::instance().stop();
    // The names point to textures without holding references, so they must go before the textures
    // do.
    textureNames().clear();
    auto textures = std::move(m_textures);
    m_textures.clear();
    // Drops only the cache's reference; a texture that a sprite still holds lives on.
    for (auto& entry : textures) entry.second->release();
}

}  // namespace engine
