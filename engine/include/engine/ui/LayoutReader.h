#pragma once
// Loads a layout file (our JSON format, docs/layout-format.md) into a widget tree.

#include <string>

namespace engine::ui {

class Widget;

/// The root widget of the layout (autoreleased). A missing or broken file is one log line
/// naming the file and gives an empty panel, so lookups on it find nothing but nothing crashes.
Widget* loadLayout(const std::string& file);
/// Builds a tree from JSON text; `sourceName` names it in log lines.
Widget* loadLayoutFromString(const std::string& json, const std::string& sourceName);

}  // namespace engine::ui
