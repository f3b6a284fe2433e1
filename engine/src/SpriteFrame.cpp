/*
 * Reads property-list sprite sheets and keeps their frames by name in one shared cache. A sheet
 * goes through in stages: resolve the path, parse every frame into a SheetFrame, load the texture,
 * check each rectangle against it, and only then add the frames, so a sheet that fails adds none.
 * The cache owns a reference to each frame, and each frame owns one to its texture. Loaded sheets
 * are remembered both by full path and by the name asked for, and removeSpriteFrames has to clear
 * both along with the frames.
 */
#include "engine/SpriteFrame.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include <pugixml.hpp>

#include "ResolvedNames.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine {

namespace {

// The sheet names already loaded, so that asking again needs no look-up on disk.
ResolvedNames<bool>& loadedSheetNames() {
    // Allocated once and not deleted, so it still exists while other static objects are destroyed
    // at exit.
    static auto* names = new ResolvedNames<bool>();
    return *names;
}

// A frame read from a sheet, before its texture is known.
struct SheetFrame {
    std::string name;
    // Width and height are those of the upright picture; fitsTexture swaps them for a rotated
    // frame.
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

// The element after `node`, past any comments or text between them.
pugi::xml_node nextElement(pugi::xml_node node) {
    pugi::xml_node next = node.next_sibling();
    while (next && next.type() != pugi::node_element) next = next.next_sibling();
    return next;
}

// The value element that follows <key>name</key> in a property-list dict.
pugi::xml_node dictValue(pugi::xml_node dict, const char* key) {
    // A dict is a flat run of keys and values, so <key>x</key><real>5</real> gives the <real>
    // element for "x". The first of duplicate keys wins. A null `dict` has no children and gives a
    // null node, which lets look-ups be chained without checks between them.
    for (pugi::xml_node child = dict.first_child(); child; child = child.next_sibling()) {
        if (std::strcmp(child.name(), "key") == 0 && std::strcmp(child.child_value(), key) == 0)
            return nextElement(child);
    }
    return pugi::xml_node();
}

// Tells an optional key that is absent, which is fine, from one that is present but malformed,
// which makes readFrame fail.
bool hasKey(pugi::xml_node dict, const char* key) { return bool(dictValue(dict, key)); }

// The numbers of a text such as "{{1,2},{3,4}}", in order.
std::vector<float> numbersIn(const char* text) {
    std::vector<float> numbers;
    const char* p = text;
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            float value = std::strtof(p, &end);
            // A lone sign or dot is no number and strtof does not move on; without this step the
            // loop would never end.
            if (end == p) {
                ++p;
                continue;
            }
            numbers.push_back(value);
            p = end;
        } else {
            ++p;
        }
    }
    return numbers;
}

// The count must match exactly: "{1,2,3}" fails where two numbers are wanted. `out` is overwritten
// even then, so use it only after a true result.
bool readNumbers(pugi::xml_node dict, const char* key, std::size_t count, std::vector<float>& out) {
    pugi::xml_node value = dictValue(dict, key);
    if (!value) return false;
    out = numbersIn(value.child_value());
    return out.size() == count;
}

bool readNumber(pugi::xml_node dict, const char* key, float& out) {
    std::vector<float> numbers;
    if (!readNumbers(dict, key, 1, numbers)) return false;
    out = numbers[0];
    return true;
}

bool readBool(pugi::xml_node dict, const char* key) {
    pugi::xml_node value = dictValue(dict, key);
    // Property lists write booleans as empty elements, <true/> or <false/>, so the element's name
    // is the value. A missing key reads as false.
    return value && std::strcmp(value.name(), "true") == 0;
}

