/*
 * Loads bitmap fonts from an XML description, keeps them in a cache by full path, and lays out
 * text with them. load finds or parses a font and remembers failures, so a bad file is read and
 * reported once until clearCache. parse fills the page, glyph and kerning tables, which the
 * lookups and layout then only read. Fonts are owned by the cache, so pointers from load, and the
 * glyph pointers that layout hands out, end with clearCache.
 */
#include "ui/BitmapFont.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include <pugixml.hpp>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine::ui {

namespace {

// Holding fonts by unique_ptr keeps their addresses fixed when the map grows, so pointers already
// handed out stay valid.
std::unordered_map<std::string, std::unique_ptr<BitmapFont>>& fontCache() {
    static std::unordered_map<std::string, std::unique_ptr<BitmapFont>> cache;
    return cache;
}

std::unordered_set<std::string>& failedFonts() {
    static std::unordered_set<std::string> failed;
    return failed;
}

uint64_t kerningKey(uint32_t first, uint32_t second) {
    // Widening before the shift is needed, as a 32-bit value cannot be shifted by 32. The order of
    // the pair counts: (65, 86) and (86, 65) give different keys.
    return (uint64_t(first) << 32) | second;
}

// Decodes UTF-8; a malformed byte is skipped.
std::vector<uint32_t> decodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits tell how many bytes follow; -1 marks a stray continuation byte
        // or an impossible lead.
        int extra = byte < 0x80 ? 0 : (byte >> 5) == 0x6 ? 1 : (byte >> 4) == 0xE ? 2 : (byte >> 3) == 0x1E ? 3 : -1;
        // The second test catches a sequence cut off by the end of the text, so the loop below
        // never reads past it.
        if (extra < 0 || i + std::size_t(extra) >= text.size()) {
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits. For C3 A9 the mask is 1F, leaving 3; the next byte
        // adds 29 hex, and 3 shifted by 6 with 29 gives E9.
        uint32_t cp = extra == 0 ? byte : byte & (0x3Fu >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3Fu);
        }
        if (!valid) {
            // Moves one byte, not the whole sequence, so the byte that broke it is read again as a
            // possible start: C3 41 still yields 41.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += std::size_t(extra) + 1;
    }
    return out;
}

}  // namespace

const BitmapFont* BitmapFont::load(const std::string& fntFile) {
    if (fntFile.empty()) return nullptr;
    FileUtils* files = FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(fntFile);
    auto cached = fontCache().find(fullPath);
    // An empty path means the file was not found, and is never stored as a key.
    if (!fullPath.empty() && cached != fontCache().end()) return cached->second.get();
    // Failures are remembered per resource root, so that another root can still provide the font.
    std::string failureKey = fullPath.empty() ? files->getResourceRoot() + "|" + fntFile : fullPath;
    if (failedFonts().count(failureKey)) return nullptr;

    std::string error;
    auto font = std::make_unique<BitmapFont>();
    if (fullPath.empty()) {
        error = "file not found";
    } else {
        std::string xml = files->getStringFromFile(fullPath);
        std::size_t slash = fullPath.find_last_of('/');
        std::string folder = slash == std::string::npos ? std::string() : fullPath.substr(0, slash + 1);
        if (xml.empty())
            error = "file is empty or unreadable";
        else
            font->parse(xml, folder, error);
    }
    // The error text, not parse's result, decides success, so parse must set it on each failing
    // return. A half-filled font is dropped here and never reaches the cache.
    if (!error.empty()) {
        logWarning("bitmap font %s: %s", fntFile.c_str(), error.c_str());
        failedFonts().insert(failureKey);
        return nullptr;
    }
    // Taken before the move, which leaves font empty.
    const BitmapFont* result = font.get();
    fontCache()[fullPath] = std::move(font);
    return result;
}

void BitmapFont::clearCache() {
    fontCache().clear();
    failedFonts().clear();
}

