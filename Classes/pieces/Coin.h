#pragma once
// Coin: a spinning coin (type 7) left where a knocked-out enemy's coins land. Only the
// player's insect collects it (its filter touches the player and other coins only); it
// finishes itself 8 s after it was made unless it is persistent.

#include "b2Sprite.h"

namespace engine {
class Action;
}

class Coin : public b2Sprite {
public:
    static Coin* create(GameScene* game, int type, const engine::Vec2& position);

    ~Coin() override;
    void update(float dt) override;
    void reset() override;

    void initCoin();
    // The coin's own blast: static body, blast frames, then finished.
    void CoinBoom();
    // The timed bomb's 150 px push around the coin, without the level-9 rule.
    void updateCoinBoom();
    // Every action stopped and mode 7; the arguments are not used.
    void boomFinish(engine::Node* node, void* data);
    // Stops the spin and restarts it after a random pause of up to 2.9 s.
    void randAction();
    void restartAction();

    // When true the 8 s expiry does nothing.
    bool persistent = false;
    // The repeating spin, kept (retained) so that it can be stopped and run again.
    engine::Action* spinAction = nullptr;

protected:
    using b2Sprite::b2Sprite;
};
