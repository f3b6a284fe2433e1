#pragma once
// The insect roster: the eight insect kinds as cards in one horizontal list. On a card the
// player buys an insect (stones), raises its level (gold) up to level 30, chooses the insect
// taken into battle and opens its skill panel, where a skill is raised (gold). Reached from
// the home screen, the level map and the shop (replacing them) or pushed from the pre-game
// panel, whose close button then pops back to the map.

#include <array>

#include "MenuScreen.h"
#include "SceneManager.h"
#include "engine/Types.h"

namespace engine {
class Scene;
namespace ui {
class ScrollView;
}
}  // namespace engine

class RoleScene : public MenuScreen {
public:
    static engine::Scene* createScene();
    static RoleScene* create();
    bool init() override;
    ~RoleScene() override;

    // Fills the card tagged `row` and moves the out-flag to the chosen insect's card.
    void updateRoleItem(int row);
    // Counters, popupAllowed, and "CURRENT_SCENCE" = "TOP_SCENCE" = 101.
    void updatePackage() override;
    // The got-insect popup over the roster (tag 999).
    void showGotRole(int row);

    void closeRoleScene(engine::Ref* sender, MenuTouch::Kind kind);
    void menuRoles(engine::Ref* sender, MenuTouch::Kind kind);
    void menuShop(engine::Ref* sender, MenuTouch::Kind kind);
    void menuHome(engine::Ref* sender, MenuTouch::Kind kind);
    void menuLevel(engine::Ref* sender, MenuTouch::Kind kind);
    void toLottery(engine::Ref* sender, MenuTouch::Kind kind);
    void toAchievement(engine::Ref* sender, MenuTouch::Kind kind);
    void toSetting(engine::Ref* sender, MenuTouch::Kind kind);
    void buyAndUpdate(engine::Ref* sender, MenuTouch::Kind kind);
    void selectOutRole(engine::Ref* sender, MenuTouch::Kind kind);
    void closeGotRole(engine::Ref* sender, MenuTouch::Kind kind);

    // The skill panel of one insect (RoleSceneSkills.cpp).
    void showDesc(engine::Ref* sender, MenuTouch::Kind kind);
    void changeSkillInfo(engine::Ref* sender, MenuTouch::Kind kind);
    void updateSkill(engine::Ref* sender, MenuTouch::Kind kind);
    void closeSkillFun(engine::Ref* sender, MenuTouch::Kind kind);
    // Removes `panel` at the end of its slide-out; clears `skillPanel` when it is that panel.
    void removeSkillPanel(engine::Node* panel);

    engine::ui::Widget* rolePanel = nullptr;
    // The open skill panel, null when none.
    engine::ui::Widget* skillPanel = nullptr;
    // SceneManager's eight insect records, changed in place by the roster (not owned).
    SInsectInfo* insectTable = nullptr;
    // Row of the insect the skill panel shows.
    int skillPanelInsect = 0;
    // Layout positions of the got-insect popup's four skill icons.
    std::array<engine::Vec2, 4> skillIconHome{};

protected:
    RoleScene() = default;

private:
    engine::ui::Widget* addCard(int row);
    void fillCardSkills(engine::Node* card, SInsectInfo& insect);
    void fillCardPrice(engine::Node* card, const SInsectInfo& insect);
    void refreshOutFlags();
    // The row of a card widget that was pressed; -1 when it names no insect.
    int rowOf(engine::Ref* sender) const;
    void openSkillPanel(int row);

    engine::ui::ScrollView* roleList = nullptr;
    // Layout positions of a card's four skill icons, restored before every refill.
    std::array<engine::Vec2, 4> cardIconHome{};
};
