// The level map's pre-game panel: the insect card, the items for sale and the buttons that
// start the battle, change the insect or close the panel.
#include "LevelScene.h"

#include <cctype>
#include <climits>

#include "LayoutWidget.h"
#include "MenuTouch.h"
#include "ProgressWrite.h"
#include "SaveFailedNotice.h"
#include "SceneManager.h"
#include "ScreenFlow.h"
#include "SettingsKeys.h"
#include "SidePanel.h"
#include "SoundControl.h"
#include "TextWrap.h"
#include "engine/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextBMFont.h"

using Kind = engine::ui::Widget::TouchEventType;

namespace {

constexpr int ItemCardCount = SceneManager::kBankInfoCapacity;
// Item ids above this one are listed on the panel.
constexpr int ListedItemsAbove = 300;
constexpr float CardScale = 0.95f;
constexpr float CardRowHeight = 72.f;
constexpr float ListWidth = 350.f;
constexpr std::size_t DescriptionLineChars = 25;

const char* const skillIconNames[4] = {"skill1", "skill2", "skill3", "skill4"};

// The leading digits of a price text; 0 when it has none.
int leadingNumber(const std::string& text) {
    long long value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        value = value * 10 + (c - '0');
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(value);
}

void showText(engine::Node* root, const char* layout, const char* name, const std::string& text) {
    if (auto* label = LayoutWidget::findAs<engine::ui::TextBMFont>(root, layout, name)) label->setString(text);
}

void showPicture(engine::Node* root, const char* layout, const char* name, const std::string& file) {
    if (auto* image = LayoutWidget::findAs<engine::ui::ImageView>(root, layout, name)) image->loadTexture(file);
}

void setBar(engine::Node* root, const char* name, double percent) {
    if (auto* bar = LayoutWidget::findAs<engine::ui::LoadingBar>(root, LevelScene::PreGameLayout, name))
        bar->setPercent(float(percent));
}

}  // namespace

void LevelScene::showPreGame() {
    bankTable = SceneManager::getInstance()->getBankInfo();
    preGamePanel = engine::ui::loadLayout(PreGameLayout);
    preGamePanel->setAnchorPoint(engine::Vec2(0.f, 0.f));
    const engine::Size& v = margins.visible;
    engine::Vec2 target(margins.offX + (v.width - 750.f) / 2.f - 50.f, (v.height - 350.f) / 2.f - margins.offY - 50.f);
    SidePanel::slideIn(preGamePanel, contentLayer, target);

    for (int k = 0; k < 4; ++k) {
        engine::ui::Widget* icon = LayoutWidget::find(preGamePanel, PreGameLayout, skillIconNames[k]);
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
        if (itemId <= ListedItemsAbove) continue;
        engine::ui::Widget* card = engine::ui::loadLayout(ItemCardLayout);
        card->setScale(CardScale);
        card->setTag(itemId);
        card->setPosition(20.f, k * card->getContentSize().height + 4.f);
        list->addChild(card);
        updateBankItem(itemId);
        ++k;
    }
    list->setInnerContainerSize(engine::Size(ListWidth, k * CardRowHeight));
    // The first cards sit at the bottom: show them first.
    list->jumpToBottom();
}

void LevelScene::updateRole() {
    if (!preGamePanel) return;
    engine::ui::Widget* icons[4];
    for (int k = 0; k < 4; ++k) {
        icons[k] = engine::ui::findWidgetByName(preGamePanel, skillIconNames[k]);
        if (!icons[k]) continue;
        icons[k]->setVisible(true);
        icons[k]->setPosition(skillIconHome[k]);
    }
    int r = SettingsKeys::getInt(SettingsKeys::CurrentInsect);
    if (r == 0) SettingsKeys::setInt(SettingsKeys::CurrentInsect, 0);
    if (r < 0 || r >= SceneManager::kInsectInfoCapacity) {
        engine::log("pre-game panel: the chosen insect row %d is not one of 0 to 7", r);
        return;
    }
    SInsectInfo& insect = SceneManager::getInstance()->getInsectInfo()[r];
    bool grown = insect.gotNum >= 15;
    showText(preGamePanel, PreGameLayout, "roleName", grown ? insect.supperName : insect.nickName);
    showPicture(preGamePanel, PreGameLayout, "rolePng",
                "crawlet" + std::to_string(r + 1) + (grown ? "_1.png" : ".png"));

    const int skillIds[4] = {insect.skill1, insect.skill2, insect.skill3, insect.skill4};
    int* const skillLevels[4] = {&insect.lvSkill1, &insect.lvSkill2, &insect.lvSkill3, &insect.lvSkill4};
    for (int k = 0; k < 4; ++k) {
        SSkillInfo skill = SceneManager::getInstance()->getSkillInfoById(skillIds[k]);
        auto* icon = dynamic_cast<engine::ui::ImageView*>(icons[k]);
        if (icon) icon->loadTexture(skill.png);
        if (*skillLevels[k] != 0) {
            if (icon) icon->setColor(engine::Color3B(255, 255, 255));
            continue;
        }
        if (icon) icon->setColor(engine::Color3B(100, 100, 100));
        if (skillIds[k] == 0) {
            // An empty slot: hidden, and the icons after it close the gap.
            if (icons[k]) icons[k]->setVisible(false);
            for (int later = 3; later > k; --later)
                if (icons[later] && icons[later - 1]) icons[later]->setPosition(icons[later - 1]->getPosition());
        } else if (skill.allowLevel <= insect.gotNum && insect.gotNum != 0) {
            // Unlocked by the insect's level: active for the rest of this run (memory only).
            *skillLevels[k] = 1;
            if (icon) icon->setColor(engine::Color3B(255, 255, 255));
        }
    }

    // k' is the level above the first one, counted as 1 for an insect not owned.
    double k = insect.gotNum >= 1 ? insect.gotNum - 1 : 1;
    setBar(preGamePanel, "mBar", (insect.m + insect.ma * k) / 11.0 * 100.0);
    setBar(preGamePanel, "vBar", (insect.v0 + insect.va * k) / 65.0 * 100.0);
    setBar(preGamePanel, "fBar", (insect.friction + insect.fa * k) / 38.0 * 100.0);
}

