/*
 * Builds the shop screen: one card per catalogue slot, sorted by id into a bank list and an item
 * list that trade places when a tab is pressed. A buy button carries its row's id as tag; the
 * press turns that row into a ShopOrder, which calls back into checkGold or checkStone before it
 * writes. A shortage opens an alert whose "getMore" button leads to the bank page. The stored
 * ShopType picks the page shown at the start and the end to which the bank list scrolls.
 */
#include "ShopScence.h"

#include <string>

#include "LayoutWidget.h"
#include "ScreenCreate.h"
#include "ScreenFlow.h"
#include "ScreenIds.h"
#include "ScreenRefresh.h"
#include "SettingsKeys.h"
#include "ShopOrder.h"
#include "WidgetText.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kPanelLayout = "BankPanel.json";
constexpr const char* kBankCardLayout = "ShopNode.json";
constexpr const char* kItemCardLayout = "ShopNode2.json";
constexpr const char* kAlertLayout = "AlertPanel.json";
// Rows from this id on belong to the item page.
constexpr int kFirstItemId = 300;
constexpr float kCardScale = 0.95f;
constexpr float kCardStride = 235.f;
constexpr float kParkedY = -600.f;
constexpr float kScrollSeconds = 0.5f;

void setTab(engine::ui::Button* tab, bool pressable) {
    if (!tab) return;
    tab->setEnabled(pressable);
    tab->setBright(pressable);
    tab->setTouchEnabled(pressable);
}

}  // namespace

// Both places are static and so shared by all instances; initBank sets them again from the layout
// for each shop it builds, before showPage uses them.
engine::Vec2 ShopScence::normalVec2;
engine::Vec2 ShopScence::bottomlVec2;
int ShopScence::alertType = 0;

engine::Scene* ShopScence::createScene() { return ScreenCreate::scene<ShopScence>(SceneShop); }

ShopScence* ShopScence::create() { return ScreenCreate::finish(new ShopScence()); }

ShopScence::~ShopScence() = default;

bool ShopScence::init() {
    if (!initScreen(-1)) return false;
    // Records the shop as the top screen, so that ScreenRefresh::refreshTopScreen looks for the
    // tag that createScene gave this layer.
    SettingsKeys::setInt(SettingsKeys::TopScene, SceneShop);
    bankPanel = engine::ui::loadLayout(kPanelLayout);
    contentLayer->addChild(bankPanel);
    bankPanel->setPosition(margins.offX, margins.offY);
    addTopBar(this, &ShopScence::toLottery, &ShopScence::toAchievement, &ShopScence::toSetting);

    // The order matters: initBank walks the table that getBankInfo fetches, and the page choice at
    // the end of init needs the lists and parked positions that initBank sets.
    getBankInfo();
    initBank();
    updatePackage();

    itemTab = LayoutWidget::findAs<engine::ui::Button>(bankPanel, kPanelLayout, "itemShopBtn");
    bankTab = LayoutWidget::findAs<engine::ui::Button>(bankPanel, kPanelLayout, "bankShopBtn");
    MenuTouch::bind(itemTab, this, &ShopScence::backToItem);
    MenuTouch::bind(bankTab, this, &ShopScence::backToBank);
    setTab(bankTab, false);

    if (engine::ui::Widget* bottom = LayoutWidget::find(bankPanel, kPanelLayout, "bottomPanel")) {
        // Subtracting offY cancels the panel's own upward shift. At a visible height of 768, offY
        // is 64: the panel rises by 64 and the bar sits at -30 within it, which again makes 34.
        bottom->setPositionY(34.f - margins.offY);
        MenuTouch::bind(LayoutWidget::find(bottom, kPanelLayout, "roleBtn"), this, &ShopScence::menuRoles);
        MenuTouch::bind(LayoutWidget::find(bottom, kPanelLayout, "shopBtn"), this, &ShopScence::menuShop);
        MenuTouch::bind(LayoutWidget::find(bottom, kPanelLayout, "homeBtn"), this, &ShopScence::menuHome);
        MenuTouch::bind(LayoutWidget::find(bottom, kPanelLayout, "copyBtn"), this, &ShopScence::menuLevel);
    }
    if (engine::ui::Widget* close = LayoutWidget::find(bankPanel, kPanelLayout, "roleClose")) {
        // With ToShop at 1 the close button is hidden and gets no handler; the bottom bar still
        // leads to other screens.
        if (SettingsKeys::getInt(SettingsKeys::ToShop) == 1)
            close->setVisible(false);
        else
            MenuTouch::bind(close, this, &ShopScence::closeScene);
    }
    // Opens the first page through the tab handlers themselves, passing an ended touch because
    // they ignore other kinds. ShopType 3 means the item page, anything else the bank page.
    if (SettingsKeys::getInt(SettingsKeys::ShopType) == 3)
        backToItem(itemTab, MenuTouch::Kind::ENDED);
    else
        backToBank(bankTab, MenuTouch::Kind::ENDED);
    return true;
}

