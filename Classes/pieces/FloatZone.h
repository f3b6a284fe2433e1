#pragma once
// FloatZone: a timed bomb under another name, with its own blast sheet. Nothing in the game
// makes one; it behaves exactly as Bomb.

#include "b2Sprite.h"

class FloatZone : public b2Sprite {
public:
    static FloatZone* create(GameScene* game, int type, const engine::Vec2& position);

    ~FloatZone() override;
    void update(float dt) override;
    void reset() override;

    void initFloatZone();
    void FloatZoneBoom();
    void updateFloatZoneBoom();
    // Every action stopped and mode 7; the arguments are not used.
    void boomFinish(engine::Node* node, void* data);

protected:
    using b2Sprite::b2Sprite;
};
