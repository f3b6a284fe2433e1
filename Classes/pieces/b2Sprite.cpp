/*
 * Ties a sprite to a Box2D body and gives the piece classes their common parts: bodies, frame
 * animations, overlays, timed effects and blasts. Once a frame, update copies the body's place to
 * the sprite. An effect sets mode, hangs a picture in result or topResult and usually lets an
 * action on that picture call the matching remove method, so the picture and its timer end
 * together. A blast walks the player and the enemies of the game, sets their velocities and makes
 * them dizzy. A piece that is done only sets ModeFinished and waits for the battle scene.
 */
#include "b2Sprite.h"

#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

#include <cstdarg>
#include <cstdio>

#include "Ball.h"
#include "GameScene.h"
#include "SceneManager.h"
#include "SettingsKeys.h"

using engine::Sprite;
using engine::Vec2;

namespace {

// Angular velocity in radians per second, given back to a piece when its dizzy or frozen state
// ends.
constexpr float kRestSpin = 3.0f;
constexpr float kEffectSeconds = 5.0f;
constexpr float kSlimeSeconds = 3.0f;
constexpr float kSupersonicSeconds = 3.0f;
constexpr float kSupersonicSpin = 8.0f;
// Inside this distance a blast pushes away, beyond it toward the centre.
constexpr float kBlastTurn = 150.0f;
constexpr int kTeachingTutorial = 1;
constexpr int kBombLevelNumber = 9;

// Only builds the action; the caller must run it. The node it runs on decides its life: stopping
// that node's actions also cancels the callback.
engine::Sequence* waitThen(float seconds, const std::function<void()>& callback) {
    return engine::Sequence::create({engine::DelayTime::create(seconds), engine::CallFunc::create(callback)});
}

}  // namespace

b2Sprite::b2Sprite(GameScene* gameScene, int pieceType, const Vec2& position, const std::string& fileName)
    : game(gameScene), type(pieceType), powerNum(0.1f), file(fileName), homePosition(position) {}

// Does not destroy the body, whose user data still points at this piece, so the body must not be
// used for contact look-ups after the piece is gone.
b2Sprite::~b2Sprite() = default;

// ---- accessors ----

b2Body* b2Sprite::getBody() { return body; }
// The setters here are plain stores: those for pointers take no reference and free nothing, so the
// body, game or container must be kept alive elsewhere while the piece uses it.
void b2Sprite::setBody(b2Body* value) { body = value; }
GameScene* b2Sprite::getGame() { return game; }
void b2Sprite::setGame(GameScene* value) { game = value; }
int b2Sprite::getType() { return type; }
void b2Sprite::setType(int value) { type = value; }
int b2Sprite::getMode() { return mode; }
void b2Sprite::setMode(int value) { mode = value; }
float b2Sprite::getPowerNum() { return powerNum; }
void b2Sprite::setPowerNum(float value) { powerNum = value; }
float b2Sprite::getXScale() { return xScale; }
void b2Sprite::setXScale(float value) { xScale = value; }
float b2Sprite::getYScale() { return yScale; }
void b2Sprite::setYScale(float value) { yScale = value; }
std::string b2Sprite::getFile() { return file; }
void b2Sprite::setFile(std::string value) { file = std::move(value); }
bool b2Sprite::getBonus() { return bonus; }
void b2Sprite::setBonus(bool value) { bonus = value; }
bool b2Sprite::getPlayerSkill() { return playerSkill; }
void b2Sprite::setPlayerSkill(bool value) { playerSkill = value; }
int b2Sprite::getBonusType() { return bonusType; }
void b2Sprite::setBonusType(int value) { bonusType = value; }
Sprite* b2Sprite::getResult() { return result; }
void b2Sprite::setResult(Sprite* value) { result = value; }
Sprite* b2Sprite::getTopResult() { return topResult; }
void b2Sprite::setTopResult(Sprite* value) { topResult = value; }

// ---- sync and placement ----

bool b2Sprite::readyGateHolds() {
    // While the battle is in BattleReady, every piece but the player keeps its sprite where it
    // stands, except in the teaching mode tested here. Without a game the gate is open.
    return game && game->battleState == BattleReady && type != TypePlayer &&
           SceneManager::getInstance()->getTeachingMode() != kTeachingTutorial;
}

