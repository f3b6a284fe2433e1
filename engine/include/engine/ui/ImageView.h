#pragma once
// ImageView: a widget that shows one picture (a file or a cached frame). Its content size
// follows the picture unless scale-9 is on; a size set by hand stretches the picture until
// the next loadTexture.

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

class Scale9Image;

class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& file, TextureResType type = TextureResType::LOCAL);
    bool init() override;

    /// Replaces the picture; the content size follows unless scale-9 is on.
    void loadTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void setScale9Enabled(bool enabled);
    void setCapInsets(const Rect& insets);
    /// The picture's own size.
    Size getVirtualRendererSize() const;
    void draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity) override;

protected:
    ImageView() = default;
    ~ImageView() override;
    Scale9Image* m_image = nullptr;
    bool m_scale9 = false;
};

}  // namespace engine::ui