void ShopScence::getBankInfo() { bankTable = SceneManager::getInstance()->getBankInfo(); }

// Creates the cards for both pages in one pass. If either list is missing from the layout it stops
// before any card is made, and the positions keep their previous values.
void ShopScence::initBank() {
    bankList = LayoutWidget::findAs<engine::ui::ScrollView>(bankPanel, kPanelLayout, "bankList");
    itemList = LayoutWidget::findAs<engine::ui::ScrollView>(bankPanel, kPanelLayout, "bankItemList");
    if (!bankList || !itemList) return;
    normalVec2 = bankList->getPosition();
    bottomlVec2 = engine::Vec2(normalVec2.x, kParkedY);
    int bankCards = 0;
    int itemCards = 0;
    for (int slot = 0; slot < SceneManager::kBankInfoCapacity; ++slot) {
        int itemId = bankTable[slot].itemId;
        bool item = itemId >= kFirstItemId;
        engine::ui::Widget* card = engine::ui::loadLayout(item ? kItemCardLayout : kBankCardLayout);
        // A reference to the counter of the card's own page, so the increment below advances that
        // page alone and each list fills from its left end without gaps.
        int& count = item ? itemCards : bankCards;
        (item ? itemList : bankList)->addChild(card);
        // With a card width of 240, the third card of a page (count 2) lands at x = 500.
        card->setPosition(count * card->getContentSize().width + 20.f, 30.f);
        card->setScale(kCardScale);
        // The tag has to be set, and the card already added, before updateBankItem runs, since
        // that call finds the card by its tag among the list's children.
        card->setTag(itemId);
        ++count;
        updateBankItem(itemId);
    }
    // The scrollable width allows 235 units per card, so four cards give 940.
    bankList->setInnerContainerSize(engine::Size(bankCards * kCardStride, 380.f));
    itemList->setInnerContainerSize(engine::Size(itemCards * kCardStride, 380.f));
}

engine::ui::ScrollView* ShopScence::listFor(int itemId) const { return itemId >= kFirstItemId ? itemList : bankList; }

// Fills the card from a row read anew by id, not from the table fetched in init. The loop does not
// stop at the first match, so cards that share an id are all updated.
void ShopScence::updateBankItem(int itemId) {
    engine::ui::ScrollView* list = listFor(itemId);
    if (!list) return;
    for (engine::Node* card : list->getChildren()) {
        if (card->getTag() != itemId) continue;
        SBankInfo row = SceneManager::getInstance()->getBankInfoById(itemId);
        const char* layout = list == itemList ? kItemCardLayout : kBankCardLayout;
        WidgetText::setImage(card, layout, "nodePng", "bank/shop" + std::to_string(itemId) + ".png");
        if (engine::ui::Widget* buy = LayoutWidget::find(card, layout, "buyBtn")) {
            // buyGoods learns which row was pressed from this tag alone.
            buy->setTag(itemId);
            MenuTouch::bind(buy, this, &ShopScence::buyGoods);
        }
        if (list == itemList)
            fillItemCard(card, row);
        else
            fillBankCard(card, row);
        // A row whose stored price or amount is damaged looks dimmed, without a price; a press
        // says why.
        engine::ui::Widget* buy = LayoutWidget::find(card, layout, "buyBtn");
        // Only the look changes here. The button keeps its handler, so a press still reaches
        // placeWith, which shows the notice for an unusable order.
        if (buy && !bankRowUsable(row)) {
            buy->setBright(false);
            WidgetText::setShown(buy, layout, "price", false);
            WidgetText::setShown(buy, layout, "payType", false);
        }
    }
}

