/*
 * Builds the scrolling list of insect cards and handles the taps on it. A card is tagged with its
 * row in the insect table, and that tag is how a tap finds its record again, so tags and table
 * indices must stay equal. Taps that change something write through RosterPurchase or SettingsKeys
 * first and then redraw the card from the table through updateRoleItem; purchases also call
 * updatePackage for the counters. The other handlers mostly lead to other screens.
 */
#include "RoleScene.h"

#include <string>

#include "CatalogueValue.h"
#include "ChosenInsect.h"
#include "InsectLook.h"
#include "LayoutWidget.h"
#include "ProgressNotice.h"
#include "RosterPurchase.h"
#include "ScreenCreate.h"
#include "ScreenFlow.h"
#include "ScreenIds.h"
#include "ScreenRefresh.h"
#include "SettingsKeys.h"
#include "SoundControl.h"
#include "WidgetText.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kPanelLayout = "RolePanel.json";
constexpr const char* kCardLayout = "RoleNode.json";
constexpr const char* kPopupLayout = "TipGotInsect.json";
constexpr float kCardScale = 0.95f;

engine::ui::Widget* cardWidget(engine::Node* card, const char* name) { return LayoutWidget::find(card, kCardLayout, name); }

// A button that cannot be pressed and looks it, or the reverse.
void setPressable(engine::ui::Widget* button, bool pressable) {
    if (!button) return;
    button->setEnabled(pressable);
    button->setBright(pressable);
    button->setTouchEnabled(pressable);
}

}  // namespace

engine::Scene* RoleScene::createScene() { return ScreenCreate::scene<RoleScene>(SceneRoster); }

// The constructor is protected, so the object has to be made inside the class and handed over as a
// pointer.
RoleScene* RoleScene::create() { return ScreenCreate::finish(new RoleScene()); }

RoleScene::~RoleScene() = default;

bool RoleScene::init() {
    if (!initScreen(TagRosterContent)) return false;
    SettingsKeys::setInt(SettingsKeys::CurrentScene, SceneRoster);
    SettingsKeys::setInt(SettingsKeys::TopScene, SceneRoster);

    rolePanel = engine::ui::loadLayout(kPanelLayout);
    contentLayer->addChild(rolePanel);
    rolePanel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    rolePanel->setPosition(margins.centre());

    if (engine::ui::Widget* close = LayoutWidget::find(rolePanel, kPanelLayout, "roleClose")) {
        // Goes with closeRoleScene, which pops the scene only while ShowRole is 1: with 0 there is
        // nothing for the button to do, so it is hidden.
        if (SettingsKeys::getInt(SettingsKeys::ShowRole) == 0) close->setVisible(false);
        MenuTouch::bind(close, this, &RoleScene::closeRoleScene);
    }
    if (engine::ui::Widget* bottom = LayoutWidget::find(rolePanel, kPanelLayout, "bottomPanel")) {
        // The bar is shifted by the vertical margin: an offY of 20 puts it at y = 14.
        bottom->setPositionY(34.f - margins.offY);
        MenuTouch::bind(LayoutWidget::find(bottom, kPanelLayout, "roleBtn"), this, &RoleScene::menuRoles);
        MenuTouch::bind(LayoutWidget::find(bottom, kPanelLayout, "shopBtn"), this, &RoleScene::menuShop);
        MenuTouch::bind(LayoutWidget::find(bottom, kPanelLayout, "homeBtn"), this, &RoleScene::menuHome);
        MenuTouch::bind(LayoutWidget::find(bottom, kPanelLayout, "copyBtn"), this, &RoleScene::menuLevel);
    }
    addTopBar(this, &RoleScene::toLottery, &RoleScene::toAchievement, &RoleScene::toSetting);

    // Must be set before the first addCard, because filling a card reads its record from this
    // table.
    insectTable = SceneManager::getInstance()->getInsectInfo();
    roleList = LayoutWidget::findAs<engine::ui::ScrollView>(rolePanel, kPanelLayout, "roleScrollView");
    if (roleList) {
        for (int row = 0; row < SceneManager::kInsectInfoCapacity; ++row) addCard(row);
        roleList->setInnerContainerSize(engine::Size(1880.f, 380.f));
    }
    updatePackage();
    return true;
}