bool BitmapFont::parse(const std::string& xml, const std::string& folder, std::string& error) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string("not valid XML (") + parsed.description() + ")";
        return false;
    }
    pugi::xml_node font = doc.child("font");
    pugi::xml_node common = font.child("common");
    if (!font || !common) {
        error = "no <font> with a <common> element";
        return false;
    }
    m_lineHeight = common.attribute("lineHeight").as_float();
    // A missing attribute reads as 0 and is caught here too. layout multiplies by this value, so
    // text would have no height without it.
    if (m_lineHeight <= 0.f) {
        error = "lineHeight missing or not positive";
        return false;
    }
    for (pugi::xml_node page : font.child("pages").children("page")) {
        int id = page.attribute("id").as_int(-1);
        std::string file = page.attribute("file").as_string();
        // A page without an id reads as -1 and is skipped. The upper limit also bounds the resize
        // below.
        if (id < 0 || id > 255 || file.empty()) continue;
        // Ids may come in any order or with gaps: id 3 first makes four entries, and 0 to 2 stay
        // empty, which getPageTexture treats as no page.
        if (std::size_t(id) >= m_pages.size()) m_pages.resize(std::size_t(id) + 1);
        // Loaded now so that a missing page is reported once, not on every frame.
        m_pages[std::size_t(id)] = TextureCache::getInstance()->addImage(folder + file) ? folder + file : std::string();
    }
    for (pugi::xml_node c : font.child("chars").children("char")) {
        Glyph glyph;
        glyph.rect = Rect(c.attribute("x").as_float(), c.attribute("y").as_float(), c.attribute("width").as_float(),
                          c.attribute("height").as_float());
        glyph.xOffset = c.attribute("xoffset").as_float();
        glyph.yOffset = c.attribute("yoffset").as_float();
        glyph.xAdvance = c.attribute("xadvance").as_float();
        glyph.page = c.attribute("page").as_int();
        // A repeated id replaces the earlier glyph. The page number is stored unchecked, since
        // getPageTexture handles one that does not exist.
        m_glyphs[c.attribute("id").as_uint()] = glyph;
    }
    for (pugi::xml_node k : font.child("kernings").children("kerning"))
        m_kernings[kerningKey(k.attribute("first").as_uint(), k.attribute("second").as_uint())] =
            k.attribute("amount").as_float();
    return true;
}

const BitmapFont::Glyph* BitmapFont::findGlyph(uint32_t codePoint) const {
    auto it = m_glyphs.find(codePoint);
    return it == m_glyphs.end() ? nullptr : &it->second;
}

float BitmapFont::getKerning(uint32_t first, uint32_t second) const {
    auto it = m_kernings.find(kerningKey(first, second));
    return it == m_kernings.end() ? 0.f : it->second;
}

Texture* BitmapFont::getPageTexture(int page) const {
    if (page < 0 || std::size_t(page) >= m_pages.size() || m_pages[std::size_t(page)].empty()) return nullptr;
    // Labels ask on every frame: a loaded page is found by its full path without a look at the disk.
    const std::string& path = m_pages[std::size_t(page)];
    TextureCache* cache = TextureCache::getInstance();
    Texture* texture = cache->getTextureForKey(path);
    // The font keeps only the path, so a texture that has left the cache is loaded again here.
    return texture ? texture : cache->addImage(path);
}

Size BitmapFont::layout(const std::string& text, std::vector<Placed>* placed) const {
    if (text.empty()) return Size();
    struct Line {
        std::vector<std::pair<const Glyph*, float>> glyphs;  // glyph and its pen x
        float width = 0.f;
    };
    // Starts with one line, and each newline adds another, so a text ending in a newline is one
    // line taller.
    std::vector<Line> lines(1);
    uint32_t previous = 0;
    for (uint32_t cp : decodeUtf8(text)) {
        if (cp == '\n') {
            lines.emplace_back();
            previous = 0;
            continue;
        }
        const Glyph* glyph = findGlyph(cp);
        // A character the font lacks takes no space and leaves previous alone, so its neighbours
        // are kerned as if they touched.
        if (!glyph) continue;
        Line& line = lines.back();
        // Kerning moves the pen before the glyph is placed: after an advance of 10, a kerning of
        // -2 puts the next glyph at 8. Zero in previous means the line has no glyph yet.
        if (previous) line.width += getKerning(previous, cp);
        line.glyphs.emplace_back(glyph, line.width);
        line.width += glyph->xAdvance;
        previous = cp;
    }
    float width = 0.f;
    for (const Line& line : lines) width = std::max(width, line.width);
    Size size(width, m_lineHeight * float(lines.size()));
    // Placing needs a second pass, because centring a line depends on the widest one.
    if (placed) {
        placed->clear();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Here y points up, so the first line has the highest top. With line height 20 and two
            // lines the tops are 40 and 20; a glyph 12 high with offset 3 on the first line has
            // its bottom at 25.
            float top = size.height - m_lineHeight * float(i);
            // Centres the line: one 60 wide in a block of 100 starts at 20.
            float left = (width - lines[i].width) * 0.5f;
            for (const auto& [glyph, penX] : lines[i].glyphs) {
                Rect quad(left + penX + glyph->xOffset, top - glyph->yOffset - glyph->rect.size.height,
                          glyph->rect.size.width, glyph->rect.size.height);
                placed->push_back({glyph, quad});
            }
        }
    }
    return size;
}

}  // namespace engine::ui
