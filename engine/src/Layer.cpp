/*
 * Nodes that take the director's visible size by default, and a variant that paints its content
 * rectangle in one colour. That variant keeps the colour in the node's own colour and opacity, so
 * later changes to these, or a parent's fading, show at the next draw.
 */
#include "engine/Layer.h"

#include "CreateUtil.h"
#include "Renderer.h"
#include "engine/Director.h"

namespace engine {

Layer* Layer::create() {
    auto* layer = new Layer();
    return detail::finishCreate(layer, layer->init());
}

bool Layer::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

LayerColor* LayerColor::create(const Color4B& color) {
    Size size = Director::getInstance()->getVisibleSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    return detail::finishCreate(layer, layer->initWithColor(color, width, height));
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    // Comes after Layer::init, which sets the visible size and would otherwise overwrite the
    // requested one.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity) {
    Vec2 corners[4];
    worldCorners(transform, Rect(Vec2(), m_contentSize), corners);
    renderer.fillQuad(corners, Color4B(m_color.r, m_color.g, m_color.b, displayedOpacity));
}

}  // namespace engine
