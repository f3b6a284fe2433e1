// The roster's skill panel: the four skill slots of one insect, the selected slot's texts
// and its unlock condition or the gold price of its next level.
#include <string>

#include "CatalogueValue.h"
#include "InsectLook.h"
#include "LayoutWidget.h"
#include "ProgressNotice.h"
#include "RoleScene.h"
#include "RosterPurchase.h"
#include "SidePanel.h"
#include "WidgetText.h"
#include "engine/Log.h"
#include "engine/ui/LayoutReader.h"

namespace {

constexpr const char* kLayout = "SkillPanel.json";

engine::ui::Widget* panelWidget(engine::Node* panel, const char* name) { return LayoutWidget::find(panel, kLayout, name); }

// Slot 2, 3 or 4 by the pressed icon's name; anything else is slot 1.
int slotOf(engine::Ref* sender) {
    // A null sender also ends up as slot 1, because the cast then gives null and the name stays
    // empty. openSkillPanel relies on this when the layout lacks the first icon.
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    const std::string name = widget ? widget->getName() : std::string();
    if (name == "skill2") return 2;
    if (name == "skill3") return 3;
    if (name == "skill4") return 4;
    return 1;
}

std::string unlockText(const SSkillInfo& skill) {
    std::string text = SceneManager::getInstance()->getKeyValue("skillAllowInfo");
    // Only the first "xx" is replaced: with an allowLevel of 10, "Level xx" becomes "Level 10". A
    // text without the marker is returned unchanged.
    std::string::size_type at = text.find("xx");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(skill.allowLevel));
    return text;
}

}  // namespace

void RoleScene::showDesc(engine::Ref* sender, MenuTouch::Kind kind) {
    if (!MenuTouch::endedWithClick(kind)) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    int row = node ? node->getTag() : -1;
    if (row < 0 || row >= SceneManager::kInsectInfoCapacity) return;
    // Must be set before the panel opens, because openSkillPanel ends in changeSkillInfo, which
    // takes the insect from this field and not from an argument.
    skillPanelInsect = row;
    openSkillPanel(row);
}

void RoleScene::openSkillPanel(int row) {
    // A second card's skills replace the open panel instead of stacking a panel that no
    // close button would reach any more.
    if (skillPanel) removeSkillPanel(skillPanel);
    skillPanel = engine::ui::loadLayout(kLayout);
    skillPanel->setAnchorPoint(engine::Vec2(0.f, 0.f));
    const engine::Size& v = margins.visible;
    // For a visible width of 1136 this gives 88 + 253 - 50 = 291. In y the height cancels out:
    // (640 - 350) / 2 - 50 = 95 on every screen.
    double x = (v.width - 960.0) * 0.5 + (v.width - 630.0) * 0.5 - 50.0;
    double y = (v.height - 350.0) * 0.5 - (v.height - 640.0) * 0.5 - 50.0;
    SidePanel::slideIn(skillPanel, contentLayer, engine::Vec2(static_cast<float>(x), static_cast<float>(y)));

    MenuTouch::bind(panelWidget(skillPanel, "closeSkill"), this, &RoleScene::closeSkillFun);
    engine::log("showDesc  tag------ %d ", row);
    InsectLook::SlotWidgets icons = InsectLook::findSlots(skillPanel, "skill");
    InsectLook::SlotWidgets markers = InsectLook::findSlots(skillPanel, "skillBg");
    for (engine::ui::Widget* icon : icons) MenuTouch::bind(icon, this, &RoleScene::changeSkillInfo);
    InsectLook::showSkillSlots(insectTable[row], icons, InsectLook::InactiveLook::Grey, &markers);
    // Passes the first icon as if it had been tapped, so a new panel opens with slot 1 selected
    // and its texts filled by the same code as a real tap.
    changeSkillInfo(icons[0], MenuTouch::Kind::ENDED);
}