void b2Sprite::update(float /*dt*/) {
    if (readyGateHolds()) return;
    // An invisible sprite is not synced, so a body parked at the origin by hide() does not drag it
    // along.
    if (!body || !isVisible()) return;
    const b2Vec2& p = body->GetPosition();
    setPosition(p.x * PixelsPerMetre, p.y * PixelsPerMetre);
    setRotation(body->GetAngle() * RadiansToRotation);
}

void b2Sprite::setSpritePosition(const Vec2& p) {
    setPosition(p);
    // Sprite and body move together; if only the sprite moved, the next base update would pull it
    // back to the body. Before the body exists only the sprite is placed, so the init methods call
    // this after creating it.
    if (body) body->SetTransform(b2Vec2(p.x / PixelsPerMetre, p.y / PixelsPerMetre), body->GetAngle());
}

void b2Sprite::setScale(float s) {
    if (body && body->GetFixtureList()) body->GetFixtureList()->GetShape()->m_radius *= s;
    engine::Sprite::setScale(s);
}

// Takes metres, not pixels, and moves only the body; the sprite follows at the next update.
void b2Sprite::setTransform(b2Vec2& p) {
    if (body) body->SetTransform(p, body->GetAngle());
}

void b2Sprite::setAngle(float degrees) {
    if (body) body->SetTransform(body->GetPosition(), degrees * DegreesToRadians);
}

float b2Sprite::radius() {
    if (!getTexture()) {
        engine::log("radius: should set texture first!");
        return 0.f;
    }
    // Pixels, from the picture's full width and without the sprite's scale: a picture 64 px wide
    // gives 32. Callers divide by PixelsPerMetre for the body.
    return getTexture()->getPixelsWide() * 0.5f;
}

void b2Sprite::hide() {
    if (!body) return;
    body->SetLinearVelocity(b2Vec2(0.f, 0.f));
    body->SetAngularVelocity(0.f);
    // The body is parked at the world's origin and put to sleep, but the sprite's visibility is
    // not changed: a sprite left visible would be drawn at the origin after the next update.
    body->SetTransform(b2Vec2(0.f, 0.f), 0.f);
    body->SetAwake(false);
}

void b2Sprite::reset() {}

void b2Sprite::restoreHome() {
    if (body) {
        body->SetLinearVelocity(b2Vec2(0.f, 0.f));
        body->SetAngularVelocity(0.f);
        // Needed after hide(), which puts the body to sleep.
        body->SetAwake(true);
    }
    // Only place, motion and visibility are restored; mode, type and power keep their values.
    setSpritePosition(homePosition);
    setVisible(true);
}

void b2Sprite::setWH(float, float) {}

// The squared speed, which saves a square root: a velocity of (3, 4) gives 25, not 5, so it must
// be compared with a squared limit.
float b2Sprite::mag() { return body ? body->GetLinearVelocity().LengthSquared() : 0.f; }

void b2Sprite::setM0(float v) {
    // m0 is the base value that ending a slime coat or a mass change returns to. The fixture keeps
    // its old density until applyPowerNum runs.
    m0 = v;
    powerNum = v;
}

void b2Sprite::updateWall() {
    // The type change below makes this work once: a second call finds TypeBrokenWall and returns.
    if (type != TypeBreakableWall) return;
    type = TypeBrokenWall;
    removeAllChildrenWithCleanup(true);
    // Only the picture changes: position, rotation and the body's old circle stay.
    setTexture("brokenWall.png");
}

// ---- bodies ----

b2BodyDef b2Sprite::bodyDefFor(b2BodyType bodyType) {
    b2BodyDef def;
    def.type = bodyType;
    def.allowSleep = true;
    // World gravity does not act on the pieces; they move by velocities, contacts and placement
    // alone.
    def.gravityScale = 0.f;
    return def;
}

b2Body* b2Sprite::createCircleBody(const CircleBody& spec) {
    b2BodyDef def = bodyDefFor(spec.bodyType);
    def.linearDamping = spec.linearDamping;
    def.angularDamping = spec.angularDamping;
    // Box2D creates no bodies during a step, so a piece must not be made from inside a contact
    // callback.
    b2Body* made = game->getWorld()->CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = spec.radius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = spec.density;
    fixture.friction = spec.friction;
    fixture.restitution = spec.restitution;
    fixture.filter = spec.filter;
    // CreateFixture copies the shape, so the local circle may go out of scope.
    made->CreateFixture(&fixture);
    // Lets code that holds only the body find its piece. The caller must store the returned body;
    // this method does not set the field.
    made->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    return made;
}

