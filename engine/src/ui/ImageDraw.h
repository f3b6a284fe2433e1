#pragma once
// Private drawing helpers shared by the picture widgets: resolving a picture (a file or a
// sheet frame) and drawing a part of it onto a local rectangle.

#include <string>

#include "CreateUtil.h"
#include "engine/Types.h"
#include "engine/ui/Widget.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

namespace engine::ui {
class Scale9Image;
}

namespace engine::ui::detail {

/// Where a picture lives: its texture, the frame rectangle in texture pixels with the
/// picture's own (unrotated) size, and whether it is stored turned.
struct ImageRef {
    Texture* texture = nullptr;
    Rect rect;
    bool rotated = false;
};

/// Loads a picture into a holder's fields, releasing the texture held before. The new texture
/// is retained; an empty name or a missing picture (the caches log it) leaves none. For a
/// trimmed frame `untrimmedSize` is its size before trimming (else the rect's size) and
/// `trimOffset` the trimmed rect's centre from the untrimmed centre, y up.
void loadImageInto(const std::string& name, TextureResType type, Texture*& texture, Rect& rect, bool& rotated,
                   Size* untrimmedSize = nullptr, Vec2* trimOffset = nullptr);

/// Draws `part` of the picture (its own pixels, y down from its top-left) onto the local
/// rectangle `quad` (y up).
void drawImagePart(Renderer& renderer, const AffineTransform& transform, const ImageRef& image, const Rect& part,
                   const Rect& quad, const Color4B& color);
/// Draws `part` of the picture onto a quad given by its world corners (as Renderer::drawTexture).
void drawImageCorners(Renderer& renderer, const ImageRef& image, const Rect& part, const Vec2 corners[4],
                      const Color4B& color);
/// The colour a widget draws its picture with: its tint, darkened when not bright.
Color4B displayColor(const Color3B& tint, bool bright, uint8_t opacity);

/// The picture holder of a widget, made (and retained) on first use.
Scale9Image& ensureImage(Scale9Image*& image);
/// Releases a picture holder made by ensureImage.
void releaseHolder(Scale9Image*& image);

/// Draws a picture holder stretched (or 9-sliced) to `size` with `color`; nothing without a picture.
void drawPicture(Scale9Image* image, Renderer& renderer, const AffineTransform& transform, const Size& size,
                 const Color4B& color);

/// Second phase of a widget's create(): init, then autorelease; a failed init gives nullptr.
template <class T>
T* finishCreate(T* object) {
    return engine::detail::finishCreate(object, object->init());
}

}  // namespace engine::ui::detail
