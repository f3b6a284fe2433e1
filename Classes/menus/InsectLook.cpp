/*
 * Turns an insect's record into what the menu screens show. levelStep feeds the three stat
 * formulas, and one level threshold picks both the name and the picture. showSkillSlots walks the
 * four slots through slotSkill and slotLevel, which return references, so it can activate a
 * reached skill in the caller's own record. It also moves icons, so a screen that fills the same
 * widgets again has to put them back in their first places before the call.
 */
#include "InsectLook.h"

#include <cstdio>

#include "LayoutWidget.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/LayoutReader.h"

namespace InsectLook {

namespace {

void setBar(engine::Node* root, const char* layout, const char* name, double percent) {
    auto* bar = layout ? LayoutWidget::findAs<engine::ui::LoadingBar>(root, layout, name)
                       : dynamic_cast<engine::ui::LoadingBar*>(engine::ui::findWidgetByName(root, name));
    if (bar) bar->setPercent(static_cast<float>(percent));
}

void loadIcon(engine::ui::Widget* icon, const std::string& file) {
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(icon)) image->loadTexture(file);
}

// Slot `from` + 1 .. 4 each take the place the slot before has now, from the last one down.
void closeGap(const SlotWidgets& widgets, int from) {
    // Going down the slots lets each widget read its neighbour's place before that neighbour
    // moves. From slot 2, slot 4 goes to slot 3's place, then slot 3 to slot 2's.
    for (int slot = 4; slot > from; --slot) {
        engine::ui::Widget* moving = widgets[slot - 1];
        engine::ui::Widget* before = widgets[slot - 2];
        if (moving && before) moving->setPosition(before->getPosition());
    }
}

void hide(engine::ui::Widget* widget) {
    if (widget) widget->setVisible(false);
}

}  // namespace

int levelStep(int level) {
    return level > 0 ? level - 1 : 1;
}

StatBars statBars(const SInsectInfo& insect) {
    // Level 1 gives step 0, the bare base values. At level 5, k is 4: with m 3 and ma 0.5 the mass
    // bar is (3 + 2) / 11 * 100, about 45.5.
    const double k = levelStep(insect.gotNum);
    StatBars bars;
    bars.mass = (insect.m + insect.ma * k) / 11 * 100;
    bars.speed = (insect.v0 + insect.va * k) / 65 * 100;
    bars.friction = (insect.friction + insect.fa * k) / 38 * 100;
    return bars;
}

void showStatBars(engine::Node* root, const SInsectInfo& insect, const char* layout) {
    StatBars bars = statBars(insect);
    setBar(root, layout, "mBar", bars.mass);
    setBar(root, layout, "vBar", bars.speed);
    setBar(root, layout, "fBar", bars.friction);
}

std::string displayName(const SInsectInfo& insect) {
    return insect.gotNum < kSecondLookLevel ? insect.nickName : insect.supperName;
}

std::string pictureFile(int row, int level) {
    char name[32];
    // Row 0 gives crawlet1.png at level 14 and crawlet1_1.png at level 15.
    std::snprintf(name, sizeof name, level < kSecondLookLevel ? "crawlet%d.png" : "crawlet%d_1.png", row + 1);
    return name;
}

// A slot outside 2 to 4 falls back to slot 1.
int& slotSkill(SInsectInfo& insect, int slot) {
    switch (slot) {
        case 2: return insect.skill2;
        case 3: return insect.skill3;
        case 4: return insect.skill4;
        default: return insect.skill1;
    }
}

int& slotLevel(SInsectInfo& insect, int slot) {
    switch (slot) {
        case 2: return insect.lvSkill2;
        case 3: return insect.lvSkill3;
        case 4: return insect.lvSkill4;
        default: return insect.lvSkill1;
    }
}

SlotWidgets findSlots(engine::Node* root, const std::string& prefix) {
    SlotWidgets slots{};
    for (int slot = 1; slot <= 4; ++slot)
        slots[slot - 1] = engine::ui::findWidgetByName(root, prefix + std::to_string(slot));
    return slots;
}

void tintSkillIcon(engine::ui::Widget* icon, bool active) {
    if (icon) icon->setColor(active ? engine::Color3B(255, 255, 255) : engine::Color3B(100, 100, 100));
}

void showSkillSlots(SInsectInfo& insect, const SlotWidgets& icons, InactiveLook inactive, const SlotWidgets* markers) {
    SceneManager* manager = SceneManager::getInstance();
    for (int slot = 1; slot <= 4; ++slot) {
        engine::ui::Widget* icon = icons[slot - 1];
        int skillId = slotSkill(insect, slot);
        int& level = slotLevel(insect, slot);
        SSkillInfo skill = manager->getSkillInfoById(skillId);
        loadIcon(icon, skill.png);
        if (level == 0) {
            // Grey comes first; the branch for a reached skill below paints over it with white.
            if (inactive == InactiveLook::Grey) tintSkillIcon(icon, false);
            if (skillId == 0) {
                hide(icon);
                if (markers && slot == 1) hide((*markers)[0]);
                closeGap(icons, slot);
                if (markers) closeGap(*markers, slot);
            } else if (insect.gotNum != 0 && insect.gotNum >= skill.allowLevel) {
                // Reached: active from now on in this process; the stored level stays 0
                // until the player raises the skill.
                level = 1;
                tintSkillIcon(icon, true);
            }
        } else {
            tintSkillIcon(icon, true);
        }
        // Index slot is the next slot's marker, so slots 1 to 3 hide markers 2 to 4.
        if (markers && slot < 4) hide((*markers)[slot]);
    }
}

}  // namespace InsectLook
