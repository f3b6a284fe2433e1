#pragma once
// Layer: a plain node of the size of the visible area, the usual root of a screen's content.
// LayerColor: a layer that fills its size with one colour.

#include "engine/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer() = default;
};

class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);
    void draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity) override;

protected:
    LayerColor() = default;
};

}  // namespace engine
