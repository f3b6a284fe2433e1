/*
 * Builds and changes an insect's looks and physics body. create() constructs the ball, then
 * initBall() stacks the pictures, starts their looping actions and, if there is a game, makes the
 * circle body and sets its speed values. Later the stone look switches which pictures show, and a
 * mass cut lowers the power for a while; both work on what initBall() made, so it has to run
 * first. The stacking order is shadow and marker -2, result -1, arrow 0, body, stone and eyes 900,
 * topResult 9999.
 */
#include "Ball.h"

#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"

using engine::Sprite;
using engine::Vec2;

namespace {

constexpr int kLookLevel = 15;
constexpr float kMarkerInterval = 0.05f;
constexpr float kMassDownSeconds = 5.0f;

// Eye offsets in the ball's own space, since the eye picture is its child; kind 1 and unknown
// kinds take the default.
Vec2 eyePosition(int insectType) {
    switch (insectType) {
        case 2: return Vec2(84.f, 45.f);
        case 3: return Vec2(78.f, 46.f);
        case 4: return Vec2(83.f, 46.f);
        case 5: return Vec2(64.f, 46.f);
        case 6: return Vec2(89.f, 45.f);
        case 7: return Vec2(68.f, 45.f);
        case 8: return Vec2(86.f, 45.f);
        default: return Vec2(80.f, 45.f);
    }
}

}  // namespace

Ball::Ball(GameScene* gameScene, int pieceType, const Vec2& position, const std::string& fileName, int kind,
           int level)
    : b2Sprite(gameScene, pieceType, position, fileName), insectType(kind), insectLevel(level) {
    homePosition = position;
    targetPoint = Vec2(0.f, 0.f);
    sightRange = 250.f;
}

Ball::~Ball() = default;

Ball* Ball::create(GameScene* game, int type, const Vec2& position, const std::string& file, int insectType,
                   int insectLevel) {
    auto* ball = new Ball(game, type, position, file, insectType, insectLevel);
    ball->initBall();
    // The creator keeps no claim on the ball after this, so a caller has to add it to a parent or
    // retain it.
    ball->autorelease();
    return ball;
}

Ball* Ball::create(GameScene* game, int type, const Vec2& position) {
    return create(game, type, position, std::string(), 1, 1);
}

Ball* Ball::create(GameScene* game, int type, const Vec2& position, const std::string& file) {
    return create(game, type, position, file, 1, 1);
}

// Has to be kept in step with initBall(): a picture loaded there belongs here too. Kind 3 gives
// "insect3A.png" and "eye03.png".
std::vector<std::string> Ball::pictureFiles(int insectType, int pieceType) {
    // The largest first.
    std::vector<std::string> files = {"StoneInsectP.png", frameName("insect%dA.png", insectType), "ball1.png",
                                      frameName("eye0%d.png", insectType), "yz.png", "ballAll.png",
                                      "particleTexture.png", "arrow.png"};
    if (pieceType == TypePlayer) files.push_back("mf.png");
    return files;
}