void b2Sprite::applyPowerNum(float value) {
    powerNum = value;
    if (!body || !body->GetFixtureList()) return;
    // SetDensity alone leaves the mass as it was; ResetMassData makes it count. Doubling the power
    // doubles the mass of a one-fixture body, and without a body only powerNum changes.
    body->GetFixtureList()->SetDensity(powerNum);
    body->ResetMassData();
}

void b2Sprite::setSpin(float angularVelocity) {
    if (body) body->SetAngularVelocity(angularVelocity);
}

// ---- frames ----

engine::Animation* b2Sprite::animationOf(const std::vector<std::string>& frameNames, float delay) {
    std::vector<engine::SpriteFrame*> frames;
    auto* cache = engine::SpriteFrameCache::getInstance();
    for (const std::string& name : frameNames) {
        // A name without a frame is skipped, which shortens the animation: four names at 0.1 s
        // with one absent play for 0.3 s.
        if (engine::SpriteFrame* frame = cache->getSpriteFrameByName(name)) frames.push_back(frame);
    }
    return engine::Animation::create(frames, delay);
}

std::string b2Sprite::frameName(const char* pattern, ...) {
    char text[64];
    va_list args;
    va_start(args, pattern);
    // At most 63 characters fit; a longer name is cut, never written past the buffer. The
    // arguments must match the pattern's format codes.
    std::vsnprintf(text, sizeof text, pattern, args);
    va_end(args);
    return text;
}

// ---- overlays ----

Sprite* b2Sprite::addOverlay(Sprite* container, Sprite* overlay, int z, int tag, const char* name, float x, float y) {
    overlay->setAnchorPoint(Vec2(0.5f, 0.5f));
    overlay->setName(name);
    // Without a container the overlay is still set up and returned, but has no parent.
    if (container) container->addChild(overlay, z, tag);
    overlay->setPosition(x, y);
    return overlay;
}

void b2Sprite::dropOverlay(Sprite* container, int tag) {
    // The container must not be null; the callers check it. A tag that is not there is no error.
    engine::Node* overlay = container->getChildByTag(tag);
    if (!overlay) return;
    // Ends the overlay's own timer too, so an effect that was replaced or dropped early cannot
    // call its remove method later.
    overlay->stopAllActions();
    overlay->setVisible(false);
    overlay->removeFromParentAndCleanup(true);
}

void b2Sprite::clearContainer(Sprite* container) { container->removeAllChildrenWithCleanup(true); }

void b2Sprite::dropResultOverlay(int tag) {
    if (!result) return;
    dropOverlay(result, tag);
    // Empties the whole container, so other overlays in result, such as the power circle or the
    // storm, go as well.
    clearContainer(result);
}

Sprite* b2Sprite::playOnce(const char* sheet, const std::vector<std::string>& frames, float delay, int tag,
                           const std::function<void()>& end) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    engine::Animation* animation = animationOf(frames, delay);
    Sprite* overlay = addOverlay(result, Sprite::create(), tag, tag, "defyCircle", 45.f, 45.f);
    // Nothing here removes the overlay, so `end` has to. It runs after frames times delay: 8
    // frames at 0.2 s give 1.6 s.
    overlay->runAction(engine::Sequence::create({engine::Animate::create(animation), engine::CallFunc::create(end)}));
    return overlay;
}

// ---- effects with a state and a timer ----

void b2Sprite::addDizzyEffect() {
    // A second hit restarts the 5 s instead of stacking a second overlay and timer. The removal
    // sets ModeStand, so the mode must be set after it.
    if (mode == ModeDizzy) removeDizzyEffect();
    mode = ModeDizzy;
    setSpin(0.f);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("stromShock.plist");
    engine::Animation* animation = animationOf({"dizzy1.png", "dizzy2.png"}, 0.1f);
    Sprite* overlay = addOverlay(topResult, Sprite::create(), 99999, TagDizzy, "stromEffect", 75.f, 45.f);
    overlay->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    // Runs beside the endless animation, not after it in a sequence, since a RepeatForever has no
    // end to wait for.
    overlay->runAction(waitThen(kEffectSeconds, [this] { removeDizzyEffect(); }));
}

void b2Sprite::removeDizzyEffect() {
    mode = ModeStand;
    setSpin(kRestSpin);
    if (topResult) {
        dropOverlay(topResult, TagDizzy);
        // Takes the ice picture with it if there is one, along with the ice's timer.
        clearContainer(topResult);
    }
    if (game) game->toStandMode(this);
}

