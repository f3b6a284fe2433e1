/*
 * Lists the picture and font files a layout file names, without building widgets. layoutFiles()
 * parses the JSON and collect() walks the widget tree from "root", adding names in the order met
 * and without repeats. A missing file, bad JSON or absent root gives empty lists and no log line
 * from here.
 */
#include "engine/ui/LayoutFiles.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/FileUtils.h"

namespace engine::ui {

namespace {

using Json = nlohmann::json;

// As deep as the reader goes.
constexpr int kMaxDepth = 64;

void addOnce(std::vector<std::string>& names, const Json& widget, const char* field) {
    auto found = widget.find(field);
    if (found == widget.end() || !found->is_string()) return;
    const std::string& name = found->get_ref<const std::string&>();
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

void collect(const Json& widget, int depth, LayoutFiles& files) {
    if (!widget.is_object() || depth > kMaxDepth) return;
    auto resType = widget.find("resType");
    // With "plist" the names are frames in a sheet, not files, so they are left out; the fonts
    // below are still collected.
    const bool fromSheet = resType != widget.end() && resType->is_string() && *resType == "plist";
    if (!fromSheet) {
        for (const char* field : {"backgroundImage", "image", "normal", "pressed", "disabled"})
            addOnce(files.pictures, widget, field);
    }
    for (const char* field : {"font", "titleFont"}) addOnce(files.fonts, widget, field);
    auto children = widget.find("children");
    if (children == widget.end() || !children->is_array()) return;
    for (const Json& child : *children) collect(child, depth + 1, files);
}

}  // namespace

LayoutFiles layoutFiles(const std::string& file) {
    LayoutFiles files;
    FileUtils* fileUtils = FileUtils::getInstance();
    const std::string path = fileUtils->fullPathForFilename(file);
    if (path.empty()) return files;
    // With exceptions switched off, invalid text gives a discarded value, which is tested next.
    const Json document = Json::parse(fileUtils->getStringFromFile(path), nullptr, false);
    if (document.is_discarded() || !document.is_object()) return files;
    auto root = document.find("root");
    // The root counts as depth 1, as in the reader, so both stop after 64 levels.
    if (root != document.end()) collect(*root, 1, files);
    return files;
}

}  // namespace engine::ui
