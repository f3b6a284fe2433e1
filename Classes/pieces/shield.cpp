/*
 * Builds a wall piece in two steps, construction then initShield, and hands it back autoreleased;
 * per-frame sync and reset come from b2Sprite.
 */
#include "shield.h"

Shield::~Shield() = default;

Shield* Shield::create(GameScene* game, int type, const engine::Vec2& position, const std::string& file) {
    auto* piece = new Shield(game, type, position, file);
    piece->initShield();
    piece->autorelease();
    return piece;
}

Shield* Shield::create(GameScene* game, int type, const engine::Vec2& position) {
    return create(game, type, position, std::string());
}

void Shield::initShield() {
    initWithFile(file.empty() ? "oriWall.png" : file);
    CircleBody spec;
    spec.bodyType = b2_staticBody;
    // Half the loaded texture's width, so the picture must be set first: 64 px wide gives 32 px, a
    // 1 m radius.
    spec.radius = radius() / PixelsPerMetre;
    spec.density = 200.f;
    spec.friction = 0.3f;
    spec.restitution = 1.0f;
    spec.linearDamping = 1.2f;
    spec.angularDamping = 1.0f;
    body = createCircleBody(spec);
    // Needs the body in place, since it moves sprite and body together.
    setSpritePosition(homePosition);
}

void Shield::update(float dt) { b2Sprite::update(dt); }

void Shield::reset() { restoreHome(); }
