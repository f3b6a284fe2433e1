#pragma once
// Texture: a decoded picture held in memory; TextureCache: pictures decoded once by path.
// Pixels are kept on the CPU so that sizes are known headless; a render backend uploads
// them on first draw.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Renderer;

class Texture : public Ref {
public:
    /// Decodes a PNG (or any SDL_image format) from a full path; nullptr when it fails.
    static Texture* createFromFile(const std::string& fullPath);
    /// A texture from RGBA8 pixels (rows top to bottom); used for generated content and tests.
    static Texture* createFromPixels(int width, int height, const uint8_t* rgba);
    ~Texture() override;

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const { return Size(float(m_width), float(m_height)); }
    const std::string& getPath() const { return m_path; }
    /// True when every pixel is fully opaque: the picture can be drawn without blending.
    bool isOpaque() const { return m_opaque; }
    /// Backend-private data (the decoded surface and any uploaded copy).
    struct Impl;
    Impl* impl() const { return m_impl.get(); }

private:
    Texture();
    int m_width = 0;
    int m_height = 0;
    bool m_opaque = false;
    std::string m_path;
    std::unique_ptr<Impl> m_impl;
};

class TextureCache {
public:
    static TextureCache* getInstance();
    /// The texture of a file name resolved through FileUtils; decoded once. Missing or broken:
    /// one log line naming the file, and nullptr.
    Texture* addImage(const std::string& file);
    Texture* getTextureForKey(const std::string& file) const;
    /// Starts decoding these files on a thread of their own, so that a later addImage() of
    /// one finds it ready (or waits only for the rest of its decoding). Names that cannot be
    /// found are left to addImage() to report.
    void preloadImages(const std::vector<std::string>& files);
    /// Turns one picture decoded ahead into a texture (and uploads it to `renderer`, if any);
    /// the director calls it once a frame, so that a preloaded picture is ready to draw.
    void adoptPreloaded(Renderer* renderer);
    /// True while preloaded pictures are still being decoded or wait to be adopted.
    bool hasPendingPreloads() const;
    void removeAllTextures();
    /// How many pictures the cache holds.
    std::size_t textureCount() const { return m_textures.size(); }

private:
    std::unordered_map<std::string, Texture*> m_textures;
};

}  // namespace engine
