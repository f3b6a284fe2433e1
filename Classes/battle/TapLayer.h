#pragma once
// The tap-to-break-free overlay: shown over the battle when an enemy's skill disables the
// player's insect; four taps on its button free the insect and remove the overlay.

#include <box2d/box2d.h>

#include <cstdint>

#include "engine/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Ref;
class Scene;
}  // namespace engine
namespace engine::ui {
class TextBMFont;
}

class TapLayer : public engine::Layer, public b2ContactListener {
public:
    /// A new overlay (autoreleased), or nullptr when its set-up fails. The battle scene adds
    /// it to its own layer; the overlay frees that layer's player when its count runs out.
    static TapLayer* create();
    /// A scene holding a new overlay; nothing in the game opens it.
    static engine::Scene* createScene();

    ~TapLayer() override;
    bool init() override;

    /// The button's callback: one tap counts down on the ended touch only.
    void againGame(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    /// Shows n taps left; at 0 frees the player and removes the overlay.
    void updateNum(int n);
    /// Bound to nothing; does nothing.
    void menuCloseCallback(engine::Ref* sender);
    /// Bound to nothing: the level map in place of the battle (both).
    void menuBackCallback(engine::Ref* sender);
    void backToMain(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    /// Bound to nothing: the shop (bank page) in place of the battle.
    void goToShop(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    int getTapsLeft() const { return tapsLeft; }

protected:
    TapLayer() = default;

private:
    void freePlayer();

    engine::ui::TextBMFont* secondsLabel = nullptr;
    int32_t tapsLeft = 0;
};
