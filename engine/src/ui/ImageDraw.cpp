/*
 * Resolves picture names to retained textures and turns parts of a picture into textured quads for
 * the renderer. loadImageInto swaps a holder's texture and frame data in one go; drawImagePart
 * works out world corners and hands them to drawImageCorners, which maps the part into the
 * texture. The remaining functions manage a widget's Scale9Image holder: made on demand, given
 * size and colour at each draw, and released at the end.
 */
#include "ui/ImageDraw.h"

#include "Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/ui/Scale9Image.h"

namespace engine::ui::detail {

namespace {

struct Resolved : ImageRef {
    Size untrimmedSize;
    Vec2 trimOffset;
};

Resolved resolveImage(const std::string& name, TextureResType type) {
    Resolved image;
    // An empty name gives a result without a texture, so loading "" clears the holder.
    if (name.empty()) return image;
    if (type == TextureResType::PLIST) {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        if (!frame || !frame->getTexture()) return image;
        image.texture = frame->getTexture();
        image.rect = frame->getRect();
        image.rotated = frame->isRotated();
        image.trimOffset = frame->getOffset();
        Size original = frame->getOriginalSize();
        // A frame without a usable original size counts as untrimmed.
        image.untrimmedSize = original.width > 0.f && original.height > 0.f ? original : image.rect.size;
    } else {
        Texture* texture = TextureCache::getInstance()->addImage(name);
        if (!texture) return image;
        image.texture = texture;
        image.rect = Rect(Vec2(), texture->getContentSize());
        image.untrimmedSize = image.rect.size;
    }
    // This reference passes to the holder that loadImageInto fills, which must release it.
    image.texture->retain();
    return image;
}

}  // namespace

void loadImageInto(const std::string& name, TextureResType type, Texture*& texture, Rect& rect, bool& rotated,
                   Size* untrimmedSize, Vec2* trimOffset) {
    Resolved fresh = resolveImage(name, type);
    // The old texture goes only after the new one is retained, so reloading the same picture can't
    // free it in between.
    if (texture) texture->release();
    texture = fresh.texture;
    rect = fresh.rect;
    rotated = fresh.rotated;
    if (untrimmedSize) *untrimmedSize = fresh.untrimmedSize;
    if (trimOffset) *trimOffset = fresh.trimOffset;
}

void drawImagePart(Renderer& renderer, const AffineTransform& transform, const ImageRef& image, const Rect& part,
                   const Rect& quad, const Color4B& color) {
    if (quad.size.width <= 0.f || quad.size.height <= 0.f) return;
    Vec2 corners[4];
    worldCorners(transform, quad, corners);
    drawImageCorners(renderer, image, part, corners, color);
}

void drawImageCorners(Renderer& renderer, const ImageRef& image, const Rect& part, const Vec2 corners[4],
                      const Color4B& color) {
    if (!image.texture || part.size.width <= 0.f || part.size.height <= 0.f) return;
    Rect source;
    if (image.rotated) {
        // Stored turned clockwise: the picture's point (u, v) sits at (height - v, u) in the texture.
        float h = image.rect.size.height;
        // With h = 20, a 10 x 4 part at (5, 2) has its bottom at 6, so the source starts at (14,
        // 5) from the frame's corner. The size stays 10 x 4, unturned; the renderer is told of the
        // turn by the `rotated` flag.
        source = Rect(image.rect.origin.x + (h - part.getMaxY()), image.rect.origin.y + part.origin.x,
                      part.size.width, part.size.height);
    } else {
        source = Rect(image.rect.origin.x + part.origin.x, image.rect.origin.y + part.origin.y, part.size.width,
                      part.size.height);
    }
    renderer.drawTexture(*image.texture, source, image.rotated, corners, color);
}

Scale9Image& ensureImage(Scale9Image*& image) {
    if (!image) {
        image = Scale9Image::create();
        image->retain();
    }
    return *image;
}

void releaseHolder(Scale9Image*& image) {
    if (image) image->release();
    // Cleared so that a second call does nothing and ensureImage can make a new holder.
    image = nullptr;
}

void drawPicture(Scale9Image* image, Renderer& renderer, const AffineTransform& transform, const Size& size,
                 const Color4B& color) {
    if (!image || !image->hasImage()) return;
    // Size and tint are overwritten on each draw, so values set on the holder elsewhere don't
    // last; the colour's alpha is passed as the opacity.
    image->setContentSize(size);
    image->setColor(Color3B(color.r, color.g, color.b));
    image->draw(renderer, transform, color.a);
}

Color4B displayColor(const Color3B& tint, bool bright, uint8_t opacity) {
    if (bright) return Color4B(tint.r, tint.g, tint.b, opacity);
    // Not bright: the picture multiplied by a mid grey.
    auto dim = [](uint8_t c) { return uint8_t(unsigned(c) * 150u / 255u); };
    return Color4B(dim(tint.r), dim(tint.g), dim(tint.b), opacity);
}

}  // namespace engine::ui::detail
