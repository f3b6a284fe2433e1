#pragma once
// SpriteFrame: a named rectangle of a texture. SpriteFrameCache: the one global table of
// frames by name, filled from property-list (.plist) sprite sheets.

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Texture;

class SpriteFrame : public Ref {
public:
    /// `rect` in texture pixels (y down from the top-left); its size is the frame's upright size.
    /// `rotated`: stored turned 90° clockwise, so it covers rect.height x rect.width texture pixels.
    /// Renderer::drawTexture takes the same rect and flag. The frame retains the texture.
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated = false,
                               const Vec2& offset = Vec2(), const Size& originalSize = Size());
    ~SpriteFrame() override;

    Texture* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    /// Offset of the trimmed rectangle's centre from the untrimmed centre, in pixels (y up).
    const Vec2& getOffset() const { return m_offset; }
    /// Size before trimming; the sprite's content size.
    const Size& getOriginalSize() const { return m_originalSize; }

private:
    SpriteFrame() = default;
    Texture* m_texture = nullptr;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_originalSize;
};

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    /// Loads every frame of a .plist sheet (texture named by its metadata, next to the plist).
    /// A sheet already loaded is not read again. Missing or broken: one log line, no frames.
    /// A frame name that exists already is replaced by the newer sheet's frame.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    /// nullptr (and one log line) when no frame has this name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrames();

private:
    std::unordered_map<std::string, SpriteFrame*> m_frames;
    std::unordered_set<std::string> m_loadedSheets;
};

}  // namespace engine
