#pragma once
// The top bar shared by the level map, the roster, the shop and the top banner: "TopBar.json"
// (a 960 x 640 root with the bar "topPanel" along its top) with the gold and stone counters
// and the lottery, achievements and settings buttons.

namespace engine {
class Node;
namespace ui {
class Widget;
}
}  // namespace engine

struct ScreenMargins;

namespace TopBar {

constexpr const char* Layout = "TopBar.json";

// Loads the bar, adds it to `parent` at tag and z-order 4 and pins it to the visible top
// (anchor (0.5, 0.5) at (visible width / 2, visible height / 2 + offY)).
engine::ui::Widget* add(engine::Node* parent, const ScreenMargins& margins);

// "topPanel"'s button `name` ("lotteryBtn", "achieveBtn", "settingBtn"), or null (logged).
engine::ui::Widget* button(engine::ui::Widget* bar, const char* name);

// "goldNum" and "stoneNum" show the stored texts of "keldor" and "tolvane".
void writeCounters(engine::ui::Widget* bar);

}  // namespace TopBar
