// The level map's pre-game panel: the insect card, the items for sale and the buttons that
// start the battle, change the insect or close the panel.
#include "LevelScene.h"

#include "ChosenInsect.h"
#include "InsectLook.h"
#include "LayoutWidget.h"
#include "MenuTouch.h"
#include "SceneManager.h"
#include "ScreenFlow.h"
#include "SettingsKeys.h"
#include "ShopOrder.h"
#include "SidePanel.h"
#include "SoundControl.h"
#include "TextWrap.h"
#include "WidgetText.h"
#include "engine/Log.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"

using Kind = engine::ui::Widget::TouchEventType;

namespace {

// The number of table rows scanned, which is an upper limit for the cards and not their count.
constexpr int ItemCardCount = SceneManager::kBankInfoCapacity;
// Item ids above this one are listed on the panel.
constexpr int ListedItemsAbove = 300;
constexpr float CardScale = 0.95f;
constexpr float CardRowHeight = 72.f;
constexpr float ListWidth = 350.f;
constexpr std::size_t DescriptionLineChars = 25;

// In slot order: index k is slot k + 1, the order showSkillSlots expects.
const char* const skillIconNames[4] = {"skill1", "skill2", "skill3", "skill4"};

}  // namespace

// The order matters. The bank table has to be set before addItemCards reads it, and the icons'
// places have to be saved before updateRole moves them.
void LevelScene::showPreGame() {
    bankTable = SceneManager::getInstance()->getBankInfo();
    preGamePanel = engine::ui::loadLayout(PreGameLayout);
    preGamePanel->setAnchorPoint(engine::Vec2(0.f, 0.f));
    const engine::Size& v = margins.visible;
    // With a visible size of 960 by 640 and no offsets, the target is (960 - 750) / 2 - 50 = 55
    // across and (640 - 350) / 2 - 50 = 95 up.
    engine::Vec2 target(margins.offX + (v.width - 750.f) / 2.f - 50.f, (v.height - 350.f) / 2.f - margins.offY - 50.f);
    SidePanel::slideIn(preGamePanel, contentLayer, target);

    for (int k = 0; k < 4; ++k) {
        engine::ui::Widget* icon = LayoutWidget::find(preGamePanel, PreGameLayout, skillIconNames[k]);
        // The default place for a missing icon is only a filler: updateRole skips null icons and
        // does not read it.
        skillIconHome[k] = icon ? icon->getPosition() : engine::Vec2();
    }
    updateRole();
    MenuTouch::bind(LayoutWidget::find(preGamePanel, PreGameLayout, "closeBtn"), this, &LevelScene::closePreGame);
    MenuTouch::bind(LayoutWidget::find(preGamePanel, PreGameLayout, "startBtn"), this, &LevelScene::startGame);
    MenuTouch::bind(LayoutWidget::find(preGamePanel, PreGameLayout, "changeRole"), this, &LevelScene::changeRoleFunc);
    addItemCards();
}

void LevelScene::addItemCards() {
    auto* list = LayoutWidget::findAs<engine::ui::ScrollView>(preGamePanel, PreGameLayout, "showlist");
    if (!list) return;
    int k = 0;
    for (int row = 0; row < ItemCardCount; ++row) {
        int itemId = bankTable[row].itemId;
        // Skipped rows do not advance k, so the cards follow each other without gaps. Unused rows
        // with id 0 are passed over here too.
        if (itemId <= ListedItemsAbove) continue;
        engine::ui::Widget* card = engine::ui::loadLayout(ItemCardLayout);
        card->setScale(CardScale);
        card->setTag(itemId);
        card->setPosition(20.f, k * card->getContentSize().height + 4.f);
        list->addChild(card);
        // updateBankItem finds the card among the list's children by its tag, so the tag and the
        // addChild call have to come first.
        updateBankItem(itemId);
        ++k;
    }
    // Five cards give an inner height of 5 * 72 = 360.
    list->setInnerContainerSize(engine::Size(ListWidth, k * CardRowHeight));
    // The first cards sit at the bottom: show them first.
    list->jumpToBottom();
}

