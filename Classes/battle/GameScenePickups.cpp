// Skill pickups appearing near the middle of the map while a battle is played. A pickup
// always carries a skill that some insect of the battle owns. Draws come from the battle's
// one seeded generator, like every other draw of the battle.

#include <cstdlib>

#include "Ball.h"
#include "Coin.h"
#include "GameScene.h"
#include "MapRect.h"
#include "SkillNode.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kSkillNumbers = 8;
constexpr int kPickupZ = 9998;
constexpr int kCoinZ = 1100;
constexpr int kRainCoins = 30;
constexpr int kPickupTimeOut = 6;
// Pickups touch insects only: the player's insect 0x0008 and the enemies 0x0004.
constexpr uint16 kPickupCategory = 0x0010;
constexpr uint16 kPickupMask = 0x000C;

}  // namespace

// True when the player's insect or any enemy owns skill number k.
static bool somebodyOwns(GameScene* game, int number) {
    if (game->player && game->bOwnSkill(game->player, number)) return true;
    for (Ball* enemy : game->enemies)
        if (game->bOwnSkill(enemy, number)) return true;
    return false;
}

void GameScene::addFloatZone(int n) {
    bool anyOwned = false;
    for (int k = 1; k <= kSkillNumbers && !anyOwned; ++k) anyOwned = somebodyOwns(this, k);
    // Nobody owns a skill: there is no pickup anyone could take, and drawing would never end.
    if (!anyOwned) return;

    const Vec2 corner = MapRect::rightTop();
    for (int i = 0; i < n; ++i) {
        const int x = int(corner.x / 2) + int(lrand48() % 600) - 300;
        const int y = int(corner.y / 2) + int(lrand48() % 400) - 200;
        int number = getNextSkill();
        while (!somebodyOwns(this, number)) number = getNextSkill();

        SkillNode* pickup = addSkillNode(number, x, y);
        b2Body* body = pickup->getBody();
        setCollisionFilter(body, kPickupCategory, kPickupMask);
        body->SetType(b2_dynamicBody);
        body->SetBullet(true);
        pickup->setTimeOut(kPickupTimeOut);
        battleLayer->addChild(pickup, kPickupZ);
    }
}

int GameScene::getNextSkill() { return int(((lrand48() % 100) + (lrand48() % 100)) % kSkillNumbers) + 1; }

SkillNode* GameScene::addSkillNode(int number, int x, int y) {
    return SkillNode::create(this, pickupKindForSkillNumber(number), Vec2(float(x), float(y)));
}

void GameScene::fallingCoin() {
    const Vec2 corner = MapRect::rightTop();
    const int right = int(corner.x);
    const int top = int(corner.y);
    for (int i = 0; i < kRainCoins; ++i) {
        const float x = right > 0 ? float(lrand48() % right) : 0.f;
        const float y = top > 0 ? float(lrand48() % top) : 0.f;
        Coin* coin = Coin::create(this, TypeCoin, Vec2(x, y));
        coin->persistent = true;
        battleLayer->addChild(coin, kCoinZ);
        bonusCoins.pushBack(coin);
    }
}