// Sheet packers write one of three key sets: x/y/width/height (format 0), frame/offset/
// sourceSize (formats 1 and 2) or textureRect/spriteOffset/spriteSourceSize (format 3).
bool readFrame(pugi::xml_node dict, SheetFrame& frame) {
    std::vector<float> rect, offset, size;
    if (hasKey(dict, "frame")) {
        if (!readNumbers(dict, "frame", 4, rect)) return false;
        if (hasKey(dict, "offset") && !readNumbers(dict, "offset", 2, offset)) return false;
        if (hasKey(dict, "sourceSize") && !readNumbers(dict, "sourceSize", 2, size)) return false;
        frame.rotated = readBool(dict, "rotated");
    } else if (hasKey(dict, "textureRect")) {
        if (!readNumbers(dict, "textureRect", 4, rect)) return false;
        if (hasKey(dict, "spriteOffset") && !readNumbers(dict, "spriteOffset", 2, offset)) return false;
        if (hasKey(dict, "spriteSourceSize") && !readNumbers(dict, "spriteSourceSize", 2, size)) return false;
        frame.rotated = readBool(dict, "textureRotated");
    } else {
        // This layout has no keys of its own to recognise it by, so it is tried last, and all four
        // numbers are required. The rotated flag keeps its default of false.
        rect.resize(4);
        if (!readNumber(dict, "x", rect[0]) || !readNumber(dict, "y", rect[1]) || !readNumber(dict, "width", rect[2]) ||
            !readNumber(dict, "height", rect[3]))
            return false;
        float value = 0.f;
        if (readNumber(dict, "offsetX", value)) offset = {value, 0.f};
        if (!offset.empty() && readNumber(dict, "offsetY", value)) offset[1] = value;
        float w = 0.f, h = 0.f;
        if (readNumber(dict, "originalWidth", w) && readNumber(dict, "originalHeight", h)) size = {w, h};
    }
    // An empty rectangle makes the frame unreadable, and with it the whole sheet.
    if (rect[2] <= 0.f || rect[3] <= 0.f) return false;
    frame.rect = Rect(rect[0], rect[1], rect[2], rect[3]);
    if (offset.size() == 2) frame.offset = Vec2(offset[0], offset[1]);
    // Without a source size the frame counts as untrimmed, and its own size is the original one.
    frame.originalSize = size.size() == 2 ? Size(size[0], size[1]) : frame.rect.size;
    return true;
}

// The texture region a frame covers: a rotated frame lies on its side.
bool fitsTexture(const SheetFrame& frame, const Texture& texture) {
    // A rotated 30 x 50 frame at x = 10 covers 50 x 30 pixels and reaches x = 60, so a texture 60
    // wide just holds it.
    float w = frame.rotated ? frame.rect.size.height : frame.rect.size.width;
    float h = frame.rotated ? frame.rect.size.width : frame.rect.size.height;
    return frame.rect.origin.x >= 0.f && frame.rect.origin.y >= 0.f &&
           frame.rect.origin.x + w <= float(texture.getPixelsWide()) &&
           frame.rect.origin.y + h <= float(texture.getPixelsHigh());
}

// Turns "ui/hero.plist" into "hero.png". The folder is dropped because the caller joins the name
// to the sheet's own folder.
std::string defaultTextureName(const std::string& plistPath) {
    return std::filesystem::path(plistPath).replace_extension(".png").filename().string();
}

}  // namespace

