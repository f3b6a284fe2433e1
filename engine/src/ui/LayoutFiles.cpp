#include "engine/ui/LayoutFiles.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/FileUtils.h"

namespace engine::ui {

namespace {

using Json = nlohmann::json;

// As deep as the reader goes.
constexpr int kMaxDepth = 64;

void addOnce(std::vector<std::string>& names, const Json& spec, const char* field) {
    auto found = spec.find(field);
    if (found == spec.end() || !found->is_string()) return;
    const std::string& name = found->get_ref<const std::string&>();
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

void collect(const Json& spec, int depth, LayoutFiles& files) {
    if (!spec.is_object() || depth > kMaxDepth) return;
    auto resType = spec.find("resType");
    const bool fromSheet = resType != spec.end() && resType->is_string() && *resType == "plist";
    if (!fromSheet) {
        for (const char* field : {"backgroundImage", "image", "normal", "pressed", "disabled"})
            addOnce(files.pictures, spec, field);
    }
    for (const char* field : {"font", "titleFont"}) addOnce(files.fonts, spec, field);
    auto children = spec.find("children");
    if (children == spec.end() || !children->is_array()) return;
    for (const Json& child : *children) collect(child, depth + 1, files);
}

}  // namespace

LayoutFiles layoutFiles(const std::string& file) {
    LayoutFiles files;
    FileUtils* fileUtils = FileUtils::getInstance();
    const std::string path = fileUtils->fullPathForFilename(file);
    if (path.empty()) return files;
    const Json document = Json::parse(fileUtils->getStringFromFile(path), nullptr, false);
    if (document.is_discarded() || !document.is_object()) return files;
    auto root = document.find("root");
    if (root != document.end()) collect(*root, 1, files);
    return files;
}

}  // namespace engine::ui