void b2Sprite::addFreezingEffect() {
    // Drops only the old ice and its timer, without the return to stand mode that
    // removeFreezingEffect would make, so a repeated freeze simply lasts 5 s from now.
    if (topResult) dropOverlay(topResult, TagFreezing);
    mode = ModeFrozen;
    setSpin(0.f);
    Sprite* ice = Sprite::create("iceFreezing.png");
    ice->setScale(0.7f);
    addOverlay(topResult, ice, 99999, TagFreezing, "freezingEffect", 45.f, 45.f);
    ice->runAction(waitThen(kEffectSeconds, [this] { removeFreezingEffect(); }));
}

void b2Sprite::removeFreezingEffect() {
    mode = ModeStand;
    setSpin(kRestSpin);
    if (topResult) dropOverlay(topResult, TagFreezing);
    // Only the player is handed to toStandMode here, whereas the end of dizziness hands over every
    // type.
    if (type == TypePlayer && game) game->toStandMode(this);
    if (topResult) clearContainer(topResult);
}

void b2Sprite::addSlimeOn() {
    // The coat makes the piece twice as heavy: a power of 0.6 becomes 1.2 for 3 s.
    applyPowerNum(powerNum + powerNum);
    mode = ModeSlimed;
    Sprite* coat = addOverlay(result, Sprite::create("ny.png"), TagDefyCircle, TagDefyCircle, "defyCircle", 45.f, 45.f);
    coat->runAction(waitThen(kSlimeSeconds, [this] { removeSlimeOn(); }));
}

void b2Sprite::removeSlimeOn() {
    // Returns to the base value, not to half the current one, so a mass level gained before or
    // during the slime is lost too.
    applyPowerNum(m0);
    removeSlimeEffect();
}

void b2Sprite::superSonicTimer(bool on) {
    if (!on) {
        // Stops every action on the piece itself, not just the supersonic timer. Overlays run
        // their actions on their own nodes and go on.
        stopAllActions();
        mode = ModeStand;
        return;
    }
    mode = ModeSupersonic;
    setSpin(kSupersonicSpin);
    // The player's insect is freed by the tap overlay instead.
    if (type != TypePlayer) runAction(waitThen(kSupersonicSeconds, [this] { mode = ModeStand; }));
}

void b2Sprite::massLevelUp() {
    // Each call doubles and none is capped here: from 0.5, two calls give 1.0 and then 2.0.
    applyPowerNum(powerNum + powerNum);
    updatePower();
}

void b2Sprite::resetMassLevel() {
    applyPowerNum(m0);
    updatePower();
}

void b2Sprite::massLevelDown() {
    applyPowerNum(powerNum * 0.5f);
    setOpacity(50);
    // After 5 s the power becomes m0, whatever it was before: with m0 = 0.6 and a power of 1.2, it
    // drops to 0.6 and stays there. The timer runs on the piece, so stopping the piece's actions
    // cancels it.
    runAction(waitThen(kEffectSeconds, [this] {
        setOpacity(100);
        applyPowerNum(m0);
    }));
}

void b2Sprite::updatePower() {
    // Removing first means there is at most one circle, and none when the power is back at or
    // below m0.
    removePowerCircle();
    if (powerNum <= m0) return;
    Sprite* circle = addOverlay(result, Sprite::create(), TagPowerCircle, TagPowerCircle, "powerNum", 45.f, 45.f);
    circle->setScale(2.0f);
}

void b2Sprite::removePowerCircle() {
    if (!result) return;
    if (engine::Node* circle = result->getChildByTag(TagPowerCircle)) {
        circle->stopAllActions();
        circle->removeAllChildrenWithCleanup(true);
        circle->setVisible(false);
        circle->removeFromParentAndCleanup(true);
    }
    // Clears all of result, not just the circle, so every change of the mass level also takes down
    // the other overlays there.
    clearContainer(result);
}

void b2Sprite::addStormEffect() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("stromShock.plist");
    std::vector<std::string> frames;
    for (int i = 1; i <= 6; ++i) frames.push_back(frameName("strom%d.png", i));
    Sprite* storm = addOverlay(result, Sprite::create(), TagStorm, TagStorm, "stromEffect", 45.f, 45.f);
    // Loops without a timer, so it plays until removeStormEffect or another clearing of result
    // ends it.
    storm->runAction(engine::RepeatForever::create(engine::Animate::create(animationOf(frames, 0.1f))));
}

void b2Sprite::removeStormEffect() { dropResultOverlay(TagStorm); }

// ---- once-played looks ----

