#pragma once
// Writing into a layout's labels and pictures by widget name. A widget the layout lacks (or
// of another kind) is logged once by LayoutWidget and the write is left out.

#include <string>

#include "engine/Node.h"

namespace WidgetText {

// The bitmap-font label `name` under `root` shows `text`.
void setLabel(engine::Node* root, const char* layout, const char* name, const std::string& text);
// The image view `name` under `root` shows the picture `file`.
void setImage(engine::Node* root, const char* layout, const char* name, const std::string& file);
// Shows or hides the widget `name` under `root`.
void setShown(engine::Node* root, const char* layout, const char* name, bool shown);

}  // namespace WidgetText
