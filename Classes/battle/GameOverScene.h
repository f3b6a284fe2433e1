#pragma once
// The lose overlay: added over a lost battle; offers the same level again, the shop and the
// level map, and in the tutorial points at the button to press next.

#include <box2d/box2d.h>

#include "engine/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
class Scene;
class Touch;
}  // namespace engine

class GameOverScene : public engine::Layer, public b2ContactListener {
public:
    // A new overlay (autoreleased), or null when its set-up fails.
    static GameOverScene* create();
    // A scene holding a new overlay; nothing in the game opens it.
    static engine::Scene* createScene();

    ~GameOverScene() override;
    bool init() override;

    // Button handlers; each acts on the ended touch only.
    void againGame(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // The shop pushed over the battle; its close leads to the level map.
    void goToShop(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // The level map in place of the battle.
    void backToMain(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // Bound to nothing: the level map in place of the battle / nothing.
    void menuBackCallback(engine::Ref* sender);
    void menuCloseCallback(engine::Ref* sender);

    // Touch handlers of the layer itself; no listener is registered for them.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

protected:
    GameOverScene() = default;

private:
    // The tutorial tip over the button the player should press; mode 2 also marks the shop.
    void addCourseTip(engine::ui::Widget* panel, int teachingMode);
};
