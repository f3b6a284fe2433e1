// Contact rules: one ordered chain on the two pieces' kinds. They run inside the world's
// step, so a piece that has to go is only marked (mode 7); the frame loop removes it.
#include "GameScene.h"

#include "Ball.h"
#include "SoundControl.h"

#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace {


// Returns null for a body that carries no piece, which is how BeginContact recognises the arena
// box, so test the result before using it.
b2Sprite* pieceOf(b2Fixture* fixture) {
    return reinterpret_cast<b2Sprite*>(fixture->GetBody()->GetUserData().pointer);
}

bool isInsect(b2Sprite* piece) { return piece->getType() == TypePlayer || piece->getType() == TypeEnemy; }

// The pickups in the order the chain tests them, with the skill each carries.
struct PickupRule {
    int kind;
    int skillId;
};
// The position in this table is also the priority: ruleOrder turns index i into 5 + i, so moving
// an entry changes which rule wins when two pieces with rules meet.
constexpr PickupRule PickupRules[] = {
    {TypeMassDownPickup, 211}, {TypeReactionPickup, 210}, {TypeFreezingPickup, 205},
    {TypeSilencePickup, 212},  {TypeBombPickup, 207},     {TypeStonePickup, 208},
    {TypeSupersonicPickup, 209}, {TypeSlimePickup, 206},
};

// Kinds that have a rule of their own, in chain order: obstacles and walls, the coin, the
// eight pickups, the mass item and the enemy.
int ruleOrder(int kind) {
    switch (kind) {
        case TypeHardObstacle: return 1;
        case TypeBreakableWall: return 2;
        case TypeBrokenWall: return 3;
        case TypeCoin: return 4;
        case TypeMassItem: return 13;
        case TypeEnemy: return 14;
        default: break;
    }
    // The eight pickups take orders 5 to 12, for example the slime pickup at index 7 gives 12. The
    // mass item follows at 13, so a ninth pickup needs the later orders moved up and this loop
    // bound raised.
    for (int i = 0; i < 8; ++i) {
        if (PickupRules[i].kind == kind) return 5 + i;
    }
    // Zero means the kind has no rule of its own. The player is such a kind, so it only ever
    // enters a rule as Y.
    return 0;
}

int pickupSkill(int kind) {
    for (const PickupRule& rule : PickupRules) {
        if (rule.kind == kind) return rule.skillId;
    }
    return 0;
}

}  // namespace

// Box2D calls this in the middle of its step, when bodies may be neither destroyed nor moved by
// SetTransform. Contacts still count in the won state, until an overlay is shown.
void GameScene::BeginContact(b2Contact* contact) {
    if (battleState == BattleOver) return;
    b2Sprite* a = pieceOf(contact->GetFixtureA());
    b2Sprite* b = pieceOf(contact->GetFixtureB());
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    engine::Vec2 point(manifold.points[0].x * b2Sprite::PixelsPerMetre,
                       manifold.points[0].y * b2Sprite::PixelsPerMetre);

    if (!a || !b) {
        if (a && knockOutAtBoundary(a, point)) return;
        if (b) knockOutAtBoundary(b, point);
        return;
    }
    // The rule that comes first in the chain wins; each is tried with a as X, then b.
    int orderA = ruleOrder(a->getType());
    int orderB = ruleOrder(b->getType());
    if (orderA == 0 && orderB == 0) return;
    // The smaller nonzero order supplies X. An enemy (14) touching a coin (4) runs the coin rule
    // and nothing happens to either; the player (0) touching an enemy runs the enemy rule with the
    // enemy as X; two enemies tie at 14 and A is taken.
    if (orderB == 0 || (orderA != 0 && orderA <= orderB)) {
        applyContactRule(a, b, point);
    } else {
        applyContactRule(b, a, point);
    }
}

