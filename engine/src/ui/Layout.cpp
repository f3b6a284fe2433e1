/*
 * Draws a panel's background, first the colour and then the picture, and can clip what it and its
 * children draw to the panel's bounds. The picture holder is made by whichever background setter
 * runs first, so those setters work in any order. visit() wraps the whole Widget::visit in the
 * clip.
 */
#include "engine/ui/Layout.h"

#include "Renderer.h"
#include "engine/ui/Scale9Image.h"
#include "ui/ImageDraw.h"

namespace engine::ui {

Layout* Layout::create() {
    return detail::finishCreate(new Layout());
}

Layout::~Layout() {
    detail::releaseHolder(m_background);
}

bool Layout::init() {
    return Widget::init();
}

void Layout::setBackGroundColor(const Color4B& color) {
    m_backgroundColor = color;
    m_hasColor = true;
}

void Layout::setBackGroundImage(const std::string& file, TextureResType type) {
    detail::ensureImage(m_background).setImage(file, type);
}

void Layout::setBackGroundImageScale9Enabled(bool enabled) {
    detail::ensureImage(m_background).setScale9Enabled(enabled);
}

void Layout::setBackGroundImageCapInsets(const Rect& insets) {
    detail::ensureImage(m_background).setCapInsets(insets);
}

void Layout::visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) {
    if (!m_visible) return;
    if (!m_clipping) {
        Widget::visit(renderer, parentTransform, parentOpacity);
        return;
    }
    // The clip is the axis-aligned bounds of the panel's rectangle in design space.
    AffineTransform world = parentTransform.concat(getNodeToParentTransform());
    // A 100 x 100 panel turned by 45 degrees thus clips to a box of about 141 x 141. Each push
    // must be matched by the popClip below, or the clip would stay on for nodes drawn later.
    renderer.pushClip(world.applyToRect(Rect(Vec2(), m_contentSize)));
    Widget::visit(renderer, parentTransform, parentOpacity);
    renderer.popClip();
}

void Layout::draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity) {
    if (m_hasColor && m_backgroundColor.a > 0) {
        Vec2 corners[4];
        worldCorners(transform, Rect(Vec2(), m_contentSize), corners);
        Color4B color = m_backgroundColor;
        // The panel's opacity scales the colour's own alpha: 128 at opacity 128 gives 64.
        color.a = uint8_t(unsigned(color.a) * displayedOpacity / 255u);
        renderer.fillQuad(corners, color);
    }
    detail::drawPicture(m_background, renderer, transform, m_contentSize, displayColor(displayedOpacity));
}

}  // namespace engine::ui
