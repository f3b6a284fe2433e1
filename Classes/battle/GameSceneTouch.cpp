// Touch control: holding a finger stops the player's spin and pushes it forward every 0.1 s.
#include "GameScene.h"

#include <cmath>

#include "Ball.h"

#include "engine/Actions.h"
#include "engine/Touch.h"

namespace {

// The float nearest 1/60: a push is a force that acts for one physics step.
constexpr float PushStep = 0.016666668f;

// Modes that refuse a charge; the touch handlers and each push ask this same question.
bool blocksCharge(int mode) { return mode == ModeDizzy || mode == ModeFrozen || mode == ModeStoned; }

void setAttackScale(engine::ui::Widget* panel, float scale) {
    if (engine::ui::Widget* attack = panel ? engine::ui::findWidgetByName(panel, "attack") : nullptr) {
        attack->setScale(scale);
    }
}

}  // namespace

bool GameScene::onTouchBegan(engine::Touch*, engine::Event*) {
    if (battleState == BattleReady || battleState == BattleOver || !player) return false;
    player->speed = player->startSpeed;
    if (blocksCharge(player->getMode())) return false;
    setAttackScale(controlPanel, 1.0f);
    b2Body* body = player->getBody();
    float angle = body->GetAngle();
    // The aim is fixed here for the hold, so a bump that turns the body later does not bend the
    // charge.
    aimDirection.Set(std::cos(angle), std::sin(angle));
    aimAngle = angle;
    body->SetAngularVelocity(0.f);
    // The sequence calls first and waits afterwards, so the first push does not wait for the 0.1 s
    // delay.
    engine::Action* charge = engine::RepeatForever::create(engine::Sequence::create(
        {engine::CallFuncN::create([this](engine::Node* sender) { runForce(sender); }),
         engine::DelayTime::create(0.1f)}));
    // onTouchEnded finds the repeating action by this tag; without it the pushes would go on after
    // the release.
    charge->setTag(ChargeActionTag);
    player->runAction(charge);
    player->speed = player->startSpeed;
    player->charging = true;
    return true;
}

void GameScene::onTouchMoved(engine::Touch*, engine::Event*) {}

void GameScene::onTouchEnded(engine::Touch*, engine::Event*) {
    if (!player) return;
    // Cleared ahead of the checks below, so a release in a blocked mode or outside play still ends
    // the charging state.
    player->charging = false;
    if (battleState == BattleReady || battleState == BattleOver) return;
    int mode = player->getMode();
    if (blocksCharge(mode)) return;
    setAttackScale(controlPanel, 0.9f);
    player->stopActionByTag(ChargeActionTag);
    player->getBody()->SetAngularVelocity(restSpin(mode));
    player->hideStoneZone();
}

void GameScene::onTouchCancelled(engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); }

void GameScene::runForce(engine::Node*) {
    // Asked again at each push, because the mode can change while the finger is held.
    if (!player || blocksCharge(player->getMode())) return;
    b2Body* body = player->getBody();
    float mass = body->GetMass();
    b2Vec2 direction = aimDirection;
    // Until firstPushDone is set, the aim is ignored: that push goes along +x at half strength.
    if (!firstPushDone) {
        direction.Set(0.5f, 0.f);
        firstPushDone = true;
    }
    // A speed above the maximum is brought back to it; otherwise it grows by one step, which may
    // overshoot until the next push.
    if (player->speed > player->maxSpeed) {
        player->speed = player->maxSpeed;
    } else {
        player->acceleration = player->acceleration * worldFriction;
        player->speed = player->speed + player->acceleration;
    }
    // Acting for one step, this force changes the velocity by speed times direction, whatever the
    // mass: speed 6 and mass 2 give 720, and 720 / 2 / 60 is 6 again.
    b2Vec2 force = (player->speed * mass / PushStep) * direction;
    body->ApplyForce(force, body->GetWorldCenter(), true);
}

void GameScene::toStandMode(b2Sprite* piece) {
    if (!piece) return;
    int mode = piece->getMode();
    if (mode == ModeSupersonic || mode == ModeDizzy || mode == ModeFrozen || mode == ModeStoned ||
        mode == ModeSilenced) {
        return;
    }
    piece->setMode(ModeStand);
    // Standing also ends the player's hold; null arguments will do, as onTouchEnded reads neither.
    if (piece->getType() == TypePlayer) onTouchEnded(nullptr, nullptr);
}
