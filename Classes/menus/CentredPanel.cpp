/*
 * Puts the loaded root in a new layer and returns only the root, so a caller that wants the whole
 * panel gone has to remove the root's parent.
 */
#include "CentredPanel.h"

#include "ScreenMargins.h"
#include "engine/Layer.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"

namespace CentredPanel {

engine::ui::Widget* add(engine::Node* parent, const char* layout) {
    engine::ui::Widget* root = engine::ui::loadLayout(layout);
    engine::Layer* holder = engine::Layer::create();
    holder->addChild(root);
    root->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    root->setPosition(ScreenMargins::read().centre());
    parent->addChild(holder);
    return root;
}

}  // namespace CentredPanel