void ShopScence::fillBankCard(engine::Node* card, const SBankInfo& row) {
    WidgetText::setLabel(card, kBankCardLayout, "itemName", row.itemName);
    WidgetText::setShown(card, kBankCardLayout, "itemName", false);
    WidgetText::setLabel(card, kBankCardLayout, "itemDesc", "x" + std::to_string(row.Num));
    engine::ui::Widget* buy = LayoutWidget::find(card, kBankCardLayout, "buyBtn");
    if (!buy) return;
    // The early return keeps the stone or gold icon code below from running for a money row.
    if (row.type == PayTypeMoney) {
        // Priced in money: the "$" text stands in for the icon.
        WidgetText::setShown(buy, kBankCardLayout, "payType", false);
        WidgetText::setLabel(buy, kBankCardLayout, "price", "$" + row.price);
        return;
    }
    WidgetText::setImage(buy, kBankCardLayout, "payType", row.type == PayTypeGold ? "gold.png" : "stone.png");
    WidgetText::setLabel(buy, kBankCardLayout, "price", row.price);
}

void ShopScence::fillItemCard(engine::Node* card, const SBankInfo& row) {
    WidgetText::setLabel(card, kItemCardLayout, "itemName", row.itemName);
    WidgetText::setLabel(card, kItemCardLayout, "itemDesc", row.desc);
    // An id in the item page's range but without a count key, such as 305, shows 0 owned.
    const char* countKey = itemCountKey(row.itemId);
    int owned = countKey ? SceneManager::getInstance()->getIntValue(countKey) : 0;
    WidgetText::setLabel(card, kItemCardLayout, "gotNum", std::to_string(owned));
    engine::ui::Widget* buy = LayoutWidget::find(card, kItemCardLayout, "buyBtn");
    if (!buy) return;
    WidgetText::setImage(buy, kItemCardLayout, "payType", itemPayIcon(row.type));
    WidgetText::setLabel(buy, kItemCardLayout, "price", row.price);
}

void ShopScence::updatePackage() {
    writeCounters();
    popupAllowed = 1;
}

// More than a query: a failed check also opens the shortage alert. A balance equal to the cost is
// enough, so 100 gold covers a price of 100.
bool ShopScence::checkGold(int cost) {
    if (SceneManager::getInstance()->getIntValue("keldor") >= cost) return true;
    showAlertLack(AlertLackGold);
    return false;
}

bool ShopScence::checkStone(int cost) {
    if (SceneManager::getInstance()->getIntValue("tolvane") >= cost) return true;
    showAlertLack(AlertLackStone);
    return false;
}

// The order is built from the row as it stands at the moment of the press. Counters are redrawn
// only after a successful purchase, while the card is refilled either way, which brings an item's
// owned count up to date.
void ShopScence::buyGoods(engine::Ref* sender, MenuTouch::Kind kind) {
    if (!MenuTouch::endedWithClick(kind)) return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    int itemId = button ? button->getTag() : 0;
    engine::log("tag------ %d ", itemId);
    ShopOrder order = shopOrderFor(SceneManager::getInstance()->getBankInfoById(itemId));
    if (order.placeWith(*this)) updatePackage();
    updateBankItem(itemId);
}

void ShopScence::showAlertLack(int kind) {
    engine::ui::Widget* panel = SceneManager::getInstance()->openAlertPanel(kind, alertTag, "a_1.png");
    // Remembered for gotoStore, which gets only the pressed button and could not tell otherwise
    // which balance fell short.
    alertType = kind;
    MenuTouch::bind(LayoutWidget::find(panel, kAlertLayout, "getMore"), this, &ShopScence::gotoStore);
    MenuTouch::bind(LayoutWidget::find(panel, kAlertLayout, "closeBtn"), this, &ShopScence::closeAlert);
}

