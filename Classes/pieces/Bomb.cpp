/*
 * Runs a fuse and a blast from the shared helpers in b2Sprite: initTimedBomb calls bombBoom when
 * its pulses end, and explodeBomb then calls updatebombBoom after 0.2 s and boomFinish after the
 * blast frames.
 */
#include "Bomb.h"

Bomb::~Bomb() = default;

Bomb* Bomb::create(GameScene* game, int type, const engine::Vec2& position) {
    auto* bomb = new Bomb(game, type, position);
    bomb->initBomb();
    bomb->autorelease();
    return bomb;
}

void Bomb::initBomb() {
    initTimedBomb([this] { bombBoom(); });
}

void Bomb::bombBoom() {
    explodeBomb("bombPlist.plist", [this] { updatebombBoom(); }, [this] { boomFinish(this, nullptr); });
}

void Bomb::updatebombBoom() { timedBombPush(); }

void Bomb::boomFinish(engine::Node*, void*) { finishNow(); }

void Bomb::update(float dt) { b2Sprite::update(dt); }

void Bomb::reset() { restoreHome(); }