void LevelScene::updateRole() {
    // updatePackage calls this with no panel open as well, for instance from init.
    if (!preGamePanel) return;
    engine::ui::Widget* icons[4];
    for (int k = 0; k < 4; ++k) {
        icons[k] = engine::ui::findWidgetByName(preGamePanel, skillIconNames[k]);
        if (!icons[k]) continue;
        // showSkillSlots hides empty slots and shifts the icons after them. Without this reset, a
        // second call would shift them again, and an icon hidden for one insect would stay hidden
        // for the next.
        icons[k]->setVisible(true);
        icons[k]->setPosition(skillIconHome[k]);
    }
    int r = ChosenInsect::row();
    // Writes row 0 back, so the stored choice agrees with the insect shown on the card.
    if (r == 0) SettingsKeys::setInt(SettingsKeys::CurrentInsect, 0);
    // A reference, not a copy: showSkillSlots sets a reached skill to level 1 in this record, and
    // a copy would lose that.
    SInsectInfo& insect = SceneManager::getInstance()->getInsectInfo()[r];
    WidgetText::setLabel(preGamePanel, PreGameLayout, "roleName", InsectLook::displayName(insect));
    WidgetText::setImage(preGamePanel, PreGameLayout, "rolePng", InsectLook::pictureFile(r, insect.gotNum));
    InsectLook::showSkillSlots(insect, {icons[0], icons[1], icons[2], icons[3]}, InsectLook::InactiveLook::Grey);
    InsectLook::showStatBars(preGamePanel, insect, PreGameLayout);
}

// Fills the card whose tag is itemId from a freshly read row. Without a panel, a list or a
// matching card it does nothing, so it can be called at any time.
void LevelScene::updateBankItem(int itemId) {
    auto* list = preGamePanel ? engine::ui::findWidgetByName(preGamePanel, "showlist") : nullptr;
    if (!list) return;
    for (engine::Node* card : list->getChildren()) {
        if (card->getTag() != itemId) continue;
        SBankInfo row = SceneManager::getInstance()->getBankInfoById(itemId);
        WidgetText::setLabel(card, ItemCardLayout, "itemDesc", wrapWords(row.desc, DescriptionLineChars));
        WidgetText::setImage(card, ItemCardLayout, "nodePng", "bank/shop" + std::to_string(itemId) + ".png");
        if (engine::ui::Widget* buy = LayoutWidget::find(card, ItemCardLayout, "buyBtn")) {
            // buyGoods gets only the pressed button, so the button has to carry the item id as the
            // card does.
            buy->setTag(itemId);
            MenuTouch::bind(buy, this, &LevelScene::buyGoods);
        }
        WidgetText::setImage(card, ItemCardLayout, "payType", itemPayIcon(row.type));
        WidgetText::setLabel(card, ItemCardLayout, "price", row.price);
        // A row whose stored price is damaged looks dimmed, without a price; a press says why.
        engine::ui::Widget* buy = LayoutWidget::find(card, ItemCardLayout, "buyBtn");
        if (buy && !bankRowUsable(row)) {
            // Only the look changes: the button stays enabled and bound, so the press still
            // reaches buyGoods.
            buy->setBright(false);
            WidgetText::setShown(card, ItemCardLayout, "price", false);
            WidgetText::setShown(card, ItemCardLayout, "payType", false);
        }
    }
}

void LevelScene::buyGoods(engine::Ref* sender, Kind kind) {
    if (!MenuTouch::ended(kind)) return;
    int id = static_cast<engine::Node*>(sender)->getTag();
    engine::log("tag------ %d ", id);
    SoundControl::getInstance()->playButtonClick();
    // The row is read again by id at the moment of the press, so the order does not depend on the
    // texts shown on the card.
    ShopOrder order = shopOrderFor(SceneManager::getInstance()->getBankInfoById(id));
    // The counters and the insect card are refreshed only when the order reports success.
    if (order.placeWith(*this)) updatePackage();
}

void LevelScene::closePreGame(engine::Ref*, Kind kind) {
    if (!MenuTouch::endedWithClick(kind) || !preGamePanel) return;
    engine::ui::Widget* panel = preGamePanel;
    // The panel is captured by value, so the callback removes the one that slid out even if
    // preGamePanel points to another by then.
    SidePanel::slideOut(panel, SidePanel::QuickSlideOutSeconds, [this, panel] { removePreGamePanel(panel); });
}

void LevelScene::removePreGamePanel(engine::Node* panel) {
    // Clears the member only if it still points to this panel, so a newer one is kept. Once it is
    // null, updateRole and updateBankItem leave the removed widgets alone.
    if (panel == preGamePanel) preGamePanel = nullptr;
    panel->stopAllActions();
    contentLayer->removeChild(panel);
}

void LevelScene::startGame(engine::Ref*, Kind kind) {
    // Nothing is passed on: the node press that opened this panel has already stored which level
    // to play.
    if (MenuTouch::endedWithClick(kind)) ScreenFlow::replaceWithBattle();
}

void LevelScene::changeRoleFunc(engine::Ref*, Kind kind) {
    if (!MenuTouch::endedWithClick(kind)) return;
    // Has to be stored before the roster opens. The map stays underneath, since the roster is
    // pushed and does not replace it.
    SettingsKeys::setInt(SettingsKeys::ShowRole, 1);
    ScreenFlow::pushRoster();
}
