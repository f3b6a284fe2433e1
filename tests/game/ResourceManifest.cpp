/*
 * Turns a text manifest, PNG files and sprite sheet plists into plain structs. The three readers
 * share no state and can be called in any order. They report trouble differently: readManifest
 * throws with the path, and the line number for a bad line, while readPng and readSheet return a
 * result that the caller has to check.
 */
#include "ResourceManifest.h"

#include <cairo.h>
#include <pugixml.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace restest {

Manifest readManifest(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    Manifest m;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::string kind, name;
        // Blank lines yield no word and are skipped like # lines, but they were already counted,
        // so error messages give the true line number.
        if (!(words >> kind) || kind[0] == '#') continue;
        if (!(words >> name)) throw std::runtime_error(path + ":" + std::to_string(number) + ": no name");
        if (kind == "picture") {
            m.pictures.push_back(name);
        } else if (kind == "font") {
            m.fonts.push_back(name);
        } else if (kind == "sound") {
            m.sounds.push_back(name);
        } else if (kind == "sheet") {
            SheetEntry s{name, "", {}};
            // The words after the name are the texture and then the frames: "sheet a b f1 f2"
            // gives texture b and frames f1 and f2. Names therefore cannot contain spaces.
            words >> s.texture;
            for (std::string f; words >> f;) s.frames.push_back(f);
            if (s.texture.empty() || s.frames.empty())
                throw std::runtime_error(path + ":" + std::to_string(number) + ": sheet without frames");
            m.sheets.push_back(s);
        } else {
            throw std::runtime_error(path + ":" + std::to_string(number) + ": unknown kind " + kind);
        }
    }
    return m;
}

PngSize readPng(const std::string& path) {
    // Cairo returns a surface object even on failure, with the error in its status, so it is
    // destroyed on both paths.
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    PngSize size;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        size = {true, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)};
    }
    cairo_surface_destroy(s);
    return size;
}

namespace {

// The value node that follows <key>name</key> in a plist dict.
pugi::xml_node valueOf(const pugi::xml_node& dict, const char* name) {
    // A plist dict lists keys and values as alternating siblings, so the value is the node right
    // after its key. An absent key gives an empty node, whose text reads as "" or 0, so callers
    // can chain on it.
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        if (std::string(k.text().get()) == name) return k.next_sibling();
    return {};
}

}  // namespace

SheetFile readSheet(const std::string& path) {
    SheetFile sheet;
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str())) return sheet;
    pugi::xml_node top = doc.child("plist").child("dict");
    pugi::xml_node frames = valueOf(top, "frames"), meta = valueOf(top, "metadata");
    if (!frames || !meta) return sheet;
    sheet.format = valueOf(meta, "format").text().as_int();
    sheet.texture = valueOf(meta, "textureFileName").text().get();
    if (std::sscanf(valueOf(meta, "size").text().get(), "{%d,%d}", &sheet.width, &sheet.height) != 2) return sheet;
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        pugi::xml_node d = k.next_sibling("dict");
        FrameRect r;
        // "{{2,4},{30,20}}" reads as x 2, y 4, width 30, height 20. A bad frame returns early with
        // the earlier frames already stored, so check ok before using them.
        if (std::sscanf(valueOf(d, "frame").text().get(), "{{%d,%d},{%d,%d}}", &r.x, &r.y, &r.width, &r.height) != 4)
            return sheet;
        // A plist boolean is an empty element named true or false, so its name is compared, not
        // its text. A missing entry counts as not rotated.
        r.rotated = std::string(valueOf(d, "rotated").name()) == "true";
        sheet.frames[k.text().get()] = r;
    }
    sheet.ok = true;
    return sheet;
}

}  // namespace restest
