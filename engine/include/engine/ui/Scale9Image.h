#pragma once
// Scale9Image: a picture drawn at its content size. With scale-9 on, its corners are kept and
// its edges and centre stretched (cap insets: left, top, centre width, centre height; none
// given: the middle third of each side); with scale-9 off the whole picture stretches.

#include <string>

#include "engine/Node.h"
#include "engine/ui/Widget.h"

namespace engine {
class SpriteFrame;
class Texture;
}

namespace engine::ui {

class Scale9Image : public Node {
public:
    static Scale9Image* create();
    /// Loads a file or a cached frame; a missing one is logged and draws nothing.
    void setImage(const std::string& name, TextureResType type);
    bool hasImage() const { return m_texture != nullptr; }
    /// The picture's own size (a trimmed sheet frame: its size before trimming).
    Size getImageSize() const;
    void setScale9Enabled(bool enabled) { m_scale9 = enabled; }
    void setCapInsets(const Rect& insets) { m_insets = insets; }
    void draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity) override;

protected:
    Scale9Image() = default;
    ~Scale9Image() override;
    Texture* m_texture = nullptr;
    Rect m_source;
    bool m_rotated = false;
    Size m_untrimmedSize;
    Vec2 m_trimOffset;
    bool m_scale9 = false;
    Rect m_insets;
};

}  // namespace engine::ui
