/*
 * Keeps the lookup and its logging out of the header's template. A null root counts as a missing
 * widget, so it gives the same log line and null.
 */
#include "LayoutWidget.h"

#include "engine/Log.h"

namespace LayoutWidget {

engine::ui::Widget* find(engine::Node* root, const char* layout, const char* name) {
    engine::ui::Widget* found = root ? engine::ui::findWidgetByName(root, name) : nullptr;
    if (!found) engine::logWarning("%s has no widget \"%s\": that control is left out", layout, name);
    return found;
}

void logWrongKind(const char* layout, const char* name) {
    engine::logWarning("%s: widget \"%s\" is of another kind: that control is left out", layout, name);
}

}  // namespace LayoutWidget
