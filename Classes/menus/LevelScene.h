#pragma once
// The level map: level nodes on a map that scrolls sideways over 8 pages, the stars won,
// a bobbing arrow at the next level, the pearl counter, the top bar and the bottom bar. A
// node opens the pre-game panel (insect card, items for sale, start), whose start button
// replaces the map with the battle.

#include <string>

#include "MenuScreen.h"
#include "engine/Types.h"

struct SBankInfo;

namespace engine {
class Scene;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui
}  // namespace engine

class LevelScene : public MenuScreen {
public:
    static constexpr const char* PanelLayout = "MapPanel.json";
    static constexpr const char* NodeLayout = "MapNode.json";
    static constexpr const char* SpecialNodeLayout = "MapNode2.json";
    static constexpr const char* PreGameLayout = "PreGame.json";
    static constexpr const char* ItemCardLayout = "PreShopNode.json";
    static constexpr int Pages = 8;
    // Normal nodes up to this one can be played; special nodes only before the 9th normal one.
    static constexpr int LastPlayableNode = 10;

    static engine::Scene* createScene();
    static LevelScene* create();
    bool init() override;
    ~LevelScene() override;

    void updatePackage() override;

    // Top bar and bottom bar.
    void toLottery(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void toAchievement(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void toSetting(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void menuHome(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void menuRoles(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void menuShop(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Paging and the nodes.
    void menuToLeft(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void menuToRight(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void menuShowLevels(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void specialLevels(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // The pre-game panel.
    void showPreGame();
    void updateRole();
    void updateBankItem(int itemId);
    void buyGoods(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void closePreGame(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void startGame(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void changeRoleFunc(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void removePreGamePanel(engine::Node* panel);

    SBankInfo* bankTable = nullptr;
    engine::Vec2 skillIconHome[4];
    engine::ui::Widget* bottomBar = nullptr;
    engine::ui::Widget* preGamePanel = nullptr;
    engine::ui::Widget* mapPanel = nullptr;
    int mapPage = 0;

protected:
    LevelScene() = default;

private:
    void buildNodes(engine::ui::ScrollView* mapList);
    void buildNormalNode(engine::ui::Widget* place, int n, int cleared);
    void buildSpecialNode(engine::ui::Widget* place, int s, int n, int cleared);
    // Gives the place its picture and loads `layout` onto it, centred; returns the layout's root.
    engine::ui::Widget* placeNode(engine::ui::Widget* place, const char* layout);
    void addNextLevelArrow(engine::ui::Widget* button);
    void showStars(engine::ui::Widget* node, int stars);
    void jumpToPage();
    void addItemCards();
};
