/*
 * Runs one step of an enemy's mode machine per call: funAI turns away disabled enemies and
 * finished battles, then hands over to the step for the mode. The steps work together through the
 * enemy itself, leaving its mode, targetPoint and speed for the next call. Stand leads to attack
 * or idle, attack falls back to idle, idle leads to navigate or stand, and navigate ends in stand.
 * The GameScene methods at the end pick the centre target and apply the pushes.
 */
#include "funAI.h"

#include <cmath>
#include <cstdlib>

#include "Ball.h"
#include "GameScene.h"
#include "MapRect.h"

#include "engine/Log.h"

namespace {

constexpr float RadiansToDegrees = 57.29578f;
// Angles closer than this (degrees, unwrapped) count as facing.
constexpr float FacingTolerance = 5.f;
constexpr float ArrivalDistance = 80.f;
constexpr float SpeedCap = 18.f;

bool isDisabled(int mode) {
    return mode == ModeDizzy || mode == ModeFrozen || mode == ModeSilenced || mode == ModeSupersonic ||
           mode == ModeStoned;
}

// The body's facing in degrees, brought into [-180, 180].
float facingDegrees(Ball* insect) {
    // A spinning body's angle keeps growing past a full turn; the remainder drops whole turns and
    // the loops fold the rest, so 630 becomes 270 and then -90.
    float a = std::fmod(insect->getBody()->GetAngle() * RadiansToDegrees, 360.f);
    while (a < -180.f) a += 360.f;
    while (a > 180.f) a -= 360.f;
    return a;
}

float bearingDegrees(const engine::Vec2& from, const engine::Vec2& to) {
    return (to - from).angle() * RadiansToDegrees;
}

bool faces(Ball* insect, const engine::Vec2& target) {
    // The limit is exclusive: a bearing of 42 against a facing of 38 counts, against 37 it does
    // not.
    return std::fabs(bearingDegrees(insect->getPosition(), target) - facingDegrees(insect)) < FacingTolerance;
}

// The push speed: capped first, then one more acceleration step.
void nextPushSpeed(Ball* insect) {
    // As the step follows the cap, the result can lie above 18: a speed of 20 with a new
    // acceleration of 0.5 gives 18.5.
    if (insect->speed > SpeedCap) insect->speed = SpeedCap;
    insect->acceleration = insect->acceleration * worldFriction;
    insect->speed = insect->speed + insect->acceleration;
}

b2Vec2 facingVector(b2Body* body) { return b2Vec2(std::cos(body->GetAngle()), std::sin(body->GetAngle())); }

}  // namespace

void funAI(GameScene* game, Ball* enemy) {
    if (isDisabled(enemy->getMode())) return;
    if (game->battleState == BattleWon || game->battleState == BattleOver) return;
    switch (enemy->getMode()) {
        case ModeStand:
            standProcess(game, enemy);
            break;
        case ModeAttack:
            attackProcess(game, enemy);
            break;
        case ModeIdle:
            idleProcess(game, enemy);
            break;
        case ModeNavigate:
            naviProcess(game, enemy);
            break;
        default:
            // Slimed: now and then give up and retarget the centre, else keep pushing.
            if (lrand48() % 5 < 2) {
                // Taken for draws 0 and 1 out of 0 to 4, about two calls in five.
                game->moveToCenter(enemy);
                enemy->setMode(ModeIdle);
            } else {
                game->attack(enemy, game->player, 1);
            }
            break;
    }
}

void standProcess(GameScene* game, Ball* enemy) {
    if (!game || !enemy || !game->player) return;
    engine::Vec2 self = enemy->getPosition();
    engine::Vec2 target = game->player->getPosition();
    float distance = self.distance(target);
    // Out of sight, the enemy gets a new target near the centre and turns idle to line up with it.
    if (distance >= enemy->sightRange) {
        game->moveToCenter(enemy);
        enemy->setMode(ModeIdle);
        return;
    }
    float facing = facingDegrees(enemy);
    float bearing = bearingDegrees(self, target);
    // While the facing does not fit, nothing is changed and the enemy stays in stand mode for the
    // next call.
    if (std::fabs(bearing - facing) < FacingTolerance) {
        engine::log("standprocess angle -- x %f, y %f", double(self.x), double(self.y));
        engine::log("standprocess angle -- x %f, y %f", double(target.x), double(target.y));
        engine::log("standprocess angle --  %f", double(facing));
        engine::log("standprocess angleT -- --  %f", double(bearing));
        enemy->targetPoint = target;
        enemy->targetDistance = distance;
        // Each charge starts from the start speed, not from what an earlier run built up.
        enemy->speed = enemy->startSpeed;
        enemy->setMode(ModeAttack);
    }
}

