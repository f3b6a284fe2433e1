#pragma once
// The achievements panel: ten achievements of three tiers, slid in over the level map, the
// roster or the shop. A row shows the current tier's progress, target and reward; claiming
// pays the reward and moves the row to its next tier (one stored change), and the covered
// screen's counters follow at once. The close button slides the panel out.

#include "SAchieveMent.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scene;
}

// The list position of the row whose claim button was pressed last.
extern int bankItemIndex;

class AchievementScence : public engine::Layer {
public:
    static AchievementScence* create();
    // A scene holding only a panel, untagged.
    static engine::Scene* createScene();
    bool init() override;
    ~AchievementScence() override;

    void getAchievementInfo();
    void initAchievement();
    // Shows slot `index` of `achievementRows` in the row widget `row`.
    void updateBankShopItem(engine::ui::Widget* row, int index);

    void bankBuyClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void backToMain(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // Members no widget reaches (PanelToggles.h).
    void changeLanguage(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void setLanguage(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void menuSoundToggleCallback(engine::Ref* sender);
    void menuMusicToggleCallback(engine::Ref* sender);
    void tapAbout(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::ui::Widget* achievementPanel = nullptr;
    bool languageShown = false;
    SAchieveMent achievementRows[Achievements::Count];

protected:
    AchievementScence() = default;

private:
    void refreshHostAndRemove();
};
