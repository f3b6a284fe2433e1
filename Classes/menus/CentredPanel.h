#pragma once
// The lottery and the side panels put their layout the same way: the root, anchored at its
// centre, at the centre of the visible area, inside a plain layer of its own.

namespace engine {
class Node;
namespace ui {
class Widget;
}
}  // namespace engine

namespace CentredPanel {

// Loads `layout` and adds it, centred, in a new plain layer on `parent`; returns the root.
engine::ui::Widget* add(engine::Node* parent, const char* layout);

}  // namespace CentredPanel
