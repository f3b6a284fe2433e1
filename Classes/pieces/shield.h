#pragma once
// Shield: a breakable wall (type 5) with a static circle body. Its first contact makes it
// a broken wall (type 2, b2Sprite::updateWall); the next one removes it.

#include <string>

#include "b2Sprite.h"

class Shield : public b2Sprite {
public:
    static Shield* create(GameScene* game, int type, const engine::Vec2& position, const std::string& file);
    static Shield* create(GameScene* game, int type, const engine::Vec2& position);

    ~Shield() override;
    void update(float dt) override;
    void reset() override;

    void initShield();

protected:
    using b2Sprite::b2Sprite;
};