void attackProcess(GameScene* game, Ball* enemy) {
    if (enemy->getMode() != ModeAttack) return;
    engine::Vec2 corner = MapRect::rightTop();
    int w = int(corner.x);
    int h = int(corner.y);
    // The rectangle takes an origin and a size: for a corner at 1000, 600 it spans 200 to 1000
    // across and 120 to 600 up.
    engine::Rect zone(float(0.2 * w), float(0.2 * h), float(0.8 * w), float(0.8 * h));
    if (zone.containsPoint(enemy->getPosition())) {
        game->attack(enemy, game->player, 2);
    } else {
        game->moveToCenter(enemy);
        enemy->setMode(ModeIdle);
    }
}

void idleProcess(GameScene*, Ball* enemy) {
    // Stays idle until the body points at targetPoint, since the run that follows pushes along the
    // facing.
    if (!faces(enemy, enemy->targetPoint)) return;
    if (enemy->getPosition().distance(enemy->targetPoint) > ArrivalDistance) {
        enemy->speed = enemy->startSpeed;
        // Stops the spin so that the enemy keeps the heading it has just reached.
        enemy->getBody()->SetAngularVelocity(0.f);
        enemy->setMode(ModeNavigate);
    } else {
        enemy->setMode(ModeStand);
    }
}

void naviProcess(GameScene* game, Ball* enemy) {
    // Arrival is a square reaching 40 to each side of the target: for 500, 300 it covers 460 to
    // 540 and 260 to 340.
    engine::Rect box(enemy->targetPoint.x - 40.f, enemy->targetPoint.y - 40.f, 80.f, 80.f);
    if (box.containsPoint(enemy->getPosition())) {
        enemy->setMode(ModeStand);
    } else {
        game->launchFor(enemy, game->player, 2);
    }
}

// attack ignores its target and kind arguments, so these three functions act alike.
void funAI2(GameScene* game, Ball* enemy) { game->attack(enemy, game->player, 2); }
void funAI3(GameScene* game, Ball* enemy) { game->attack(enemy, game->player, 3); }
void funAI4(GameScene* game, Ball* enemy) { game->attack(enemy, game->player, 4); }

// Sets only the target and the speed; the caller must switch the mode to idle for the enemy to act
// on it. For a corner at 960, 640 the target lies within 180 to 779 across and 120 to 519 up.
void GameScene::moveToCenter(Ball* insect) {
    engine::Vec2 corner = MapRect::rightTop();
    int x = int(corner.x / 2 + float(lrand48() % 600) - 300);
    int y = int(corner.y / 2 + float(lrand48() % 400) - 200);
    insect->speed = insect->startSpeed;
    insect->targetPoint = engine::Vec2(float(x), float(y));
}

void GameScene::attack(Ball* insect, Ball*, int) {
    if (isDisabled(insect->getMode())) return;
    b2Body* body = insect->getBody();
    float mass = body->GetMass();
    b2Vec2 facing = facingVector(body);
    nextPushSpeed(insect);
    // The force grows with the mass, so light and heavy insects gain speed alike: speed 10 and
    // mass 2 give 80.
    body->ApplyForce((insect->speed * (mass / 0.25f)) * facing, body->GetWorldCenter(), true);
    body->SetAngularVelocity(0.f);
}

// Differs from attack in two ways: it does not check the mode, and its divisor of 0.2 makes the
// push a quarter stronger, 100 for speed 10 and mass 2.
void GameScene::launchFor(Ball* insect, Ball*, int) {
    b2Body* body = insect->getBody();
    float mass = body->GetMass();
    b2Vec2 facing = facingVector(body);
    nextPushSpeed(insect);
    body->SetAngularVelocity(0.f);
    body->ApplyForce((insect->speed * (mass / 0.2f)) * facing, body->GetWorldCenter(), true);
}