engine::ui::Widget* RoleScene::addCard(int row) {
    engine::ui::Widget* card = engine::ui::loadLayout(kCardLayout);
    roleList->addChild(card);
    card->setScale(kCardScale);
    card->setTag(row);
    // The home positions are taken once, from the first card, and serve all the others, since
    // every card comes from the same layout. This has to happen before updateRoleItem, whose
    // fillCardSkills moves the icons to cardIconHome; taken later, the positions read back would
    // be the initial zeros.
    if (row == 0) {
        for (int slot = 1; slot <= 4; ++slot)
            if (engine::ui::Widget* icon = cardWidget(card, ("skill" + std::to_string(slot)).c_str()))
                cardIconHome[slot - 1] = icon->getPosition();
    }
    // Finds the card through the list's children and its tag, so it works only after addChild and
    // setTag above.
    updateRoleItem(row);
    // Cards stand side by side after a 20 unit lead: with a content width of 200, row 2 starts at
    // x = 420.
    card->setPosition(row * card->getContentSize().width + 20.f, 0.f);
    return card;
}

// Redraws a card completely from its record, so callers change the record first. A row outside the
// table fills nothing, but the out-flags are still refreshed.
void RoleScene::updateRoleItem(int row) {
    if (roleList && row >= 0 && row < SceneManager::kInsectInfoCapacity) {
        for (engine::Node* card : roleList->getChildren()) {
            if (card->getTag() != row) continue;
            SInsectInfo& insect = insectTable[row];
            InsectLook::showStatBars(card, insect);
            WidgetText::setLabel(card, kCardLayout, "roleLevel", std::to_string(insect.gotNum));
            WidgetText::setImage(card, kCardLayout, "rolePng", InsectLook::pictureFile(row, insect.gotNum));
            WidgetText::setLabel(card, kCardLayout, "roleName", InsectLook::displayName(insect));
            fillCardSkills(card, insect);
            fillCardPrice(card, insect);
            // The handlers receive just the pressed widget, not the card, so each pressable part
            // carries the row itself; rowOf and showDesc read it back.
            for (const char* name : {"buyBtn", "roleNodeBg", "toSkillDesc"})
                if (engine::ui::Widget* widget = cardWidget(card, name)) widget->setTag(row);
            MenuTouch::bind(cardWidget(card, "roleNodeBg"), this, &RoleScene::selectOutRole);
            MenuTouch::bind(cardWidget(card, "toSkillDesc"), this, &RoleScene::showDesc);
            // Bound after the price: a card at the top level keeps its button untouchable.
            if (auto* buy = cardWidget(card, "buyBtn")) {
                bool touchable = buy->isTouchEnabled();
                MenuTouch::bind(buy, this, &RoleScene::buyAndUpdate);
                buy->setTouchEnabled(touchable);
            }
        }
    }
    refreshOutFlags();
}

void RoleScene::fillCardSkills(engine::Node* card, SInsectInfo& insect) {
    InsectLook::SlotWidgets icons = InsectLook::findSlots(card, "skill");
    for (int slot = 0; slot < 4; ++slot)
        if (icons[slot]) icons[slot]->setPosition(cardIconHome[slot]);
    InsectLook::showSkillSlots(insect, icons, InsectLook::InactiveLook::Grey);
}

void RoleScene::fillCardPrice(engine::Node* card, const SInsectInfo& insect) {
    engine::ui::Widget* buy = cardWidget(card, "buyBtn");
    if (!buy) return;
    // At the top level there is no next price, so the button loses its price and icon and stops
    // taking touches.
    if (insect.gotNum >= RosterPurchase::kTopLevel) {
        WidgetText::setShown(buy, kCardLayout, "price", false);
        WidgetText::setShown(buy, kCardLayout, "payType", false);
        setPressable(buy, false);
        return;
    }
    bool owned = insect.gotNum > 0;
    // An insect not yet owned costs its own price in stones, an owned one the gold for its next
    // level. With a = 2 and b = 5, going on from level 3 costs ((3 - 1) x 2 + 5) x 100 = 900 gold.
    int cost = owned ? RosterPurchase::levelUpCost(insect, insect.gotNum) : insect.price;
    // A damaged stored price looks dimmed; a press says why nothing is bought.
    bool usable = cost != CatalogueValue::Unusable;
    setPressable(buy, true);
    // Has to follow setPressable, which has just made the button bright. Touch stays on even for
    // an unusable cost, so that buyAndUpdate can show its notice.
    buy->setBright(usable);
    WidgetText::setShown(buy, kCardLayout, "price", usable);
    WidgetText::setShown(buy, kCardLayout, "payType", usable);
    WidgetText::setLabel(buy, kCardLayout, "price", std::to_string(cost));
    WidgetText::setImage(buy, kCardLayout, "payType", owned ? "gold.png" : "stone.png");
}

