/*
 * Sets up one layer in init() and then waits for touches. The handlers share one signature, so
 * they can be bound to a widget in the same way, and the touch phase they receive lets them tell a
 * finished press from the rest.
 */
#pragma once
// The home screen: the home layout with its fly animation and the bottom bar whose buttons
// lead to the roster, the shop and the level map.

#include "engine/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Action;
class ParticleSystem;
class Scene;
namespace ui {
class Button;
}
}  // namespace engine

class UIScene : public engine::Layer {
public:
    static engine::Scene* createScene();
    static UIScene* create();
    bool init() override;
    ~UIScene() override;

    void menuRoles(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void menuShop(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void menuLevel(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // Members no widget reaches.
    engine::ParticleSystem* particleInit();
    // Returns an endless path without running it; the caller has to run it on a node.
    engine::Action* MyPathFun(float a, float b, float c);
    void menuShowLevels(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void optionHandler(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void menuCloseCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void btnTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void menuShowShop(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void lotteryHandler(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void achieveHandler(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void moreHandler(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Static because a C callback carries no object; `context` is ignored.
    static int loadRecord(void* context, int columnCount, char** values, char** names);

    // Both buttons are found by init() inside the home layout, which owns them, and then hidden;
    // null if not found.
    engine::ui::Button* lotteryBtn = nullptr;
    engine::ui::Button* achieveBtn = nullptr;

protected:
    UIScene() = default;

private:
    void startFlyAnimation(engine::ui::Widget* home);
};
