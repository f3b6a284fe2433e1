/*
 * Shows a text in a bitmap font, one textured quad for each glyph the font places. The font's
 * layout is used in two ways: without an output list it measures the text for the content size
 * whenever text or font is set, and with one it yields the quads at draw time. Font and text may
 * be set in either order.
 */
#include "engine/ui/TextBMFont.h"

#include <vector>

#include "engine/Texture.h"
#include "ui/BitmapFont.h"
#include "ui/ImageDraw.h"

namespace engine::ui {

TextBMFont* TextBMFont::create() {
    return detail::finishCreate(new TextBMFont());
}

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fntFile) {
    TextBMFont* label = create();
    if (!label) return nullptr;
    label->setFntFile(fntFile);
    label->setString(text);
    return label;
}

void TextBMFont::preloadFont(const std::string& fntFile) { BitmapFont::load(fntFile); }

bool TextBMFont::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void TextBMFont::setFntFile(const std::string& fntFile) {
    m_fntFile = fntFile;
    m_font = BitmapFont::load(fntFile);
    updateContentSize();
}

void TextBMFont::setString(const std::string& text) {
    m_text = text;
    updateContentSize();
}

void TextBMFont::updateContentSize() {
    setContentSize(m_font ? m_font->layout(m_text, nullptr) : Size());
}

void TextBMFont::draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity) {
    if (!m_font || m_text.empty()) return;
    std::vector<BitmapFont::Placed> placed;
    m_font->layout(m_text, &placed);
    Color4B color = displayColor(displayedOpacity);
    // Starting at -1 makes a first glyph on page 0 fetch its texture. Later glyphs fetch again
    // only when the page changes.
    int page = -1;
    detail::ImageRef image;
    for (const BitmapFont::Placed& p : placed) {
        if (p.glyph->page != page) {
            page = p.glyph->page;
            image.texture = m_font->getPageTexture(page);
            if (image.texture) image.rect = Rect(Vec2(), image.texture->getContentSize());
        }
        detail::drawImagePart(renderer, transform, image, p.glyph->rect, p.quad, color);
    }
}

}  // namespace engine::ui