// Goes through all the cards, not just the chosen one, so the previously chosen card loses its
// flag in the same pass. A stored choice that names an insect not owned shows no flag at all.
void RoleScene::refreshOutFlags() {
    if (!roleList) return;
    int chosen = ChosenInsect::row();
    for (engine::Node* card : roleList->getChildren()) {
        int row = card->getTag();
        bool owned = row >= 0 && row < SceneManager::kInsectInfoCapacity && insectTable[row].gotNum >= 1;
        if (engine::ui::Widget* flag = cardWidget(card, "outFlag")) flag->setVisible(owned && chosen == row);
    }
}

// Called at the end of init and again after each successful purchase or skill raise, so the
// counters follow the new balances.
void RoleScene::updatePackage() {
    popupAllowed = 1;
    writeCounters();
    SettingsKeys::setInt(SettingsKeys::CurrentScene, SceneRoster);
    SettingsKeys::setInt(SettingsKeys::TopScene, SceneRoster);
}

// The range check lets callers index insectTable with any result that is not negative; a sender
// that is no node gives -1 as well.
int RoleScene::rowOf(engine::Ref* sender) const {
    auto* node = dynamic_cast<engine::Node*>(sender);
    int row = node ? node->getTag() : -1;
    return row >= 0 && row < SceneManager::kInsectInfoCapacity ? row : -1;
}

// The record's level decides what a press means: 0 buys the insect, 1 to 29 raises it by one, and
// 30 or more does nothing. Each path checks the cost, then the balance, then writes, and redraws
// only after the write has succeeded.
void RoleScene::buyAndUpdate(engine::Ref* sender, MenuTouch::Kind kind) {
    if (!MenuTouch::endedWithClick(kind)) return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    engine::log("tag------ %d ", button ? button->getTag() : -1);
    int row = rowOf(sender);
    if (row < 0) return;
    // A reference into the table, not a copy, so the redraw after a purchase sees the level that
    // the purchase stored.
    const SInsectInfo& insect = insectTable[row];
    bool owned = insect.gotNum > 0;
    // The level is tested first, so a top-level insect never gets the notice about a damaged
    // price.
    if (insect.gotNum < RosterPurchase::kTopLevel &&
        (owned ? RosterPurchase::levelUpCost(insect, insect.gotNum) : insect.price) == CatalogueValue::Unusable) {
        ProgressNotice::show(nullptr, CatalogueValue::UnusableNotice);
        return;
    }
    if (insect.gotNum == 0) {
        if (!checkStone(insect.price)) return;
        if (!RosterPurchase::buyInsect(insect)) {
            ProgressNotice::show(nullptr);
            return;
        }
        updateRoleItem(row);
        updatePackage();
        showGotRole(row);
    } else if (insect.gotNum < RosterPurchase::kTopLevel) {
        // Worked out once, so the amount checked against the balance is the amount paid.
        int cost = RosterPurchase::levelUpCost(insect, insect.gotNum);
        if (!checkGold(cost)) return;
        if (!RosterPurchase::raiseInsect(insect, cost)) {
            ProgressNotice::show(nullptr);
            return;
        }
        updateRoleItem(row);
        updatePackage();
    }
}