// The frame keeps its own reference to the texture, which may be null. An original size without a
// positive width and height is replaced by the rectangle's size. The result is autoreleased, so
// whoever keeps it must retain it.
SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    auto* frame = new SpriteFrame();
    frame->m_texture = texture;
    if (texture) texture->retain();
    frame->m_rect = rect;
    frame->m_rotated = rotated;
    frame->m_offset = offset;
    frame->m_originalSize = (originalSize.width > 0.f && originalSize.height > 0.f) ? originalSize : rect.size;
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame() {
    if (m_texture) m_texture->release();
}

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static auto* instance = new SpriteFrameCache();
    return instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (loadedSheetNames().find(plist)) return true;
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(plist);
    if (fullPath.empty()) {
        logWarning("sprite sheet not found: %s", plist.c_str());
        return false;
    }
    // The same file was loaded under another name; only the new name needs remembering.
    if (m_loadedSheets.count(fullPath)) {
        loadedSheetNames().remember(plist, true);
        return true;
    }

    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_file(fullPath.c_str());
    // The parse result is checked only below: look-ups on a document that failed to load give null
    // nodes, so both kinds of failure can share one warning.
    pugi::xml_node root = doc.child("plist").child("dict");
    pugi::xml_node framesDict = dictValue(root, "frames");
    if (!parsed || !framesDict || std::strcmp(framesDict.name(), "dict") != 0) {
        logWarning("sprite sheet %s is not a property list of frames%s%s", fullPath.c_str(), parsed ? "" : ": ",
                   parsed ? "" : parsed.description());
        return false;
    }

    std::vector<SheetFrame> frames;
    for (pugi::xml_node key = framesDict.child("key"); key; key = key.next_sibling("key")) {
        SheetFrame frame;
        frame.name = key.child_value();
        pugi::xml_node dict = nextElement(key);
        if (!dict || std::strcmp(dict.name(), "dict") != 0 || !readFrame(dict, frame)) {
            logWarning("sprite sheet %s: frame \"%s\" cannot be read", fullPath.c_str(), frame.name.c_str());
            return false;
        }
        frames.push_back(frame);
    }

    // With no metadata or no such key the chain ends in a null node, whose text is "", and the
    // default name is used.
    std::string textureName = dictValue(dictValue(root, "metadata"), "textureFileName").child_value();
    if (textureName.empty()) textureName = defaultTextureName(fullPath);
    std::string texturePath = (std::filesystem::path(fullPath).parent_path() / textureName).string();
    // TextureCache logs a missing or broken picture.
    Texture* texture = TextureCache::getInstance()->addImage(texturePath);
    if (!texture) {
        logWarning("sprite sheet %s: no texture, no frames loaded", fullPath.c_str());
        return false;
    }
    // Every frame is checked before the first is added, so a bad one cannot leave half a sheet in
    // the cache.
    for (const SheetFrame& frame : frames) {
        if (!fitsTexture(frame, *texture)) {
            logWarning("sprite sheet %s: frame \"%s\" lies outside its texture", fullPath.c_str(), frame.name.c_str());
            return false;
        }
    }

    for (const SheetFrame& frame : frames)
        addSpriteFrame(SpriteFrame::create(texture, frame.rect, frame.rotated, frame.offset, frame.originalSize),
                       frame.name);
    // Recorded only on success, so a sheet that failed is tried again at the next call.
    m_loadedSheets.insert(fullPath);
    loadedSheetNames().remember(plist, true);
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    // Compares full paths, so any name that resolves to the same file gives the same answer.
    return m_loadedSheets.count(FileUtils::getInstance()->fullPathForFilename(plist)) > 0;
}

// A name that is already taken gets the new frame, so of two sheets sharing a name the later one
// wins.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retained before the old entry is released, because both may be the same frame.
    frame->retain();
    auto found = m_frames.find(name);
    if (found != m_frames.end()) {
        found->second->release();
        found->second = frame;
    } else {
        m_frames.emplace(name, frame);
    }
}

// The pointer is borrowed from the cache; retain it to keep it beyond removeSpriteFrames.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = m_frames.find(name);
    if (found != m_frames.end()) return found->second;
    logWarning("sprite frame not found: %s", name.c_str());
    return nullptr;
}

void SpriteFrameCache::removeSpriteFrames() {
    // The entries are moved out first, so anything that runs during a release finds an empty
    // cache, not a pointer to a dead frame.
    auto frames = std::move(m_frames);
    m_frames.clear();
    for (auto& entry : frames) entry.second->release();
    m_loadedSheets.clear();
    // If the names stayed, loading a sheet again would return true at once and add no frames.
    loadedSheetNames().clear();
}

}  // namespace engine
