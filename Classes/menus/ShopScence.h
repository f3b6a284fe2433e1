#pragma once
// The shop: the bank page (currency packs, shop rows below id 300) and the item page (rows
// of 300 and above) with a tab each; cards bought by id and pay type; its own shortage alert
// that switches to the bank page. Reached from the home screen, the level map and the roster
// (replacing them, close button hidden), pushed by the shortage alert and the lose overlay,
// or put in the lottery's place by the lottery's alert.

#include "MenuScreen.h"
#include "SceneManager.h"
#include "engine/Types.h"

namespace engine {
class Scene;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui
}  // namespace engine

class ShopScence : public MenuScreen {
public:
    static engine::Scene* createScene();
    static ShopScence* create();
    bool init() override;
    ~ShopScence() override;

    void getBankInfo();
    // Builds the two lists' cards.
    void initBank();
    // Fills the card tagged `itemId`.
    void updateBankItem(int itemId);
    // Counters, then popupAllowed; writes no scene key.
    void updatePackage() override;
    // The shop's own balance checks: a shortage shows the shop's alert (and leaves "TOSHOP").
    bool checkGold(int cost);
    bool checkStone(int cost);
    // The shop's own shortage alert (tag 19000 on the running scene).
    void showAlertLack(int kind);

    void toLottery(engine::Ref* sender, MenuTouch::Kind kind);
    void toAchievement(engine::Ref* sender, MenuTouch::Kind kind);
    void toSetting(engine::Ref* sender, MenuTouch::Kind kind);
    void backToItem(engine::Ref* sender, MenuTouch::Kind kind);
    void backToBank(engine::Ref* sender, MenuTouch::Kind kind);
    void menuRoles(engine::Ref* sender, MenuTouch::Kind kind);
    void menuShop(engine::Ref* sender, MenuTouch::Kind kind);
    void menuHome(engine::Ref* sender, MenuTouch::Kind kind);
    void menuLevel(engine::Ref* sender, MenuTouch::Kind kind);
    void closeScene(engine::Ref* sender, MenuTouch::Kind kind);
    void buyGoods(engine::Ref* sender, MenuTouch::Kind kind);
    void gotoStore(engine::Ref* sender, MenuTouch::Kind kind);
    void closeAlert(engine::Ref* sender, MenuTouch::Kind kind);
    // Bound to no widget.
    void backToMain(engine::Ref* sender, MenuTouch::Kind kind);

    // SceneManager's fourteen shop records (not owned).
    SBankInfo* bankTable = nullptr;
    engine::ui::Widget* bankPanel = nullptr;
    engine::ui::Button* itemTab = nullptr;
    engine::ui::Button* bankTab = nullptr;

    // Where the shown list stands (the bank list's layout position) and where the hidden one
    // is parked; taken again at every set-up.
    static engine::Vec2 normalVec2;
    static engine::Vec2 bottomlVec2;
    // Kind of the shop's last shortage alert.
    static int alertType;

protected:
    ShopScence() = default;

private:
    engine::ui::ScrollView* listFor(int itemId) const;
    void fillBankCard(engine::Node* card, const SBankInfo& row);
    void fillItemCard(engine::Node* card, const SBankInfo& row);
    void showPage(bool items);

    engine::ui::ScrollView* bankList = nullptr;
    engine::ui::ScrollView* itemList = nullptr;
};
