#pragma once
// Layout: the panel widget, a rectangle with an optional colour or (9-slice) picture
// background and optional clipping of its children.

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

class Layout : public Widget {
public:
    static Layout* create();
    bool init() override;

    void setBackGroundColor(const Color4B& color);
    void setBackGroundImage(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void setBackGroundImageScale9Enabled(bool enabled);
    void setBackGroundImageCapInsets(const Rect& insets);
    void setClippingEnabled(bool enabled) { m_clipping = enabled; }
    bool isClippingEnabled() const { return m_clipping; }

    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) override;
    void draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity) override;

protected:
    Layout() = default;
    ~Layout() override;
    bool m_clipping = false;
    bool m_hasColor = false;
    Color4B m_backgroundColor{0, 0, 0, 0};
    class Scale9Image* m_background = nullptr;
};

}  // namespace engine::ui