// Shows one slot's marker, texts and price. It runs for taps on the icons, for the first display
// and after a raise, so everything shown is read again from the record on each call.
void RoleScene::changeSkillInfo(engine::Ref* sender, MenuTouch::Kind kind) {
    if (!MenuTouch::endedWithClick(kind) || !skillPanel) return;
    engine::ui::Widget* buy = panelWidget(skillPanel, "buyBtn");
    MenuTouch::bind(buy, this, &RoleScene::updateSkill);
    InsectLook::SlotWidgets markers = InsectLook::findSlots(skillPanel, "skillBg");
    // All markers go dark first, so the previously selected slot does not stay marked beside the
    // new one.
    for (engine::ui::Widget* marker : markers)
        if (marker) marker->setVisible(false);

    int slot = slotOf(sender);
    SInsectInfo& insect = insectTable[skillPanelInsect];
    if (markers[slot - 1]) markers[slot - 1]->setVisible(true);
    SSkillInfo skill = SceneManager::getInstance()->getSkillInfoById(InsectLook::slotSkill(insect, slot));
    int level = InsectLook::slotLevel(insect, slot);
    WidgetText::setImage(skillPanel, kLayout, ("skill" + std::to_string(slot)).c_str(), skill.png);
    // The tag carries the selected slot to updateSkill, which has no other record of the
    // selection.
    if (buy) buy->setTag(slot);

    SceneManager* manager = SceneManager::getInstance();
    WidgetText::setLabel(skillPanel, kLayout, "roleName", skill.skillName);
    WidgetText::setLabel(skillPanel, kLayout, "skillDesc", skill.desc);
    WidgetText::setLabel(skillPanel, kLayout, "levelTxt", "Lv " + manager->getKeyValue("fenHao") + " " + std::to_string(level));
    // Level 0 means the slot is still locked: the unlock condition appears and the buy button
    // shows a text in place of a price.
    bool active = level != 0;
    WidgetText::setShown(skillPanel, kLayout, "allowInfo", !active);
    if (!active) WidgetText::setLabel(skillPanel, kLayout, "allowInfo", unlockText(skill));
    if (buy) {
        // An inactive skill's button stays enabled but takes no touch and looks dimmed; one
        // whose stored cost is damaged looks dimmed and says why when pressed.
        int cost = RosterPurchase::skillRaiseCost(skill, level);
        bool usable = cost != CatalogueValue::Unusable;
        buy->setTouchEnabled(active);
        buy->setBright(active && usable);
        WidgetText::setShown(buy, kLayout, "payType", active && usable);
        // The price label doubles as the "unActive" text, so it stays visible for a locked slot;
        // it is hidden only when an active skill's cost is unusable.
        WidgetText::setShown(buy, kLayout, "price", !active || usable);
        WidgetText::setLabel(buy, kLayout, "price", active ? std::to_string(cost) : manager->getKeyValue("unActive"));
    }
}

// Raises the selected slot by one level. Slot, level and cost are worked out afresh from the
// button's tag and the record, not from what the labels show. With a = 50 and b = 100, a skill at
// level 2 costs 50 x 2 + 100 = 200 gold.
void RoleScene::updateSkill(engine::Ref* sender, MenuTouch::Kind kind) {
    if (!MenuTouch::endedWithClick(kind)) return;
    engine::log("update Skill");
    auto* button = dynamic_cast<engine::Node*>(sender);
    int slot = button ? button->getTag() : 0;
    if (slot < 1 || slot > 4) return;
    SInsectInfo& insect = insectTable[skillPanelInsect];
    int level = InsectLook::slotLevel(insect, slot);
    // A locked slot cannot be raised with gold, even if a press gets this far.
    if (level == 0) return;
    SSkillInfo skill = SceneManager::getInstance()->getSkillInfoById(InsectLook::slotSkill(insect, slot));
    int cost = RosterPurchase::skillRaiseCost(skill, level);
    if (cost == CatalogueValue::Unusable) {
        ProgressNotice::show(nullptr, CatalogueValue::UnusableNotice);
        return;
    }
    if (!checkGold(cost)) return;
    if (!RosterPurchase::raiseSkill(insect, slot, level, cost)) {
        ProgressNotice::show(nullptr);
        return;
    }
    // Refreshes through the slot's own icon, whose name slotOf turns back into the number: slot 3
    // looks up "skill3" and is selected again, now with the new level and the next price.
    if (skillPanel) changeSkillInfo(panelWidget(skillPanel, ("skill" + std::to_string(slot)).c_str()), MenuTouch::Kind::ENDED);
    updatePackage();
}

void RoleScene::closeSkillFun(engine::Ref*, MenuTouch::Kind kind) {
    if (!MenuTouch::endedWithClick(kind)) return;
    engine::log("closeSkillFun");
    if (!skillPanel) return;
    engine::ui::Widget* panel = skillPanel;
    // The panel is captured as its own pointer because skillPanel may have changed by the time the
    // slide ends. Until then skillPanel stays set, so a tap on another card's skills removes this
    // panel at once.
    SidePanel::slideOut(panel, SidePanel::SlideOutSeconds, [this, panel] { removeSkillPanel(panel); });
}

void RoleScene::removeSkillPanel(engine::Node* panel) {
    // The member is cleared before the node is removed, since removal may free the panel and leave
    // the pointer dangling.
    if (panel == skillPanel) skillPanel = nullptr;
    panel->removeFromParentAndCleanup(true);
}