void Ball::initBall() {
    initWithFile("ballAll.png");
    acceleration = 1.2f;
    startSpeed = 1.0f;
    engine::log("ball.cpp insecttype :%d", insectType);
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(frameName("insect%dA.plist", insectType));

    // Level 15 still has the first look and 16 the second: kind 3 at level 16 plays "32_1.png" to
    // "32_4.png".
    const int look = insectLevel > kLookLevel ? 2 : 1;
    std::vector<std::string> bodyFrames;
    for (int i = 1; i <= 4; ++i) bodyFrames.push_back(frameName("%d%d_%d.png", insectType, look, i));
    bodySprite = Sprite::create("ball1.png");
    addChild(bodySprite, 900);
    bodySprite->runAction(engine::RepeatForever::create(engine::Animate::create(animationOf(bodyFrames, 0.1f))));
    bodySprite->setScale(0.5f);
    bodySprite->setRotation(90.f);
    bodySprite->setPosition(0.f, 95.f);
    bodySprite->setAnchorPoint(Vec2(0.f, 0.f));

    eyeSprite = Sprite::create("particleTexture.png");

    frames->addSpriteFramesWithFile("StoneInsectP.plist");
    stoneSprite = Sprite::createWithSpriteFrameName(frameName("stoneInsect%d_%d.png", insectType, look));
    // A frame missing from the sheet leaves the stone look empty rather than absent.
    if (!stoneSprite) stoneSprite = Sprite::create();
    stoneSprite->setScale(0.5f);
    stoneSprite->setRotation(90.f);
    stoneSprite->setPosition(50.f, 46.f);
    stoneSprite->setVisible(false);
    addChild(stoneSprite, 900);

    frames->addSpriteFramesWithFile(frameName("eye0%d.plist", insectType));
    std::vector<std::string> eyeFrames;
    for (int i = 1; i <= 4; ++i) eyeFrames.push_back(frameName("eye%d_%d.png", insectType, i));
    eyeSprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(2.0f), engine::Animate::create(animationOf(eyeFrames, 0.1f))})));
    eyeSprite->setScale(0.5f);
    eyeSprite->setRotation(90.f);
    // Same z-order as the body but added later, so the eyes draw over it.
    addChild(eyeSprite, 900);
    eyeSprite->setPosition(eyePosition(insectType));

    arrowSprite = Sprite::create("arrow.png");
    addChild(arrowSprite);
    arrowSprite->setPosition(115.f, 45.f);
    // The arrow starts where each round ends, at x 115, so the 1.2 s bob repeats without a jump.
    arrowSprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveTo::create(0.6f, Vec2(120.f, 45.f)), engine::MoveTo::create(0.6f, Vec2(115.f, 45.f))})));

    setResult(Sprite::create());
    setTopResult(Sprite::create());
    result->setAnchorPoint(Vec2(0.f, 0.f));
    addChild(result, -1);
    topResult->setAnchorPoint(Vec2(0.f, 0.f));
    addChild(topResult, 9999);

    if (type == TypePlayer) {
        markerSprite = Sprite::create("mf.png");
        addChild(markerSprite, -2);
        markerSprite->setPosition(48.f, 45.f);
        markerSprite->setScale(1.2f);
    }
    shadowSprite = Sprite::create("yz.png");
    shadowSprite->setScale(0.5f);
    shadowSprite->setPosition(48.f, 45.f);
    addChild(shadowSprite, -2);

    // Without a game the ball gets its pictures but no body or speed values.
    if (game) {
        CircleBody spec;
        spec.bodyType = b2_dynamicBody;
        // Box2D works in metres, the sprites in pixels.
        spec.radius = radius() / PixelsPerMetre;
        spec.density = 0.2f;
        spec.friction = 0.2f;
        // Above 1, so a bounce can give back more speed than it took; the damping of 3.0 slows the
        // ball again.
        spec.restitution = 1.5f;
        spec.linearDamping = 3.0f;
        body = createCircleBody(spec);
        // The base power equals the density given to the body, and massLevelDown() returns to it.
        setM0(0.2f);
        maxSpeed = 18.0f;
        friction = 3.0f;
    }
    setSpritePosition(homePosition);

    if (type == TypePlayer) schedule([this](float dt) { ballScheduleUpdate(dt); }, "ballScheduleUpdate", kMarkerInterval);
}

void Ball::update(float dt) { b2Sprite::update(dt); }

void Ball::reset() { restoreHome(); }

// 3 degrees every 0.05 s is 60 degrees a second, a full turn in 6 s.
void Ball::ballScheduleUpdate(float /*dt*/) {
    if (markerSprite) markerSprite->setRotation(markerSprite->getRotation() + 3.0f);
}

void Ball::showStoneZone() {
    mode = ModeStoned;
    if (bodySprite) bodySprite->setVisible(false);
    if (eyeSprite) eyeSprite->setVisible(false);
    if (stoneSprite) stoneSprite->setVisible(true);
}

// Goes to ModeStand whatever the mode was before the stone look, since showStoneZone() does not
// save it.
void Ball::hideStoneZone() {
    mode = ModeStand;
    if (bodySprite) bodySprite->setVisible(true);
    if (eyeSprite) eyeSprite->setVisible(true);
    if (stoneSprite) stoneSprite->setVisible(false);
}

void Ball::massLevelDown() {
    // From a power of 0.2 this applies 0.1. The timer goes back to m0 and not to the value held
    // here, so it also overwrites power changes made meanwhile.
    applyPowerNum(powerNum * 0.5f);
    bodySprite->setOpacity(123);
    // On the insect itself, so clearing the overlay containers does not cancel it.
    runAction(engine::Sequence::create({engine::DelayTime::create(kMassDownSeconds), engine::CallFunc::create([this] {
                                            bodySprite->setOpacity(255);
                                            applyPowerNum(m0);
                                        })}));
}

void Ball::hideShadowSprite() {
    if (shadowSprite) shadowSprite->setVisible(false);
}
