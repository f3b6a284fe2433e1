#pragma once
// Sprite: a node that draws a rectangle of a texture (a whole picture or a sheet frame).
// Its content size is the rectangle's size, known without a window. A picture that cannot
// be loaded is logged once (naming the file) and leaves an empty sprite of size 0.

#include <string>

#include "engine/Node.h"

namespace engine {

class Texture;
class SpriteFrame;

class Sprite : public Node {
public:
    /// An empty sprite (no texture); it draws nothing until given one.
    static Sprite* create();
    /// A sprite of a whole picture, found through the search paths.
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// A sprite of a frame from the SpriteFrameCache.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    bool init() override;
    /// Returns true even when the picture is missing (the sprite is then empty), so that
    /// a missing picture never breaks the caller.
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithTexture(Texture* texture);
    virtual bool initWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& frameName);

    /// Replaces the picture with a whole file; the content size follows.
    void setTexture(const std::string& file);
    void setTexture(Texture* texture);
    Texture* getTexture() const { return m_texture; }
    /// Rectangle of the texture in pixels (y down from the texture's top-left).
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rectRotated; }
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    /// A new frame object describing what the sprite shows now.
    SpriteFrame* getSpriteFrame() const;

    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    void draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity) override;
    void appendDrawState(std::vector<std::uint64_t>& out) const override;

protected:
    Sprite();
    ~Sprite() override;

    Texture* m_texture = nullptr;
    Rect m_rect;
    bool m_rectRotated = false;
    Vec2 m_frameOffset;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

}  // namespace engine
