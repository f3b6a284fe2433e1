// Skills in a battle: the three names of a skill (database id, skill number, pickup kind),
// who owns which, the player's three slot buttons, the casts and the zone operations on the
// insects around the caster.

#include <string>
#include <vector>

#include "Ball.h"
#include "GameScene.h"
#include "SceneManager.h"
#include "TapLayer.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kNoSkillNumber = 116;
constexpr int kSkillCount = 8;
// Slot buttons: below this tag a slot is free; a used slot gets kUsedSlotTag.
constexpr int kFreeSlotBelow = 200;
constexpr int kUsedSlotTag = 40;
constexpr int kSilenceArgument = 3;
constexpr float kSilenceTime = 3.f;
constexpr float kPulseDelay = 0.3f;
constexpr float kEnemyStoneTime = 5.f;
constexpr float kReactionRest = 50.f;
constexpr float kReactionFactor = 0.3f;

using Look = void (b2Sprite::*)();
using Zone = void (GameScene::*)(b2Sprite*);

// One skill under its three names, with the look on its caster, its zone operation and the
// base of its reach (the skill table's gotNum of row number - 1 adds 10 px each).
struct SkillRow {
    int skillId;
    int number;
    int pickupKind;
    Look look;
    Zone zone;
    float baseReach;
};

const SkillRow kSkills[kSkillCount] = {
    {211, 1, TypeMassDownPickup, &b2Sprite::addFloatEffect, &GameScene::addMassDownZone, 200.f},
    {206, 2, TypeSlimePickup, &b2Sprite::addSlimeEffect, &GameScene::addSlimeEffectZone, 200.f},
    {207, 3, TypeBombPickup, &b2Sprite::bombBoom, nullptr, 0.f},
    {208, 4, TypeStonePickup, &b2Sprite::addSupersonicEffect, &GameScene::addStoneZone, 200.f},
    {209, 5, TypeSupersonicPickup, &b2Sprite::addSupersonicEffect, &GameScene::addSupersonicEffectZone, 200.f},
    {210, 6, TypeReactionPickup, &b2Sprite::addDefyCircle, &GameScene::addReationEffect, 150.f},
    {205, 7, TypeFreezingPickup, &b2Sprite::showFreezingEffect, &GameScene::addFreezingZone, 200.f},
    {212, 8, TypeSilencePickup, nullptr, nullptr, 0.f},
};

const SkillRow* skillById(int skillId) {
    for (const SkillRow& row : kSkills)
        if (row.skillId == skillId) return &row;
    return nullptr;
}

bool casterMissing(b2Sprite* caster) { return !caster || caster->getType() < 0; }

// A zone pulse `times` times on the caster, 0.3 s apart, the first 0.3 s after the cast.
void runPulses(b2Sprite* caster, int times, const std::function<void()>& pulse) {
    std::vector<FiniteTimeAction*> steps;
    for (int i = 0; i < times; ++i) {
        steps.push_back(DelayTime::create(kPulseDelay));
        steps.push_back(CallFunc::create(pulse));
    }
    caster->runAction(Sequence::create(steps));
}

}  // namespace

int skillIdToIndex(int skillId) {
    const SkillRow* row = skillById(skillId);
    return row ? row->number : kNoSkillNumber;
}

// The pickup kind of a skill number; a number outside 1 to 8 gives the reaction pickup.
int pickupKindForSkillNumber(int number) {
    for (const SkillRow& row : kSkills)
        if (row.number == number) return row.pickupKind;
    return TypeReactionPickup;
}

bool GameScene::bOwnSkill(Ball* insect, int number) {
    // The insect table has one row per kind 1 to 8.
    if (!insectTable || !insect || insect->insectType < 1 || insect->insectType > SceneManager::kInsectInfoCapacity)
        return false;
    const SInsectInfo& row = insectTable[insect->insectType - 1];
    for (int id : {row.skill1, row.skill2, row.skill3})
        if (skillIdToIndex(id) == number) return true;
    return false;
}

void GameScene::stroeSkill(int skillId) {
    ui::Widget* skills = ui::findWidgetByName(controlPanel, "skills");
    if (!skills) return;
    std::vector<ui::Button*> slots;
    for (const char* name : {"skill1", "skill2", "skill3"}) {
        auto* slot = dynamic_cast<ui::Button*>(ui::findWidgetByName(skills, name));
        if (!slot) continue;
        slot->setColor(Color3B(250, 250, 250));
        slots.push_back(slot);
    }

    std::string icon;
    for (int row = SceneManager::kSkillInfoCapacity - 1; skillTable && row >= 0; --row) {
        if (skillTable[row].skillId == skillId) {
            icon = skillTable[row].png;
            break;
        }
    }

    for (ui::Button* slot : slots) {
        if (slot->getTag() >= kFreeSlotBelow) continue;
        slot->setTag(skillId);
        slot->setVisible(true);
        if (!icon.empty()) slot->loadTextureNormal(icon, ui::TextureResType::LOCAL);
        return;
    }
    // Every slot holds a skill: this one is lost.
}

void GameScene::skillOut(Ref* sender, ui::Widget::TouchEventType type) {
    if (type != ui::Widget::TouchEventType::ENDED) return;
    auto* slot = dynamic_cast<ui::Widget*>(sender);
    if (!slot || slot->getTag() <= kFreeSlotBelow) return;
    showSkill(slot->getTag());
    slot->setTag(kUsedSlotTag);
    slot->setVisible(false);
}

void GameScene::showSkill(int skillId) { castSkill(player, skillId); }

