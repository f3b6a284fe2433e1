#pragma once
// TextBMFont: a text label drawn with a bitmap font. Fonts are AngelCode BMFont files in
// their XML form (.fnt) with one or more page pictures next to them. Characters the font
// lacks are skipped. Newlines start a new line; lines are centred on each other.

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

class BitmapFont;

class TextBMFont : public Widget {
public:
    static TextBMFont* create();
    static TextBMFont* create(const std::string& text, const std::string& fntFile);
    /// Reads a font (and its pages) into the font cache ahead of its first label.
    static void preloadFont(const std::string& fntFile);
    bool init() override;

    /// A missing or broken font is one log line; the label then draws nothing.
    void setFntFile(const std::string& fntFile);
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity) override;

protected:
    TextBMFont() = default;
    void updateContentSize();
    std::string m_text;
    std::string m_fntFile;
    const BitmapFont* m_font = nullptr;
};

}  // namespace engine::ui
