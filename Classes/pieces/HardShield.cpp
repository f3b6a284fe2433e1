/*
 * Builds a round static obstacle around its picture, converting between the sprite's pixels and
 * the body's metres. The short create overload forwards an empty file name, which initHardShield
 * takes as a request for the default picture.
 */
#include "HardShield.h"

HardShield::~HardShield() = default;

HardShield* HardShield::create(GameScene* game, int type, const engine::Vec2& position, const std::string& file) {
    auto* piece = new HardShield(game, type, position, file);
    piece->initHardShield();
    piece->autorelease();
    return piece;
}

HardShield* HardShield::create(GameScene* game, int type, const engine::Vec2& position) {
    return create(game, type, position, std::string());
}

void HardShield::initHardShield() {
    initWithFile(file.empty() ? "shield1.png" : file);
    CircleBody spec;
    spec.bodyType = b2_staticBody;
    // Needs the picture loaded above: radius() returns 0 while there is no texture.
    spec.radius = radius() / PixelsPerMetre;
    spec.density = 200.f;
    spec.friction = 1.0f;
    spec.restitution = 1.0f;
    spec.linearDamping = 1.2f;
    body = createCircleBody(spec);
    setSpritePosition(homePosition);
}

void HardShield::update(float dt) {
    b2Sprite::update(dt);
    if (!body) return;
    body->SetTransform(b2Vec2(getPositionX() / PixelsPerMetre, getPositionY() / PixelsPerMetre),
                       getRotation() * RotationToRadians);
}

void HardShield::reset() { restoreHome(); }