void b2Sprite::addDefyCircle() {
    std::vector<std::string> frames;
    for (int i = 1; i <= 7; ++i) frames.push_back(frameName("defyCircleS%d.png", i));
    // Plays back from the last frame, which is shown twice in a row: 14 frames at 0.1 s last 1.4
    // s.
    for (int i = 7; i >= 1; --i) frames.push_back(frameName("defyCircleS%d.png", i));
    playOnce("defyCircleP.plist", frames, 0.1f, TagDefyCircle, [this] { removeDefyCircle(); });
}

void b2Sprite::removeDefyCircle() {
    mode = ModeStand;
    dropResultOverlay(TagDefyCircle);
}

void b2Sprite::addSupersonicEffect() {
    std::vector<std::string> frames;
    for (int round = 0; round < 2; ++round)
        for (int i = 1; i <= 4; ++i) frames.push_back(frameName("supersonic%d.png", i));
    playOnce("supersonicP.plist", frames, 0.2f, TagDefyCircle, [this] { removeSupersonicEffect(); });
}

// Leaves mode alone, unlike removeDefyCircle, so the end of this picture does not end the
// supersonic state.
void b2Sprite::removeSupersonicEffect() { dropResultOverlay(TagDefyCircle); }

void b2Sprite::removeShowFreezingEffect() { removeSupersonicEffect(); }

void b2Sprite::addSlimeEffect() {
    std::vector<std::string> frames;
    for (int i = 1; i <= 4; ++i) frames.push_back(frameName("slime%d.png", i));
    playOnce("slimeSkillP.plist", frames, 0.2f, TagDefyCircle, [this] { removeSlimeEffect(); });
}

void b2Sprite::removeSlimeEffect() {
    mode = ModeStand;
    if (!result) return;
    // A piece with a result container ends in ModeIdle, one without it in ModeStand. removeSlimeOn
    // comes through here too.
    mode = ModeIdle;
    dropResultOverlay(TagDefyCircle);
}

void b2Sprite::showFreezingEffect() {
    std::vector<std::string> frames;
    for (int i = 1; i <= 4; ++i) frames.push_back(frameName("freezing%d.png", i));
    playOnce("freezingP.plist", frames, 0.2f, TagDefyCircle, [this] { removeSupersonicEffect(); });
}

void b2Sprite::addFloatEffect() {
    std::vector<std::string> frames;
    for (int i = 1; i <= 3; ++i) frames.push_back(frameName("floatN%d.png", i));
    // Starts at 4, which the first loop leaves out, so the order is 1, 2, 3, 4, 3, 2, 1 with the
    // top frame once: 0.7 s in all.
    for (int i = 4; i >= 1; --i) frames.push_back(frameName("floatN%d.png", i));
    playOnce("FloatN.plist", frames, 0.1f, TagFloat, [this] { removeFloatEffect(); });
}

void b2Sprite::removeFloatEffect() {
    mode = ModeStand;
    dropResultOverlay(TagFloat);
}

void b2Sprite::bombBoom() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("bombPlist.plist");
    std::vector<std::string> frames;
    for (int i = 1; i <= 4; ++i) frames.push_back(frameName("zd%d.png", i));
    // The blast plays on an overlay while the piece lives on: the base boomFinish takes the
    // overlay away and does not set ModeFinished.
    Sprite* overlay = addOverlay(result, Sprite::create(), TagDefyCircle, TagDefyCircle, "defyCircle", 45.f, 45.f);
    // The second push falls due with the end of the blast; started first, it runs first.
    overlay->runAction(engine::Sequence::create({engine::DelayTime::create(0.2f),
                                                 engine::CallFunc::create([this] { updatebombBoom(); }),
                                                 engine::DelayTime::create(0.2f),
                                                 engine::CallFunc::create([this] { updatebombBoom(); })}));
    overlay->runAction(engine::Sequence::create(
        {engine::Animate::create(animationOf(frames, 0.1f)),
         engine::CallFuncND::create([this](engine::Node* node, void* data) { boomFinish(node, data); }, nullptr)}));
}

void b2Sprite::updatebombBoom() {
    // The reach grows with the saved bomb level: level 3 gives 200 + 10 * 3 = 230 px.
    blastPush(200.f + 10.f * float(SettingsKeys::getInt(SettingsKeys::BombLevel)));
}

void b2Sprite::boomFinish(engine::Node*, void*) { removeShowFreezingEffect(); }

