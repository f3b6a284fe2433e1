#pragma once
// Looking up the widgets a screen relies on in a loaded layout. A widget that the layout
// lacks (or that is of another kind) is one log line naming the layout and the widget; the
// caller gets null and leaves that control out.

#include <string>

#include "engine/ui/Widget.h"

namespace LayoutWidget {

// The first widget named `name` under `root` (depth first), or null with one log line.
engine::ui::Widget* find(engine::Node* root, const char* layout, const char* name);

// The same, of kind T; a widget of another kind is logged too and gives null.
template <class T>
T* findAs(engine::Node* root, const char* layout, const char* name);

void logWrongKind(const char* layout, const char* name);

template <class T>
T* findAs(engine::Node* root, const char* layout, const char* name) {
    engine::ui::Widget* found = find(root, layout, name);
    if (!found) return nullptr;
    auto* typed = dynamic_cast<T*>(found);
    if (!typed) logWrongKind(layout, name);
    return typed;
}

}  // namespace LayoutWidget
