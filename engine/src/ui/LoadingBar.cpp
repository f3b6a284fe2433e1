/*
 * Draws a picture cut to a percentage of its width, as a bar that fills from the left or, with
 * Direction::RIGHT, from the right. Loading a picture sets the content size to the picture's size,
 * and drawing stretches the visible part to whatever content size is in force by then.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/Texture.h"
#include "ui/ImageDraw.h"

namespace engine::ui {

LoadingBar* LoadingBar::create() {
    return detail::finishCreate(new LoadingBar());
}

LoadingBar* LoadingBar::create(const std::string& file, float percent) {
    LoadingBar* bar = create();
    if (!bar) return nullptr;
    bar->loadTexture(file);
    bar->setPercent(percent);
    return bar;
}

LoadingBar::~LoadingBar() {
    if (m_texture) m_texture->release();
}

bool LoadingBar::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void LoadingBar::loadTexture(const std::string& file, TextureResType type) {
    detail::loadImageInto(file, type, m_texture, m_source, m_rotated);
    setContentSize(m_source.size);
}

void LoadingBar::draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity) {
    if (!m_texture) return;
    float fraction = std::clamp(m_percent, 0.f, 100.f) / 100.f;
    if (fraction <= 0.f) return;
    const Size& picture = m_source.size;
    // Picture and target are cut by the same fraction, so the picture is uncovered, not squeezed:
    // at 25 percent, a 200 wide picture on a 400 wide bar shows its first 50 on the first 100.
    Rect part(0.f, 0.f, picture.width * fraction, picture.height);
    Rect quad(0.f, 0.f, m_contentSize.width * fraction, m_contentSize.height);
    if (m_direction == Direction::RIGHT) {
        part.origin.x = picture.width - part.size.width;
        quad.origin.x = m_contentSize.width - quad.size.width;
    }
    detail::drawImagePart(renderer, transform, detail::ImageRef{m_texture, m_source, m_rotated}, part, quad,
                          displayColor(displayedOpacity));
}

}  // namespace engine::ui