// Finds the alert by tag in the running scene, so no pointer to the panel has to be kept between
// opening and closing.
void ShopScence::closeAlert(engine::Ref*, MenuTouch::Kind kind) {
    if (!MenuTouch::endedWithClick(kind)) return;
    engine::log("I want to go to the closeAlert ");
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) scene->removeChildByTag(alertTag);
}

void ShopScence::gotoStore(engine::Ref* sender, MenuTouch::Kind kind) {
    if (!MenuTouch::endedWithClick(kind)) return;
    closeAlert(sender, kind);
    if (alertType != AlertLackGold && alertType != AlertLackStone) return;
    // Must be stored before backToBank, which reads ShopType to choose the end of the list to
    // scroll to.
    SettingsKeys::setInt(SettingsKeys::ShopType, alertType);
    backToBank(bankTab, kind);
}

// The page not on show is parked at y = -600 instead of being hidden. Its tab becomes the
// pressable one, and the tab of the visible page is disabled. The null checks cover a layout
// without the lists.
void ShopScence::showPage(bool items) {
    setTab(itemTab, !items);
    setTab(bankTab, items);
    if (bankList) bankList->setPosition(items ? bottomlVec2 : normalVec2);
    if (itemList) itemList->setPosition(items ? normalVec2 : bottomlVec2);
}

void ShopScence::backToItem(engine::Ref*, MenuTouch::Kind kind) {
    if (MenuTouch::endedWithClick(kind)) showPage(true);
}

void ShopScence::backToBank(engine::Ref*, MenuTouch::Kind kind) {
    if (!MenuTouch::endedWithClick(kind)) return;
    showPage(false);
    if (!bankList) return;
    // ShopType 2 scrolls to the right end of the bank list, any other value to the left end.
    if (SettingsKeys::getInt(SettingsKeys::ShopType) == 2)
        bankList->scrollToRight(kScrollSeconds, true);
    else
        bankList->scrollToLeft(kScrollSeconds, true);
}

void ShopScence::closeScene(engine::Ref*, MenuTouch::Kind kind) {
    if (!MenuTouch::endedWithClick(kind)) return;
    // The pop can let go of this very scene; ScreenFlow retains it until the frame ends, which is
    // why the handler may still return normally.
    ScreenRefresh::popAndRefreshCurrentScreen();
    engine::log("SHOPSCENESHOPSCENESHOPSCENESHOPSCENESHOPSCENESHOPSCENESHOPSCENE");
}

void ShopScence::menuRoles(engine::Ref*, MenuTouch::Kind kind) {
    if (!MenuTouch::endedWithClick(kind)) return;
    // Written before the move, because replaceWithRoster builds the roster scene during the call
    // and not after the fade.
    SettingsKeys::setInt(SettingsKeys::ShowRole, 0);
    ScreenFlow::replaceWithRoster();
}

// The shop is already on show, so its own button in the bottom bar does nothing.
void ShopScence::menuShop(engine::Ref*, MenuTouch::Kind) {}

void ShopScence::menuHome(engine::Ref*, MenuTouch::Kind kind) {
    if (MenuTouch::endedWithClick(kind)) ScreenFlow::replaceWithHome();
}

void ShopScence::menuLevel(engine::Ref*, MenuTouch::Kind kind) {
    if (MenuTouch::endedWithClick(kind)) ScreenFlow::replaceWithLevelMap();
}

void ShopScence::toLottery(engine::Ref*, MenuTouch::Kind kind) {
    if (MenuTouch::ended(kind)) openLottery(true, true);
}

void ShopScence::toAchievement(engine::Ref*, MenuTouch::Kind kind) {
    if (MenuTouch::endedWithClick(kind)) openAchievements();
}

void ShopScence::toSetting(engine::Ref*, MenuTouch::Kind kind) {
    if (MenuTouch::endedWithClick(kind)) openSettings();
}

void ShopScence::backToMain(engine::Ref*, MenuTouch::Kind kind) {
    if (!MenuTouch::endedWithClick(kind)) return;
    // Only the stored values 1 and 2 lead to the level map; with any other value the press leaves
    // the shop open.
    int from = SettingsKeys::getInt(SettingsKeys::ToUIScene);
    if (from == 1 || from == 2) ScreenFlow::replaceWithLevelMap();
}