void GameScene::applyContactRule(b2Sprite* x, b2Sprite* y, const engine::Vec2& point) {
    SoundControl* sound = SoundControl::getInstance();
    bool yIsEnemy = y->getType() == TypeEnemy;
    switch (x->getType()) {
        case TypeHardObstacle:
            // Only an enemy is sent back to stand mode. For the player that call would also end
            // the charge, so a player who hits an obstacle goes on charging.
            if (yIsEnemy) toStandMode(y);
            showShotStar(point);
            sound->playCollision();
            return;
        case TypeBreakableWall:
            if (yIsEnemy) toStandMode(y);
            x->updateWall();
            showShotStar(point);
            sound->playCollision();
            return;
        case TypeBrokenWall:
            x->setMode(ModeFinished);
            if (yIsEnemy) toStandMode(y);
            showShotStar(point);
            sound->playCollision();
            return;
        case TypeCoin:
            // A coin already taken in this step counts once.
            if (y->getType() == TypePlayer && x->getMode() != ModeFinished) {
                setGoldBonus(getGoldBonus() + 1);
                x->setMode(ModeFinished);
                sound->playGotGold();
            }
            return;
        case TypeMassItem:
            // The item is used up by whatever reaches this rule, but only an insect grows from it.
            // Obstacles, walls, coins and pickups have a lower order and so never arrive here as
            // Y.
            if (isInsect(y)) y->massLevelUp();
            x->setMode(ModeFinished);
            sound->playGotItem();
            return;
        case TypeEnemy:
            if (yIsEnemy) toStandMode(y);
            toStandMode(x);
            showShotStar(point);
            sound->playCollision();
            return;
        default:
            break;
    }
    int skillId = pickupSkill(x->getType());
    if (skillId == 0) return;
    // A pickup already taken in this step cannot be taken again.
    if (x->getMode() == ModeFinished || !isInsect(y)) return;
    // The cast relies on every piece of kind player or enemy being a Ball, because isInsect looks
    // at the kind alone.
    auto* insect = static_cast<Ball*>(y);
    // An insect that fails this test leaves the pickup lying for another one, since the mark below
    // is not reached.
    if (!bOwnSkill(insect, skillIdToIndex(skillId))) return;
    if (y->getType() == TypePlayer) {
        // The player's skill is stored for later use from a slot button, while an enemy casts at
        // once, still inside the physics step.
        stroeSkill(skillId);
    } else {
        castSkill(y, skillId);
    }
    x->setMode(ModeFinished);
    sound->playGotItem();
    return;
}

bool GameScene::knockOutAtBoundary(b2Sprite* piece, const engine::Vec2& point) {
    // Hard obstacles cross the boundary unharmed; sliders and sweepers are of this kind and travel
    // to the map's edge and beyond.
    if (piece->getType() == TypeHardObstacle) return false;
    showShotStar(point);
    SoundControl::getInstance()->playCollision();
    if (piece->getType() != TypePlayer) {
        piece->setMode(ModeFinished);
        return false;
    }
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        // Five moves of 0.05 s shake the whole scene for 0.25 s. The targets are absolute, so this
        // assumes that the scene rests at (0, 0).
        scene->runAction(engine::Sequence::create({engine::MoveTo::create(0.05f, engine::Vec2(5.f, 0.f)),
                                                   engine::MoveTo::create(0.05f, engine::Vec2(-5.f, 0.f)),
                                                   engine::MoveTo::create(0.05f, engine::Vec2(0.f, 5.f)),
                                                   engine::MoveTo::create(0.05f, engine::Vec2(0.f, -5.f)),
                                                   // Back at rest, so the overlay is not drawn 5 px off.
                                                   engine::MoveTo::create(0.05f, engine::Vec2(0.f, 0.f))}));
    }
    gameLose();
    return true;
}

void GameScene::PreSolve(b2Contact*, const b2Manifold*) {}

// Box2D also calls this when a touching body is destroyed, so a piece must stay alive until its
// body is gone. Setting a spin is allowed here, unlike destroying or moving a body.
void GameScene::EndContact(b2Contact* contact) {
    if (battleState == BattleWon) return;
    engine::log("end  of the contract ");
    // During a charge the spin is left as it is.
    if (player && player->charging) return;
    for (b2Sprite* piece : {pieceOf(contact->GetFixtureA()), pieceOf(contact->GetFixtureB())}) {
        if (!piece || piece->getType() != TypePlayer) continue;
        b2Body* body = piece->getBody();
        const int mode = piece->getMode();
        switch (mode) {
            case ModeDizzy:
            case ModeFrozen:
            case ModeStoned:
                break;
            case ModeSlimed:
            case ModeSupersonic:
                // These two modes have a fixed spin, so the contact's effect on it is wiped out
                // whether it sped the body up or slowed it down.
                body->SetAngularVelocity(restSpin(mode));
                break;
            default:
                // Here the spin is only raised to the resting value; a faster one gained in the
                // contact is kept. The comparison is signed, so a body turning the opposite way
                // counts as slower than a positive resting spin.
                if (body->GetAngularVelocity() < restSpin(mode)) body->SetAngularVelocity(restSpin(mode));
                break;
        }
    }
}

void GameScene::showShotStar(const engine::Vec2& point) {
    engine::Animation* animation = frameAnimation("shotBoom.plist", "shotBoom%d.png", 1, 3, 0.05f);
    engine::Sprite* star = engine::Sprite::create();
    battleLayer->addChild(star, 11198);
    star->setPosition(point);
    star->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Three frames of 0.05 s play for 0.15 s, then the star removes itself, so stars do not pile
    // up on the layer.
    star->runAction(engine::Sequence::create({engine::Animate::create(animation), engine::RemoveSelf::create()}));
}