void b2Sprite::removeAllEffectSprite() {
    if (result) {
        result->stopAllActions();
        // Overlay timers go with their overlays, but timers on the piece itself, such as the one
        // in massLevelDown, keep running.
        clearContainer(result);
    }
    if (topResult) {
        topResult->stopAllActions();
        clearContainer(topResult);
    }
    mode = ModeStand;
    setSpin(kRestSpin);
}

// ---- blasts ----

void b2Sprite::blastPush(float reach) {
    if (!game) return;
    const Vec2 centre = getPosition();
    auto pushOf = [&](const Vec2& d) {
        // With power 0.6, a target 50 px to the right gets (150 - 50) * 0.6 = 60 to the right, and
        // one at 200 px gets (150 - 200) * 0.6 = -30, toward the centre. The nearer the target,
        // the harder the push; powerNum is that of the exploding piece.
        Vec2 v = (d.normalized() * kBlastTurn - d) * powerNum;
        return b2Vec2(v.x, v.y);
    };
    if (Ball* target = game->player) {
        // An insect that sets off a blast is neither pushed nor dizzied by it; the enemy loop
        // skips it likewise.
        if (target == this) {
            engine::log("same to myself");
        } else {
            Vec2 d = target->getPosition() - centre;
            if (d.length() < reach) {
                if (target->body) target->body->SetLinearVelocity(pushOf(d));
                target->addDizzyEffect();
            }
        }
    }
    for (Ball* target : game->enemies) {
        if (target == this) continue;
        Vec2 d = target->getPosition() - centre;
        if (d.length() >= reach) continue;
        target->addDizzyEffect();
        // Replaces the target's velocity instead of adding to it, so its earlier motion does not
        // matter.
        if (target->body) target->body->SetLinearVelocity(pushOf(d));
    }
}

void b2Sprite::timedBombPush() {
    // With the reach equal to the turning distance, this push never pulls toward the centre.
    blastPush(kBlastTurn);
    if (!game || game->levelNumber != kBombLevelNumber) return;
    for (b2Sprite* object : game->mapObjects) {
        // Objects are only marked, so the list does not change during the loop. The limit is
        // strict: an object exactly 150 px away is spared.
        if (object->getPosition().distance(getPosition()) < kBlastTurn) object->setMode(ModeFinished);
    }
}

void b2Sprite::finishNow() {
    // Stopping the actions first keeps a pending timer from writing another mode over
    // ModeFinished.
    stopAllActions();
    mode = ModeFinished;
}

void b2Sprite::initTimedBomb(const std::function<void()>& boom) {
    initWithFile("zd.png");
    CircleBody spec;
    spec.bodyType = b2_dynamicBody;
    spec.radius = radius() / PixelsPerMetre;
    spec.density = 0.2f;
    spec.friction = 0.2f;
    spec.restitution = 1.5f;
    spec.linearDamping = 5.0f;
    body = createCircleBody(spec);
    // Here the strength of the blast, not the weight of the bomb: the fixture keeps its density of
    // 0.2.
    powerNum = 0.6f;
    setSpritePosition(homePosition);

    std::vector<engine::FiniteTimeAction*> steps;
    for (int pulse = 0; pulse < 3; ++pulse) {
        steps.push_back(engine::ScaleBy::create(0.5f, 1.2f, 1.2f, 1.0f));
        // Undoes the swelling: 1.2 * 0.833 = 0.9996, so after three pulses the bomb is at about
        // 0.999 of its size. Each pulse takes 1 s, and `boom` follows after 3 s.
        steps.push_back(engine::ScaleBy::create(0.5f, 0.833f, 0.833f, 1.0f));
    }
    steps.push_back(engine::CallFunc::create(boom));
    runAction(engine::Sequence::create(steps));
}

void b2Sprite::explodeBomb(const std::string& sheet, const std::function<void()>& push,
                           const std::function<void()>& finish) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    std::vector<std::string> frames;
    for (int i = 1; i <= 4; ++i) frames.push_back(frameName("zd%d.png", i));
    engine::Animation* animation = animationOf(frames, 0.1f);
    // A static body has no velocity, so the centre of the blast stays put. Box2D does not change a
    // body's type during a step, so this must run outside contact callbacks.
    if (body) body->SetType(b2_staticBody);
    runAction(engine::Sequence::create({engine::Animate::create(animation), engine::CallFunc::create(finish)}));
    // Runs beside the frames, halfway through their 4 * 0.1 = 0.4 s. It has to come before
    // `finish`, because finishNow stops all actions and would cancel a push still waiting.
    runAction(waitThen(0.2f, push));
}
