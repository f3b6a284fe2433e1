/*
 * Draws one rectangle of a texture as a scene node, allowing for trimmed borders, rotated sheet
 * frames and mirroring. Each create function pairs a new sprite with the result of its init
 * function, and the init functions end in setTexture or setSpriteFrame. Those two swap the held
 * texture first, then set the frame offset, the rectangle and the content size, so that the fields
 * describe one picture. draw and appendDrawState only read these fields.
 */
#include "engine/Sprite.h"

#include <utility>

#include "CreateUtil.h"
#include "Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace engine {

namespace {

Rect wholeTexture(const Texture* texture) {
    return texture ? Rect(Vec2(), texture->getContentSize()) : Rect();
}

// Retains the new texture before the old one goes: they may be the same.
void holdTexture(Texture*& held, Texture* texture) {
    if (texture) texture->retain();
    if (held) held->release();
    held = texture;
}

}  // namespace

Sprite::Sprite() { m_anchorPoint = Vec2(0.5f, 0.5f); }

Sprite::~Sprite() {
    if (m_texture) m_texture->release();
}

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    return detail::finishCreate(sprite, sprite->init());
}

Sprite* Sprite::create(const std::string& file) {
    auto* sprite = new Sprite();
    return detail::finishCreate(sprite, sprite->initWithFile(file));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    auto* sprite = new Sprite();
    return detail::finishCreate(sprite, sprite->initWithTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    auto* sprite = new Sprite();
    return detail::finishCreate(sprite, sprite->initWithTexture(texture, rect));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = new Sprite();
    return detail::finishCreate(sprite, sprite->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    auto* sprite = new Sprite();
    return detail::finishCreate(sprite, sprite->initWithSpriteFrameName(frameName));
}

bool Sprite::init() { return initWithTexture(nullptr, Rect()); }

bool Sprite::initWithFile(const std::string& file) {
    // The cache logs a picture it cannot load; the sprite then stays empty.
    return initWithTexture(TextureCache::getInstance()->addImage(file));
}

bool Sprite::initWithTexture(Texture* texture) { return initWithTexture(texture, wholeTexture(texture)); }

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

// A null frame still gives a sprite, not a failure: setSpriteFrame ignores it and the sprite draws
// nothing.
bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!Node::init()) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    // The frame cache logs a name it does not know; the sprite then stays empty.
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

void Sprite::setTexture(const std::string& file) { setTexture(TextureCache::getInstance()->addImage(file)); }

void Sprite::setTexture(Texture* texture) {
    holdTexture(m_texture, texture);
    // A former sprite frame may have left a trim offset, which would shift the new picture.
    m_frameOffset = Vec2();
    setTextureRect(wholeTexture(texture));
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

// `rect` has the upright size even when the region lies rotated in the texture. The content size
// is the untrimmed one, so layout does not change with the amount of border trimmed. The frame
// offset is not touched here; callers that change it do so first.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    m_rect = rect;
    m_rectRotated = rotated;
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // A null frame, such as an unknown name gives, leaves the current picture in place.
    if (!frame) return;
    // The frame may be the only owner of its texture; keep it while switching.
    RefPtr<SpriteFrame> keep(frame);
    holdTexture(m_texture, frame->getTexture());
    m_frameOffset = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

// Makes a new autoreleased frame on each call, so two calls give different pointers for the same
// picture.
SpriteFrame* Sprite::getSpriteFrame() const {
    return SpriteFrame::create(m_texture, m_rect, m_rectRotated, m_frameOffset, m_contentSize);
}

void Sprite::appendDrawState(std::vector<std::uint64_t>& out) const {
    Node::appendDrawState(out);
    if (!m_visible) return;
    out.push_back(reinterpret_cast<std::uintptr_t>(m_texture));
    appendBits(out, {m_rect.origin.x, m_rect.origin.y, m_rect.size.width, m_rect.size.height, m_frameOffset.x,
                     m_frameOffset.y});
    // The three switches share one word: a rotated frame flipped in y gives 1 + 4 = 5.
    out.push_back((m_rectRotated ? 1u : 0u) | (m_flippedX ? 2u : 0u) | (m_flippedY ? 4u : 0u));
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity) {
    if (!m_texture || m_rect.size.width <= 0.f || m_rect.size.height <= 0.f) return;
    // The trimmed rectangle sits in the untrimmed content box, moved by the frame offset;
    // flipping mirrors both the picture and that offset.
    Vec2 offset(m_flippedX ? -m_frameOffset.x : m_frameOffset.x, m_flippedY ? -m_frameOffset.y : m_frameOffset.y);
    // Content 100 x 80, rectangle 60 x 40 and offset (5, -3) give x0 = 20 + 5 = 25, y0 = 20 - 3 =
    // 17, x1 = 85 and y1 = 57. Flipped in x, the offset becomes -5 and the box runs from 15 to 75.
    float x0 = (m_contentSize.width - m_rect.size.width) * 0.5f + offset.x;
    float y0 = (m_contentSize.height - m_rect.size.height) * 0.5f + offset.y;
    float x1 = x0 + m_rect.size.width;
    float y1 = y0 + m_rect.size.height;
    // Swapping the edges after the box is placed keeps its position but changes which corner comes
    // first, and this mirrors the picture.
    if (m_flippedX) std::swap(x0, x1);
    if (m_flippedY) std::swap(y0, y1);
    const Vec2 corners[4] = {transform.apply(Vec2(x0, y0)), transform.apply(Vec2(x1, y0)),
                             transform.apply(Vec2(x1, y1)), transform.apply(Vec2(x0, y1))};
    renderer.drawTexture(*m_texture, m_rect, m_rectRotated, corners, Color4B(m_color.r, m_color.g, m_color.b, displayedOpacity));
}

}  // namespace engine