void GameScene::castSkill(b2Sprite* caster, int skillId) {
    const SkillRow* row = skillById(skillId);
    if (!row || !caster) return;
    if (row->skillId == 212) {
        silentWorld(kSilenceArgument, caster->getType());
        return;
    }
    (caster->*(row->look))();
    if (row->zone) (this->*(row->zone))(caster);
}

// The reach of skill number k: its base plus 10 px per point of gotNum in row k - 1.
static float zoneRadius(const SSkillInfo* table, int number) {
    for (const SkillRow& row : kSkills) {
        if (row.number != number) continue;
        const int bonus = table ? table[number - 1].gotNum : 0;
        return row.baseReach + 10.f * float(bonus);
    }
    return 0.f;
}

// Who a zone operation of `caster` reaches, by strict distance below `reach`: for the player,
// the enemies; for an enemy, the player and the other enemies. `includePlayer` false leaves
// the player out (the operations that treat the player on its own).
static std::vector<Ball*> affectedSet(GameScene* game, b2Sprite* caster, float reach, bool includePlayer) {
    std::vector<Ball*> hit;
    const Vec2 from = caster->getPosition();
    const bool byPlayer = caster->getType() == TypePlayer;
    if (!byPlayer && includePlayer && game->player && game->player->getPosition().distance(from) < reach)
        hit.push_back(game->player);
    for (Ball* enemy : game->enemies) {
        if (enemy == caster) continue;
        if (enemy->getPosition().distance(from) < reach) hit.push_back(enemy);
    }
    return hit;
}

// An enemy's disabling zone reaching the player: the charge ends and a tap overlay comes,
// unless the player is already under this very effect.
static bool enemyZoneReachesPlayer(GameScene* game, b2Sprite* caster, float reach) {
    return caster->getType() == TypeEnemy && game->player &&
           game->player->getPosition().distance(caster->getPosition()) < reach;
}

void GameScene::addMassDownZone(b2Sprite* caster) {
    if (casterMissing(caster)) return;
    for (Ball* insect : affectedSet(this, caster, zoneRadius(skillTable, 1), true)) insect->massLevelDown();
}

void GameScene::addSlimeEffectZone(b2Sprite* caster) {
    runPulses(caster, 2, [this, caster] { checkSlimeEffect(caster); });
}

void GameScene::checkSlimeEffect(b2Sprite* caster) {
    if (casterMissing(caster)) return;
    for (Ball* insect : affectedSet(this, caster, zoneRadius(skillTable, 2), true)) insect->addSlimeOn();
}

void GameScene::addStoneZone(b2Sprite* caster) {
    if (casterMissing(caster)) return;
    const float reach = zoneRadius(skillTable, 4);
    if (enemyZoneReachesPlayer(this, caster, reach)) {
        if (player->getMode() != ModeStoned) disablePlayer();
        player->showStoneZone();
    }
    for (Ball* enemy : affectedSet(this, caster, reach, false)) {
        enemy->showStoneZone();
        enemy->runAction(Sequence::create({DelayTime::create(kEnemyStoneTime), CallFuncN::create([](Node* n) {
                                               auto* stoned = static_cast<Ball*>(n);
                                               if (stoned->getType() >= 0) stoned->hideStoneZone();
                                           })}));
    }
}

void GameScene::addSupersonicEffectZone(b2Sprite* caster) {
    runPulses(caster, 5, [this, caster] { checkSupersonicEffect(caster); });
}

void GameScene::checkSupersonicEffect(b2Sprite* caster) {
    if (casterMissing(caster)) return;
    const float reach = zoneRadius(skillTable, 5);
    if (enemyZoneReachesPlayer(this, caster, reach)) {
        if (player->getMode() != ModeSupersonic) disablePlayer();
        player->superSonicTimer(true);
    }
    for (Ball* enemy : affectedSet(this, caster, reach, false)) enemy->superSonicTimer(true);
}

void GameScene::addReationEffect(b2Sprite* caster) {
    runPulses(caster, 5, [this, caster] { checkReationEffect(caster); });
}

void GameScene::checkReationEffect(b2Sprite* caster) {
    if (casterMissing(caster)) return;
    const Vec2 from = caster->getPosition();
    for (Ball* insect : affectedSet(this, caster, zoneRadius(skillTable, 6), true)) {
        const Vec2 away = insect->getPosition() - from;
        // Farther than 50 px: thrown away, faster the farther; nearer: pulled in.
        const Vec2 velocity = away.normalized() * (kReactionFactor * (away.length() - kReactionRest));
        if (b2Body* body = insect->getBody()) body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
    }
}

void GameScene::addFreezingZone(b2Sprite* caster) {
    if (casterMissing(caster)) return;
    const float reach = zoneRadius(skillTable, 7);
    if (enemyZoneReachesPlayer(this, caster, reach)) {
        if (player->getMode() != ModeFrozen) disablePlayer();
        player->addFreezingEffect();
    }
    for (Ball* enemy : affectedSet(this, caster, reach, false)) enemy->addFreezingEffect();
}

void GameScene::silentWorld(int /*seconds*/, int casterKind) {
    if (casterKind == TypePlayer) {
        for (Ball* enemy : enemies) enemy->setMode(ModeSilenced);
        runAction(Sequence::create({DelayTime::create(kSilenceTime), CallFunc::create([this] { unSilentWorld(); })}));
        return;
    }
    disablePlayer();
}

void GameScene::unSilentWorld() {
    for (Ball* enemy : enemies) enemy->setMode(ModeIdle);
}

void GameScene::disablePlayer() {
    onTouchEnded(nullptr, nullptr);
    if (TapLayer* overlay = TapLayer::create()) addChild(overlay, OverlayZOrder);
}
