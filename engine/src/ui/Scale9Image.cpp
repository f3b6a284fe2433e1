#include "engine/ui/Scale9Image.h"

#include <algorithm>

#include "Renderer.h"
#include "engine/Texture.h"
#include "ui/ImageDraw.h"

namespace engine::ui {

Scale9Image* Scale9Image::create() {
    return detail::finishCreate(new Scale9Image());
}

Scale9Image::~Scale9Image() {
    if (m_texture) m_texture->release();
}

void Scale9Image::setImage(const std::string& name, TextureResType type) {
    detail::loadImageInto(name, type, m_texture, m_source, m_rotated, &m_untrimmedSize, &m_trimOffset);
}

Size Scale9Image::getImageSize() const {
    return m_texture ? m_untrimmedSize : Size();
}

namespace {

// Splits one side of the picture into three spans (start cap, middle, end cap) and places them
// on a target length; caps that do not fit shrink together, the middle takes the rest.
struct Spans {
    float source[4];
    float target[4];
};

Spans splitSide(float imageLength, float startCap, float middle, float targetLength) {
    startCap = std::clamp(startCap, 0.f, imageLength);
    middle = std::clamp(middle, 0.f, imageLength - startCap);
    float endCap = imageLength - startCap - middle;
    float caps = startCap + endCap;
    float shrink = caps > targetLength && caps > 0.f ? targetLength / caps : 1.f;
    Spans s{{0.f, startCap, startCap + middle, imageLength},
            {0.f, startCap * shrink, targetLength - endCap * shrink, targetLength}};
    return s;
}

}  // namespace

void Scale9Image::draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity) {
    if (!m_texture) return;
    detail::ImageRef image{m_texture, m_source, m_rotated};
    Color4B color(m_color.r, m_color.g, m_color.b, displayedOpacity);
    const Size& imageSize = m_source.size;
    if (!m_scale9) {
        // A trimmed frame sits where it was cut from, scaled with the untrimmed picture.
        float sx = m_untrimmedSize.width > 0.f ? m_contentSize.width / m_untrimmedSize.width : 1.f;
        float sy = m_untrimmedSize.height > 0.f ? m_contentSize.height / m_untrimmedSize.height : 1.f;
        float left = (m_untrimmedSize.width - imageSize.width) * 0.5f + m_trimOffset.x;
        float bottom = (m_untrimmedSize.height - imageSize.height) * 0.5f + m_trimOffset.y;
        Rect quad(left * sx, bottom * sy, imageSize.width * sx, imageSize.height * sy);
        detail::drawImagePart(renderer, transform, image, Rect(Vec2(), imageSize), quad, color);
        return;
    }
    Rect insets = m_insets;
    // No insets given: the middle third of each side stretches.
    if (insets.size.width <= 0.f && insets.size.height <= 0.f && insets.origin == Vec2())
        insets = Rect(imageSize.width / 3.f, imageSize.height / 3.f, imageSize.width / 3.f,
                      imageSize.height / 3.f);
    Spans columns = splitSide(imageSize.width, insets.origin.x, insets.size.width, m_contentSize.width);
    // Rows: the source runs top-down, the target bottom-up, so the top cap lands at the top.
    Spans rows = splitSide(imageSize.height, insets.origin.y, insets.size.height, m_contentSize.height);
    float top[4];
    for (int k = 0; k < 4; ++k) top[k] = m_contentSize.height - rows.target[k];
    // Every slice edge is placed once, so that neighbours share it exactly: placed on its own
    // per slice, a shared edge can round to different pixels and leave a gap or an overlap.
    const bool upright = transform.b == 0.f && transform.c == 0.f;
    Vec2 grid[4][4];
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 4; ++i) {
            Vec2 world = transform.apply(Vec2(columns.target[i], top[k]));
            grid[k][i] = upright ? renderer.snapToPixel(world) : world;
        }
    for (int row = 0; row < 3; ++row) {
        if (top[row] <= top[row + 1]) continue;
        float srcY = rows.source[row];
        float srcH = rows.source[row + 1] - srcY;
        for (int col = 0; col < 3; ++col) {
            if (columns.target[col + 1] <= columns.target[col]) continue;
            const Vec2 corners[4] = {grid[row + 1][col], grid[row + 1][col + 1], grid[row][col + 1], grid[row][col]};
            if (corners[0] == corners[1] || corners[0] == corners[3]) continue;  // less than a pixel
            float srcX = columns.source[col];
            float srcW = columns.source[col + 1] - srcX;
            detail::drawImageCorners(renderer, image, Rect(srcX, srcY, srcW, srcH), corners, color);
        }
    }
}

}  // namespace engine::ui