void LevelScene::updateBankItem(int itemId) {
    auto* list = preGamePanel ? engine::ui::findWidgetByName(preGamePanel, "showlist") : nullptr;
    if (!list) return;
    for (engine::Node* card : list->getChildren()) {
        if (card->getTag() != itemId) continue;
        SBankInfo row = SceneManager::getInstance()->getBankInfoById(itemId);
        showText(card, ItemCardLayout, "itemDesc", wrapWords(row.desc, DescriptionLineChars));
        showPicture(card, ItemCardLayout, "nodePng", "bank/shop" + std::to_string(itemId) + ".png");
        if (engine::ui::Widget* buy = LayoutWidget::find(card, ItemCardLayout, "buyBtn")) {
            buy->setTag(itemId);
            MenuTouch::bind(buy, this, &LevelScene::buyGoods);
        }
        const char* icon = row.type == PayTypeGold ? "gold.png" : row.type == PayTypeMoney ? "dollar.png" : "stone.png";
        showPicture(card, ItemCardLayout, "payType", icon);
        showText(card, ItemCardLayout, "price", row.price);
    }
}

void LevelScene::buyGoods(engine::Ref* sender, Kind kind) {
    if (!MenuTouch::ended(kind)) return;
    int id = static_cast<engine::Node*>(sender)->getTag();
    engine::log("tag------ %d ", id);
    SoundControl::getInstance()->playButtonClick();
    SceneManager* manager = SceneManager::getInstance();
    SBankInfo row = manager->getBankInfoById(id);
    const int gold = manager->getIntValue("keldor");
    const int stone = manager->getIntValue("tolvane");
    const int price = leadingNumber(row.price);
    switch (id) {
    case 301:
        if (checkGold(price)) pay("magnet", "keldor", gold - price);
        return;
    case 302:
        if (checkGold(price)) pay("ankh", "keldor", gold - price);
        return;
    case 303:
        if (checkStone(price)) pay("doubleCoins", "tolvane", stone - price);
        return;
    case 304:
        if (checkStone(price)) pay("pearl", "tolvane", stone - price);
        return;
    default:
        break;
    }
    bool stored = true;
    if (row.type == PayTypeStone) {
        if (!checkStone(price)) return;
        stored = ProgressWrite().addInt("keldor", row.Num).setInt("tolvane", stone - price).commit();
    } else if (row.type == PayTypeMoney) {
        stored = ProgressWrite().addInt("tolvane", row.Num).commit();
    } else {
        return;
    }
    if (!stored) {
        SaveFailedNotice::show();
        return;
    }
    updatePackage();
}

void LevelScene::pay(const std::string& itemKey, const std::string& balanceKey, int newBalance) {
    if (!ProgressWrite().addInt(itemKey, 1).setInt(balanceKey, newBalance).commit()) {
        SaveFailedNotice::show();
        return;
    }
    updatePackage();
}

void LevelScene::closePreGame(engine::Ref*, Kind kind) {
    if (!MenuTouch::endedWithClick(kind) || !preGamePanel) return;
    engine::ui::Widget* panel = preGamePanel;
    SidePanel::slideOut(panel, SidePanel::QuickSlideOutSeconds, [this, panel] { removePreGamePanel(panel); });
}

void LevelScene::removePreGamePanel(engine::Node* panel) {
    if (panel == preGamePanel) preGamePanel = nullptr;
    panel->stopAllActions();
    contentLayer->removeChild(panel);
}

void LevelScene::startGame(engine::Ref*, Kind kind) {
    if (MenuTouch::endedWithClick(kind)) ScreenFlow::replaceWithBattle();
}

void LevelScene::changeRoleFunc(engine::Ref*, Kind kind) {
    if (!MenuTouch::endedWithClick(kind)) return;
    SettingsKeys::setInt(SettingsKeys::ShowRole, 1);
    ScreenFlow::pushRoster();
}
