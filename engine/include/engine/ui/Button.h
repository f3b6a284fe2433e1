#pragma once
// Button: a touchable widget with normal, pressed and disabled pictures. Without a
// pressed picture it draws the normal one, scaled up slightly while pressed; without a
// disabled picture a disabled button draws the normal one darkened.

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

class Scale9Image;
class TextBMFont;

class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    bool init() override;

    /// Replaces the normal picture; the content size follows unless scale-9 is on.
    void loadTextureNormal(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void setScale9Enabled(bool enabled);
    void setCapInsets(const Rect& insets);
    void setPressedActionEnabled(bool enabled) { m_pressedZoom = enabled; }
    /// Optional caption drawn centred on the button with a bitmap font.
    void setTitleText(const std::string& text);
    void setTitleFontFile(const std::string& fnt);
    std::string getTitleText() const;

    void setContentSize(const Size& size) override;
    void draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity) override;

protected:
    Button() = default;
    ~Button() override;
    void layoutRenderers();
    Scale9Image* m_normal = nullptr;
    Scale9Image* m_pressed = nullptr;
    Scale9Image* m_disabled = nullptr;
    TextBMFont* m_title = nullptr;
    bool m_scale9 = false;
    bool m_pressedZoom = true;
};

}  // namespace engine::ui
