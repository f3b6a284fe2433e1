#pragma once
// The pictures and fonts a layout file names, read without building its widgets: what a
// screen will load can be decoded ahead of it.

#include <string>
#include <vector>

namespace engine::ui {

struct LayoutFiles {
    /// Whole pictures (sheet frames are left out: their sheet is loaded by name elsewhere).
    std::vector<std::string> pictures;
    /// Bitmap-font files (".fnt").
    std::vector<std::string> fonts;
};

/// What `file` names, each once, in the order the file names them. A missing or broken file
/// gives nothing and no log line: loading the layout reports it.
LayoutFiles layoutFiles(const std::string& file);

}  // namespace engine::ui
