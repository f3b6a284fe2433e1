#pragma once
// b2Box: a rectangular map obstacle (type 3) with a static box body sized by the picture
// times xScale and yScale. Walls, sliders, movers, sweepers, cannons and bomb droppers are
// boxes moved by timed actions on their sprites: the body follows the sprite's position
// while the sprite takes the body's rotation.

#include <string>

#include "b2Sprite.h"

class b2Box : public b2Sprite {
public:
    // Scales 1.0 each.
    static b2Box* create(GameScene* game, int type, const engine::Vec2& position, const std::string& file);
    static b2Box* create(GameScene* game, int type, const engine::Vec2& position, const std::string& file,
                         float xScale, float yScale);
    static b2Box* create(GameScene* game, int type, const engine::Vec2& position);

    ~b2Box() override;
    // With a body and visible: the body takes the sprite's position (angle kept); then the base sync.
    void update(float dt) override;
    void reset() override;

    void initb2Box();
    // Body angle and sprite rotation both set to `degrees`.
    void setAngle(float degrees);

protected:
    using b2Sprite::b2Sprite;
};
