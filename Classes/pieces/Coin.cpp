/*
 * Builds a small sensitive circle body under a looping four-frame picture, with two independent
 * actions on the node: the spin and the expiry timer. The spin can be stopped and run again
 * through randAction and restartAction, while the timer goes on. Expiry and blast both end by
 * setting ModeFinished, which leaves the removal to the battle scene.
 */
#include "Coin.h"

#include "engine/Actions.h"
#include "engine/SpriteFrame.h"

#include <cstdlib>

namespace {

constexpr float kExpirySeconds = 8.0f;

}  // namespace

Coin::~Coin() {
    if (spinAction) spinAction->release();
}

Coin* Coin::create(GameScene* game, int type, const engine::Vec2& position) {
    auto* coin = new Coin(game, type, position);
    coin->initCoin();
    coin->autorelease();
    return coin;
}

void Coin::initCoin() {
    initWithFile(file.empty() ? "coin1.png" : file);
    persistent = false;
    CircleBody spec;
    spec.bodyType = b2_dynamicBody;
    spec.radius = radius() / PixelsPerMetre;
    spec.density = 0.0001f;
    spec.friction = 0.2f;
    spec.restitution = 0.f;
    spec.linearDamping = 500.f;
    // Touches the player's insect (0x0008) and other coins only.
    spec.filter.categoryBits = 0x0108;
    spec.filter.maskBits = 0x0008;
    body = createCircleBody(spec);
    powerNum = 0.6f;
    setSpritePosition(homePosition);

    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("coinPlist.plist");
    // Each coin starts its turn at a random one of the four frames.
    const long r = lrand48() % 10;
    std::vector<std::string> frames;
    // With r = 0 the order is 2, 3, 4, 1; with r = 3 it is 1, 2, 3, 4. Every start gives the full
    // cycle.
    for (int i = 1; i <= 4; ++i) frames.push_back(frameName("coin%d.png", int((i + r) % 4) + 1));
    body->SetBullet(true);
    spinAction = engine::RepeatForever::create(engine::Animate::create(animationOf(frames, 0.15f)));
    // The extra reference keeps the action alive after stopAction, so restartAction can run the
    // same object again; the destructor gives it back.
    spinAction->retain();
    runAction(spinAction);
    runAction(engine::Sequence::create({engine::DelayTime::create(kExpirySeconds), engine::CallFunc::create([this] {
                                            // The flag is read when the timer fires, not when it
                                            // starts, so a caller can still set it after create,
                                            // which leaves it false.
                                            if (!persistent) mode = ModeFinished;
                                        })}));
}

void Coin::CoinBoom() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("CoinPlist.plist");
    std::vector<std::string> frames;
    for (int i = 1; i <= 4; ++i) frames.push_back(frameName("coin%d.png", i));
    if (body) body->SetType(b2_staticBody);
    runAction(engine::Sequence::create(
        {engine::Animate::create(animationOf(frames, 0.1f)),
         engine::CallFuncND::create([this](engine::Node* node, void* data) { boomFinish(node, data); }, nullptr)}));
}

void Coin::updateCoinBoom() { blastPush(150.f); }

void Coin::boomFinish(engine::Node*, void*) { finishNow(); }

void Coin::randAction() {
    stopAction(spinAction);
    const float pause = float(lrand48() % 30) * 0.1f;
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(pause), engine::CallFunc::create([this] { restartAction(); })}));
}

void Coin::restartAction() {
    // Running the kept action while it still runs would start it twice.
    stopAction(spinAction);
    runAction(spinAction);
}

void Coin::update(float dt) { b2Sprite::update(dt); }

void Coin::reset() { restoreHome(); }
