#pragma once
// Reads tools/art/manifest.txt (the names the game loads) and the generated files it names.

#include <map>
#include <string>
#include <vector>

namespace restest {

struct SheetEntry {
    std::string plist;
    std::string texture;  // "*" when the plist's metadata names it
    std::vector<std::string> frames;
};

struct Manifest {
    std::vector<std::string> pictures, fonts, sounds;
    std::vector<SheetEntry> sheets;
};

/// Throws when the file is missing or a line is malformed.
Manifest readManifest(const std::string& path);

struct PngSize {
    bool ok = false;
    int width = 0, height = 0;
};
PngSize readPng(const std::string& path);

struct FrameRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool rotated = false;
};

struct SheetFile {
    bool ok = false;
    int format = 0;
    std::string texture;
    int width = 0, height = 0;  // metadata size
    std::map<std::string, FrameRect> frames;
};
SheetFile readSheet(const std::string& path);

}  // namespace restest