void RoleScene::selectOutRole(engine::Ref* sender, MenuTouch::Kind kind) {
    if (!MenuTouch::endedWithClick(kind)) return;
    int row = rowOf(sender);
    if (row < 0 || !roleList || !roleList->getInnerContainer()->getChildByTag(row)) return;
    // An insect at level 0 is not owned and cannot be taken into battle, so the tap leaves the
    // stored choice as it was.
    if (insectTable[row].gotNum <= 0) return;
    SettingsKeys::setInt(SettingsKeys::CurrentInsect, row);
    // The redraw ends in refreshOutFlags, which moves the flag from the old card to this one; the
    // key must already be stored by then.
    updateRoleItem(row);
}

void RoleScene::showGotRole(int row) {
    engine::Layer* layer = engine::Layer::create();
    engine::ui::Widget* popup = engine::ui::loadLayout(kPopupLayout);
    layer->addChild(popup);
    popup->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Starts at a fifth of its size and grows to full size within 0.2 seconds.
    popup->setScale(0.2f);
    popup->runAction(engine::ScaleTo::create(0.2f, 1.f));
    popup->setPosition(margins.centre());
    // The tag is what closeGotRole removes the layer by; no pointer to the popup is kept.
    addChild(layer, TagGotInsect, TagGotInsect);

    InsectLook::SlotWidgets icons = InsectLook::findSlots(popup, "skill");
    for (int slot = 0; slot < 4; ++slot) {
        if (!icons[slot]) continue;
        skillIconHome[slot] = icons[slot]->getPosition();
        icons[slot]->setVisible(true);
        icons[slot]->setPosition(skillIconHome[slot]);
    }
    // Read after the purchase, so the picture and skills already show the insect at its new level.
    SInsectInfo& insect = insectTable[row];
    SceneManager* manager = SceneManager::getInstance();
    WidgetText::setLabel(popup, kPopupLayout, "roleName",
                         manager->getKeyValue("congratulation") + InsectLook::displayName(insect) + manager->getKeyValue("tanHao"));
    WidgetText::setImage(popup, kPopupLayout, "rolePng", InsectLook::pictureFile(row, insect.gotNum));
    InsectLook::showSkillSlots(insect, icons, InsectLook::InactiveLook::OwnColour);
    InsectLook::showStatBars(popup, insect);
    MenuTouch::bind(LayoutWidget::find(popup, kPopupLayout, "btn"), this, &RoleScene::closeGotRole);
}

void RoleScene::closeGotRole(engine::Ref*, MenuTouch::Kind kind) {
    if (MenuTouch::ended(kind)) removeChildByTag(TagGotInsect);
}

// With any ShowRole value other than 1 the press has no effect, as there is no map underneath to
// return to.
void RoleScene::closeRoleScene(engine::Ref*, MenuTouch::Kind kind) {
    if (!MenuTouch::endedWithClick(kind)) return;
    if (SettingsKeys::getInt(SettingsKeys::ShowRole) == 1) ScreenRefresh::popAndRefreshLevelMap();
}

// The roster is already on screen, so its own button in the bottom bar has nothing to do.
void RoleScene::menuRoles(engine::Ref*, MenuTouch::Kind) {}

void RoleScene::menuShop(engine::Ref*, MenuTouch::Kind kind) {
    if (!MenuTouch::ended(kind)) return;
    // Stored before the scene is replaced, so the key is already in place when the shop is asked
    // for.
    SettingsKeys::setInt(SettingsKeys::ToShop, 1);
    ScreenFlow::replaceWithShop();
}

void RoleScene::menuHome(engine::Ref*, MenuTouch::Kind kind) {
    if (MenuTouch::endedWithClick(kind)) ScreenFlow::replaceWithHome();
}

void RoleScene::menuLevel(engine::Ref*, MenuTouch::Kind kind) {
    if (MenuTouch::endedWithClick(kind)) ScreenFlow::replaceWithLevelMap();
}

void RoleScene::toLottery(engine::Ref*, MenuTouch::Kind kind) {
    if (MenuTouch::ended(kind)) openLottery(true, false);
}

void RoleScene::toAchievement(engine::Ref*, MenuTouch::Kind kind) {
    if (MenuTouch::endedWithClick(kind)) openAchievements();
}

void RoleScene::toSetting(engine::Ref*, MenuTouch::Kind kind) {
    if (MenuTouch::endedWithClick(kind)) openSettings();
}
