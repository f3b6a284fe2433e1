#pragma once
// How an insect is shown on the menu screens (roster cards, the got-insect popup, the skill
// panel, the pre-game panel): its name and picture by level, its three stat bars, and its
// four skill slots with their icons.

#include <array>
#include <string>

#include "SceneManager.h"
#include "engine/ui/Widget.h"

namespace InsectLook {

// From this level on an insect shows its second name and picture.
constexpr int kSecondLookLevel = 15;

// The level step of the stat formulas: level - 1 for an owned insect, else 1 (so a card of an
// insect that is not owned shows the bars of level 2).
int levelStep(int level);

// The bars' percentages, not clamped: density over 11, start speed over 65, friction over 38.
struct StatBars {
    double mass = 0.0;
    double speed = 0.0;
    double friction = 0.0;
};
StatBars statBars(const SInsectInfo& insect);
// Sets the loading bars "mBar", "vBar" and "fBar" under `root`; with `layout`, a bar that
// layout lacks is logged.
void showStatBars(engine::Node* root, const SInsectInfo& insect, const char* layout = nullptr);

std::string displayName(const SInsectInfo& insect);
// "crawlet%d.png" or, from the second look on, "crawlet%d_1.png"; %d is the row + 1.
std::string pictureFile(int row, int level);

// Slot 1..4 of the insect's skill ids and skill levels.
int& slotSkill(SInsectInfo& insect, int slot);
int& slotLevel(SInsectInfo& insect, int slot);

using SlotWidgets = std::array<engine::ui::Widget*, 4>;

// The four slots' widgets named `prefix`1..4 under `root` (null where the layout lacks one).
SlotWidgets findSlots(engine::Node* root, const std::string& prefix);

// How a slot whose skill is not active is tinted.
enum class InactiveLook { Grey, OwnColour };

// Fills the four skill icons: each shows its skill's icon, white when active; an empty slot
// (skill id 0) is hidden and the later icons (and markers, when given) move up one place; a
// slot whose skill the insect's level has reached becomes active at level 1, in memory only.
// With markers, only the first slot's marker can stay shown.
void showSkillSlots(SInsectInfo& insect, const SlotWidgets& icons, InactiveLook inactive,
                    const SlotWidgets* markers = nullptr);

// Tint of an icon of an active (white) or inactive (grey) skill.
void tintSkillIcon(engine::ui::Widget* icon, bool active);

}  // namespace InsectLook
