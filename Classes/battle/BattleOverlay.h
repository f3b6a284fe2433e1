#pragma once
// What the battle's overlays share: an 896 x 576 panel centred on the screen, the tutorial
// tip that points at a button, and the growth from nothing when an overlay appears.

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class Layer;
class Node;
}  // namespace engine

namespace BattleOverlay {

constexpr float PanelWidth = 896.f;
constexpr float PanelHeight = 576.f;

// A new layer holding the layout's root, placed so that an 896 x 576 panel is centred on
// the visible area. The caller adds the layer; `root` receives the layout's root widget.
engine::Layer* makePanelLayer(const std::string& layoutFile, engine::ui::Widget*& root);

// A new layer holding "CourseTip.json", its root centred on the visible area (the same frame
// as the panel's). The caller adds the layer; `root` receives the tip's root widget.
engine::Layer* makeCourseTipLayer(engine::ui::Widget*& root);

// Puts the tip's "tipBtn" over `target` (x + 31, y + half the tip button's height + dy),
// gives it `texture` and `callback`, and bobs "tipArrow" 100 px above it.
void pointTipAt(engine::ui::Widget* tipRoot, engine::ui::Widget* target, float dy, const std::string& texture,
                const engine::ui::Widget::TouchCallback& callback);

// The overlay's scale goes from 0 to 1 in 0.2 s, growing from the screen's centre.
void growIn(engine::Node* overlay);

// A new battle replaces the running scene (the level is whatever CurrentLevel names).
void startBattle();

// The named widget of a layout, or null (logged once) when the layout lacks it.
engine::ui::Widget* widget(engine::ui::Widget* root, const char* name);

}  // namespace BattleOverlay
