#pragma once
// BitmapFont: the glyph table of an AngelCode BMFont file in its XML form, with its page
// pictures next to it, and the placing of a text's glyphs. Fonts are read once per path.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Types.h"

namespace engine {
class Texture;
}

namespace engine::ui {

class BitmapFont {
public:
    struct Glyph {
        Rect rect;  // in the page picture, pixels, y down
        float xOffset = 0.f;
        float yOffset = 0.f;
        float xAdvance = 0.f;
        int page = 0;
    };
    /// A glyph placed in a text block: `quad` in the block's space (y up from its bottom-left).
    struct Placed {
        const Glyph* glyph = nullptr;
        Rect quad;
    };

    /// The font of a .fnt file found through the search paths, read on first use. nullptr
    /// when it is missing or broken; that is logged once per file.
    static const BitmapFont* load(const std::string& fntFile);
    /// Forgets every font read so far.
    static void clearCache();
    /// Reads the XML text; pages are resolved in `folder` (ending with '/' or empty).
    bool parse(const std::string& xml, const std::string& folder, std::string& error);

    float getLineHeight() const { return m_lineHeight; }
    const Glyph* findGlyph(uint32_t codePoint) const;
    float getKerning(uint32_t first, uint32_t second) const;
    /// The page picture (from the texture cache), or nullptr when it could not be loaded.
    Texture* getPageTexture(int page) const;

    /// Lays a UTF-8 text out: lines split at '\n' and centred on each other, characters the
    /// font lacks skipped. Returns the block's size (0 x 0 for an empty text); fills `placed`
    /// when given.
    Size layout(const std::string& text, std::vector<Placed>* placed) const;

private:
    float m_lineHeight = 0.f;
    std::vector<std::string> m_pages;  // full paths; empty for a page that failed to load
    std::unordered_map<uint32_t, Glyph> m_glyphs;
    std::unordered_map<uint64_t, float> m_kernings;
};

}  // namespace engine::ui
