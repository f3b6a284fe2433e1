/*
 * Joins the shared timed-bomb helpers of b2Sprite: the end of the pulses starts FloatZoneBoom,
 * whose explodeBomb call pushes the neighbours after 0.2 s and finishes the piece once the blast
 * frames have played.
 */
#include "FloatZone.h"

FloatZone::~FloatZone() = default;

FloatZone* FloatZone::create(GameScene* game, int type, const engine::Vec2& position) {
    auto* zone = new FloatZone(game, type, position);
    zone->initFloatZone();
    zone->autorelease();
    return zone;
}

void FloatZone::initFloatZone() {
    initTimedBomb([this] { FloatZoneBoom(); });
}

void FloatZone::FloatZoneBoom() {
    explodeBomb("FloatZonePlist.plist", [this] { updateFloatZoneBoom(); }, [this] { boomFinish(this, nullptr); });
}

void FloatZone::updateFloatZoneBoom() { timedBombPush(); }

void FloatZone::boomFinish(engine::Node*, void*) { finishNow(); }

void FloatZone::update(float dt) { b2Sprite::update(dt); }

void FloatZone::reset() { restoreHome(); }
