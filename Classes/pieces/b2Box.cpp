/*
 * Builds a static box whose position is led by the sprite and whose rotation is led by the body.
 * All create overloads end in the longest one, with scales of 1 and an empty file name as
 * defaults. update carries the sprite's movement to the body before the base class copies the body
 * back.
 */
#include "b2Box.h"

#include "engine/Texture.h"

#include "GameScene.h"

b2Box::~b2Box() = default;

b2Box* b2Box::create(GameScene* game, int type, const engine::Vec2& position, const std::string& file, float xs,
                     float ys) {
    auto* piece = new b2Box(game, type, position, file);
    // The scales must be set before initb2Box, which reads them once to size the shape.
    piece->xScale = xs;
    piece->yScale = ys;
    piece->initb2Box();
    piece->autorelease();
    return piece;
}

b2Box* b2Box::create(GameScene* game, int type, const engine::Vec2& position, const std::string& file) {
    return create(game, type, position, file, 1.0f, 1.0f);
}

b2Box* b2Box::create(GameScene* game, int type, const engine::Vec2& position) {
    return create(game, type, position, std::string());
}

void b2Box::initb2Box() {
    initWithFile(file.empty() ? "ball.png" : file);
    b2BodyDef def = bodyDefFor(b2_staticBody);
    def.linearDamping = 1.2f;
    def.angularDamping = 0.f;
    body = game->getWorld()->CreateBody(&def);
    const float width = getTexture() ? float(getTexture()->getPixelsWide()) : 0.f;
    const float height = getTexture() ? float(getTexture()->getPixelsHigh()) : 0.f;
    b2PolygonShape box;
    // SetAsBox takes half sizes: a picture 64 px wide with xScale 2 gives 64 * 0.5 * 2 = 64 px, in
    // metres, on each side of the centre.
    box.SetAsBox(width * 0.5f * xScale / PixelsPerMetre, height * 0.5f * yScale / PixelsPerMetre);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 200.f;
    fixture.friction = 0.2f;
    fixture.restitution = 1.0f;
    body->CreateFixture(&fixture);
    body->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    setSpritePosition(homePosition);
}

void b2Box::update(float dt) {
    // Moving a body re-files it in the broad phase: only when its sprite has moved.
    const b2Vec2 at(getPositionX() / PixelsPerMetre, getPositionY() / PixelsPerMetre);
    // This must come before the base sync, which would otherwise put the sprite back at the body's
    // old place.
    if (body && isVisible() && !(body->GetPosition() == at)) body->SetTransform(at, body->GetAngle());
    b2Sprite::update(dt);
}

void b2Box::reset() { restoreHome(); }

void b2Box::setAngle(float degrees) {
    b2Sprite::setAngle(degrees);
    setRotation(degrees);
}
