#pragma once
// Bomb: a map bomb (type 6). It pulses for 3 s, then explodes where it lies: its body turns
// static, the insects within 150 px are pushed away and made dizzy, on level 9 the map
// objects within 150 px are finished, and 0.4 s after the explosion it finishes itself.

#include "b2Sprite.h"

class Bomb : public b2Sprite {
public:
    static Bomb* create(GameScene* game, int type, const engine::Vec2& position);

    ~Bomb() override;
    void update(float dt) override;
    void reset() override;

    void initBomb();
    void bombBoom();
    void updatebombBoom();
    // Every action stopped and mode 7; the arguments are not used.
    void boomFinish(engine::Node* node, void* data);

protected:
    using b2Sprite::b2Sprite;
};
