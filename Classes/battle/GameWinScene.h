#pragma once
// The win overlay: credits the battle's coins and a stone reward, records the level's stars
// and progress, and offers the next level, the same level again or the level map.

#include <box2d/box2d.h>

#include <cstdint>

#include "engine/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
class Scene;
class Touch;
}  // namespace engine

class ProgressWrite;

class GameWinScene : public engine::Layer, public b2ContactListener {
public:
    // A new overlay (autoreleased), or null when its set-up fails. The set-up does all the
    // bookkeeping of the win, whatever the player presses afterwards.
    static GameWinScene* create();
    // A scene holding a new overlay; nothing in the game opens it.
    static engine::Scene* createScene();

    ~GameWinScene() override;
    bool init() override;

    // Button handlers; each acts on the ended touch only.
    void againGame(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void toNextLevel(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // The level map in place of the battle.
    void backToMain(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Bound to nothing: the level map in place of the battle.
    void winmenuCloseCallback(engine::Ref* sender);

    // Ends the engine's run; bound to nothing.
    void menuCloseCallback(engine::Ref* sender);

    // Touch handlers of the layer itself; no listener is registered for them.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    // The stored "InsectCurrentLevel" at set-up (0 when absent).
    int32_t levelNumber = 0;

    // The stone reward drawn at set-up and the stars earned (for the labels and the stars).
    int stoneReward = 0;
    int starsEarned = 0;
    // The tutorial battle was won: the teaching mode moves on with the win's credits.
    bool tutorialWon = false;

protected:
    GameWinScene() = default;

private:
    void addCourseTip(engine::ui::Widget* panel);
    // Adds the stones and gold to the win's write and commits it. False when it could not be
    // stored whole.
    bool creditRewards(engine::ui::Widget* panel, ProgressWrite& win);
    // Rates the win and adds the cleared level and the stars to the win's write.
    void recordStars(engine::ui::Widget* panel, ProgressWrite& win);
    void animateStars(engine::ui::Widget* panel);
};
