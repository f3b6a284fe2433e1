/*
 * Loads the bar and reaches its parts by name on each call, keeping no pointers between calls.
 * Buttons and counters are looked up inside "topPanel", so a layout without that panel yields null
 * buttons and unwritten counters.
 */
#include "TopBar.h"

#include "LayoutWidget.h"
#include "SceneManager.h"
#include "ScreenIds.h"
#include "ScreenMargins.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextBMFont.h"

namespace TopBar {

engine::ui::Widget* add(engine::Node* parent, const ScreenMargins& margins) {
    engine::ui::Widget* bar = engine::ui::loadLayout(Layout);
    parent->addChild(bar, TagTopBar, TagTopBar);
    bar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    bar->setPosition(margins.topBarPlace());
    return bar;
}

engine::ui::Widget* button(engine::ui::Widget* bar, const char* name) {
    engine::ui::Widget* panel = LayoutWidget::find(bar, Layout, "topPanel");
    return panel ? LayoutWidget::find(panel, Layout, name) : nullptr;
}

void writeCounters(engine::ui::Widget* bar) {
    engine::ui::Widget* panel = LayoutWidget::find(bar, Layout, "topPanel");
    if (!panel) return;
    SceneManager* manager = SceneManager::getInstance();
    // Each counter is written on its own, so a missing gold label does not stop the stone one.
    if (auto* gold = LayoutWidget::findAs<engine::ui::TextBMFont>(panel, Layout, "goldNum"))
        gold->setString(manager->getKeyValue("keldor"));
    if (auto* stone = LayoutWidget::findAs<engine::ui::TextBMFont>(panel, Layout, "stoneNum"))
        stone->setString(manager->getKeyValue("tolvane"));
}

}  // namespace TopBar
