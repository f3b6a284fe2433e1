#pragma once
// HardShield: a circular map obstacle (type 3) with a static circle body. Its body follows
// the sprite every frame in position and rotation, so timed actions on the sprite move it;
// the map-object factory turns one kind into a dynamic spinning post.

#include <string>

#include "b2Sprite.h"

class HardShield : public b2Sprite {
public:
    static HardShield* create(GameScene* game, int type, const engine::Vec2& position, const std::string& file);
    static HardShield* create(GameScene* game, int type, const engine::Vec2& position);

    ~HardShield() override;
    // The base sync, then the body takes the sprite's position and rotation (always).
    void update(float dt) override;
    void reset() override;

    void initHardShield();

protected:
    using b2Sprite::b2Sprite;
};
