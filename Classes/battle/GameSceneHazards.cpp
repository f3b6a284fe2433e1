// The map hazards of a battle: the map-object factory, sliders, movers and sweepers, cannons
// and their missiles, bomb droppers, rivers and the fade-out floor tiles. Every motion is a
// timed action on the hazard's sprite; the piece's body follows its sprite each frame.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Bomb.h"
#include "Coin.h"
#include "GameScene.h"
#include "HardShield.h"
#include "MapRect.h"
#include "shield.h"
#include "VRN_Reader.h"
#include "b2Box.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// Aim sprites and tile masks sit at 0 on the same layer, below the map objects; missiles and bombs
// are drawn above them.
constexpr int kMapObjectZ = 100;
constexpr int kMissileZ = 1098;
// Bombs and coins that land.
constexpr int kBombZ = 1100;
// Minus pi / 180: sprites turn clockwise in degrees and bodies counter-clockwise in radians, so a
// rotation of 90 becomes about -1.5708.
constexpr float kAimToBody = -0.017453292f;

constexpr float kSlideDistance = 1000.f;
constexpr float kSlideTime = 0.5f;
// The slide runs beside this pause, not before it, so a slider rests 4.5 s of every 5. The pause
// must stay longer than kSlideTime, or a slide would start before the last one ended.
constexpr float kSlidePause = 5.f;
constexpr float kMoverTime = 2.f;
constexpr float kSweepTime = 2.f;
constexpr float kAimSwing = 50.f;
constexpr float kAimSwingTime = 3.f;
// Out of 100: draws 0 to 79 hold the shot back once a first missile has flown.
constexpr int kMissileChance = 80;
constexpr float kMissileArcTime = 1.0f;
constexpr float kMissileHopTime = 0.2f;
// Equals the arc time plus the hop time (1.0 + 0.2). Change the three together, or the landing
// comes in mid-flight or after a stop.
constexpr float kMissileLifetime = 1.2f;
constexpr float kDropperBombPower = 1.2f;
constexpr float kDropperBombDensity = 0.02f;
// Metres added per call of updateTrapZone, not per second, so the speed of the current depends on
// the frame rate.
constexpr float kRiverDrift = 0.06f;
// Serves as both the length of a tile's warning and the gap between pairs of tiles, so one pair
// opens as the next begins to blink.
constexpr float kTileWarnTime = 3.f;
constexpr int kTileWarnBlinks = 15;
// A 100 px tile makes a 90 px hole, which leaves 5 px of harmless rim on each side.
constexpr float kTileTrapFactor = 0.9f;

// Collision filter of the bomb droppers: they meet insects and each other only.
constexpr uint16 kDropperCategory = 0x0010;
// Holds the droppers' own bit 0x0010 plus 0x0008 and 0x0004. Box2D lets two fixtures meet only
// when each one's mask admits the other's category, so the other side's mask matters as well.
constexpr uint16 kDropperMask = 0x001C;

// River tags: the side the river pushes to.
constexpr int kRiverPushLeft = 1;
constexpr int kRiverPushRight = 2;

// A random number in [0, n); 0 when the range is empty, so a degenerate map cannot divide by zero.
int randBelow(int n) { return n > 0 ? int(lrand48() % n) : 0; }

float mapRight() { return MapRect::right().x; }
float mapLeft() { return MapRect::left().x; }
float mapTop() { return MapRect::top().y; }
float mapBottom() { return MapRect::bottom().y; }

// The offset of a slide for direction 1 (left), 2 (right), 3 (up), 4 (down).
bool slideOffset(int direction, Vec2& offset) {
    // An unknown direction leaves the offset untouched and returns false, on which the callers
    // start no motion.
    switch (direction) {
        case 1: offset = Vec2(-kSlideDistance, 0); return true;
        case 2: offset = Vec2(kSlideDistance, 0); return true;
        case 3: offset = Vec2(0, kSlideDistance); return true;
        case 4: offset = Vec2(0, -kSlideDistance); return true;
        default: return false;
    }
}

// A rectangle of `size` centred on `centre`.
Rect centredRect(const Vec2& centre, const Size& size) {
    // A size of 40 by 20 centred on (100, 100) gives a rectangle starting at (80, 90).
    return Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
}

// A small number carried as a callback's data pointer.
void* numberData(intptr_t n) { return reinterpret_cast<void*>(n); }

}  // namespace

// Works in three steps: the item's kind picks the class and body, the item's rotation is applied
// to both body and sprite, and then the kind and moveType choose the motion. Sliders and movers
// start moving at once; cannons and bomb droppers are only listed here and wait for
// startThrowingHazards.
b2Sprite* GameScene::getB2Object(CItemData* item) {
    const int kind = item->itemType;
    const std::string file = getPath(3, kind);
    log("getB2Object:%s", file.c_str());
    const Vec2 position(item->x, item->y);
    const float s = item->scale;
    const int m = item->moveType;

    b2Sprite* piece = nullptr;
    switch (kind) {
        case 1:
            piece = Shield::create(this, TypeBreakableWall, position, file);
            piece->setName("shield");
            break;
        case 3:
            piece = HardShield::create(this, TypeHardObstacle, position, file);
            // Being dynamic, this obstacle can be knocked about by others. It starts turning
            // clockwise at 12 radians a second, a little under two turns.
            piece->getBody()->SetType(b2_dynamicBody);
            piece->getBody()->SetAngularVelocity(-12.f);
            piece->setScale(s);
            break;
        case 4:
        case 5:
        case 8:
        case 9:
            piece = b2Box::create(this, TypeHardObstacle, position, file);
            piece->setScale(s);
            break;
        case 10: {
            piece = b2Box::create(this, TypeHardObstacle, position, file, s, s);
            piece->setScale(s);
            setCollisionFilter(piece->getBody(), kDropperCategory, kDropperMask);
            break;
        }
        default:
            // Any kind not listed above becomes a hard obstacle, and none of the motion branches
            // below applies to it.
            piece = HardShield::create(this, TypeHardObstacle, position, file);
            piece->setScale(s);
            break;
    }

    b2Body* body = piece->getBody();
    // The angle must be on the body too, because startUpCannon reads a cannon's starting aim from
    // there.
    body->SetTransform(body->GetPosition(), item->rotation * b2Sprite::RotationToRadians);
    piece->setRotation(item->rotation);
    battleLayer->addChild(piece, kMapObjectZ);

    if (kind == 4) {
        // Starts by leaving: out, wait, back, wait.
        const int d = (m == 3) ? 3 : 4;
        // Each CallFunc only starts a slide and returns, so the cycle is 10 s: out at 0 s, back at
        // 5 s, out again at 10 s. Only moveType 3 goes up; every other value goes down.
        piece->runAction(RepeatForever::create(Sequence::create(
            {CallFunc::create([this, piece, d] { topSliderOut(piece, d); }), DelayTime::create(kSlidePause),
             CallFunc::create([this, piece, d] { topSliderIn(piece, d); }), DelayTime::create(kSlidePause)})));
    } else if (kind == 5) {
        // Starts in place: back (already there), wait, out, wait.
        const int d = (m == 1) ? 1 : 2;
        // The first slide in leads to where the piece already stands, so it stays visible for 5 s
        // before leaving for the first time.
        piece->runAction(RepeatForever::create(Sequence::create(
            {CallFunc::create([this, piece, d] { topSliderIn(piece, d); }), DelayTime::create(kSlidePause),
             CallFunc::create([this, piece, d] { topSliderOut(piece, d); }), DelayTime::create(kSlidePause)})));
    } else if (kind == 8) {
        cannons.pushBack(piece);
        // An invisible twin carries the swinging angle as a timed action, and updateCannon copies
        // that angle to the cannon's body. Both lists are filled together here because the other
        // cannon methods pair them by index.
        Sprite* aim = Sprite::create(file);
        aim->setVisible(false);
        aim->setPosition(position);
        aim->setRotation(item->rotation);
        battleLayer->addChild(aim, 0);
        cannonAimSprites.pushBack(aim);
    } else if (kind == 9) {
        // With the map's right edge at 1500, moveTypes 1 and 2 shuttle 500 px left or right of
        // home. Types 3 and 4 go to the right and bottom edge instead. A round trip takes 4 s.
        const float R = mapRight();
        const Vec2 home = position;
        Vec2 target;
        bool mover = true;
        switch (m) {
            case 1: target = Vec2(home.x - R / 3, home.y); break;
            case 2: target = Vec2(home.x + R / 3, home.y); break;
            case 3: target = Vec2(R, home.y); break;
            case 4: target = Vec2(home.x, mapBottom()); break;
            default: mover = false; break;
        }
        if (mover) {
            piece->runAction(RepeatForever::create(
                Sequence::create({MoveTo::create(kMoverTime, target), MoveTo::create(kMoverTime, home)})));
        } else if (m >= 5 && m <= 8) {
            std::function<void()> again;
            switch (m) {
                case 5: target = Vec2(home.x - R, home.y); again = [this, piece] { moveToLeftAgain(piece); }; break;
                case 6: target = Vec2(home.x + R, home.y); again = [this, piece] { moveToRightAgain(piece); }; break;
                case 7: target = Vec2(home.x, mapTop()); again = [this, piece] { moveToTopAgain(piece); }; break;
                default: target = Vec2(home.x, mapBottom()); again = [this, piece] { moveToBottomAgain(piece); }; break;
            }
            piece->runAction(Sequence::create({MoveTo::create(kSweepTime, target), CallFunc::create(again)}));
        }
    } else if (kind == 10) {
        bombDroppers.pushBack(piece);
    }
    return piece;
}

// Call this once per battle: no earlier action is stopped here, so a second call would double the
// cannons' swing and fire and the droppers' bombs.
void GameScene::startThrowingHazards() {
    startUpCannon();
    for (b2Sprite* dropper : bombDroppers) startBombDropper(dropper);
}

void GameScene::startBombDropper(b2Sprite* dropper) {
    auto drop = [this](Node* from) { addBomb(from, nullptr); };
    // Bombs fall 2, 3 and 6 s after the start, then at 8, 9 and 12 s, and so on in a cycle of 6 s.
    dropper->runAction(RepeatForever::create(Sequence::create(
        {DelayTime::create(2.f), CallFuncN::create(drop), DelayTime::create(1.f), CallFuncN::create(drop),
         DelayTime::create(3.f), CallFuncN::create(drop)})));
}

// Despite the name it slides in any of the four directions. The target is measured from
// homePosition and not from the current place, so repeated slides cannot wander.
void GameScene::topSliderOut(b2Sprite* piece, int direction) {
    Vec2 offset;
    if (!slideOffset(direction, offset)) return;
    piece->runAction(Spawn::create(
        {MoveTo::create(kSlideTime, piece->homePosition + offset), FadeOut::create(kSlideTime)}));
}

void GameScene::topSliderIn(b2Sprite* piece, int direction) {
    Vec2 offset;
    // The direction is only checked for validity here; the way back always ends at homePosition.
    if (!slideOffset(direction, offset)) return;
    piece->runAction(Spawn::create({MoveTo::create(kSlideTime, piece->homePosition), FadeIn::create(kSlideTime)}));
}

// One crossing of a sweeper: jump to one edge at a random place, cross to the other, again.
void GameScene::moveToLeftAgain(b2Sprite* piece) {
    // A new height is drawn for each crossing, from 0 up to but not including the map's top.
    const float y = float(randBelow(int(mapTop())));
    piece->setPosition(mapRight(), y);
    // The chain has no end of its own: each crossing queues the next until stopAllActions is
    // called on the piece. As the next call comes from the finished action, the calls do not nest.
    piece->runAction(Sequence::create(
        {MoveTo::create(kSweepTime, Vec2(0, y)), CallFunc::create([this, piece] { moveToLeftAgain(piece); })}));
}

void GameScene::moveToRightAgain(b2Sprite* piece) {
    const float y = float(randBelow(int(mapTop())));
    piece->setPosition(mapLeft(), y);
    // With the map's left edge at 0 this target is simply the right edge.
    piece->runAction(Sequence::create({MoveTo::create(kSweepTime, Vec2(mapLeft() + mapRight(), y)),
                                       CallFunc::create([this, piece] { moveToRightAgain(piece); })}));
}

void GameScene::moveToTopAgain(b2Sprite* piece) {
    const float x = float(randBelow(int(mapRight())));
    piece->setPosition(x, mapBottom());
    piece->runAction(Sequence::create({MoveTo::create(kSweepTime, Vec2(x, mapBottom() + mapTop())),
                                       CallFunc::create([this, piece] { moveToTopAgain(piece); })}));
}

void GameScene::moveToBottomAgain(b2Sprite* piece) {
    const float x = float(randBelow(int(mapRight())));
    piece->setPosition(x, mapTop());
    piece->runAction(Sequence::create(
        {MoveTo::create(kSweepTime, Vec2(x, 0)), CallFunc::create([this, piece] { moveToBottomAgain(piece); })}));
}

// One number is drawn from the battle's generator even when the level has no cannon, so the draws
// that follow in a fixed-seed replay stay in step.
void GameScene::startUpCannon() {
    const std::size_t count = cannons.size();
    // The shot at once is drawn apart from the battle's own draws; k == count means none.
    long seed = lrand48() % 2147483647L;
    std::minstd_rand generator(static_cast<std::minstd_rand::result_type>(seed == 0 ? 1 : seed));
    // Both ends are included: with three cannons the result is 0 to 3, so each cannon, and no shot
    // at all, has one chance in four.
    const std::size_t firstShot = std::uniform_int_distribution<std::size_t>(0, count)(generator);

    for (std::size_t i = 0; i < count && i < cannonAimSprites.size(); ++i) {
        b2Sprite* cannon = cannons.at(i);
        Sprite* aim = cannonAimSprites.at(i);
        // The aim starts from the body's present angle, so the first updateCannon does not make
        // the cannon jump.
        aim->setRotation(cannon->getBody()->GetAngle() * b2Sprite::RadiansToRotation);
        aim->runAction(RepeatForever::create(Sequence::create(
            {RotateBy::create(kAimSwingTime, kAimSwing), RotateBy::create(kAimSwingTime, -kAimSwing)})));
        if (i == firstShot) showMissile(cannon, numberData(i));
        // Cannon 0 tries every second, cannon 1 every 3 s, cannon 2 every 5 s. Whether a try
        // becomes a missile is decided in showMissile.
        cannon->runAction(RepeatForever::create(
            Sequence::create({DelayTime::create(float(2 * i + 1)),
                              CallFuncND::create([this](Node* n, void* d) { showMissile(n, d); }, numberData(i))})));
    }
}

void GameScene::updateCannon() {
    for (std::size_t i = 0; i < cannons.size() && i < cannonAimSprites.size(); ++i) {
        // Box2D refuses SetTransform while the world is stepping, so the angle is then left for a
        // later frame.
        if (world->IsLocked()) continue;
        b2Body* body = cannons.at(i)->getBody();
        if (!body) continue;
        body->SetTransform(body->GetPosition(), cannonAimSprites.at(i)->getRotation() * kAimToBody);
    }
}

// A picture shot from `cannon` in an arc and a short hop to a random point near the middle of
// the screen; `landed` runs on it 1.2 s after the launch.
static void launchFromCannon(Layer* layer, Node* cannon, const char* picture,
                             const std::function<void(Node*)>& landed) {
    Sprite* flyer = Sprite::create(picture);
    layer->addChild(flyer, kMissileZ);
    flyer->setScale(1.0f);

    // The muzzle lies 23 px from the cannon's centre, 60 degrees clockwise of its rotation. For an
    // unturned cannon at (200, 300) the start is (211, 280), with fractions cut off.
    const float a = (cannon->getRotation() + 60.f) * kAimToBody;
    const Vec2 start(float(int(cannon->getPositionX() + 23.f * std::cos(a))),
                     float(int(cannon->getPositionY() + 23.f * std::sin(a))));
    flyer->setPosition(start);

    const Size visible = Director::getInstance()->getVisibleSize();
    // On a 1280 by 720 screen the landing point lies from 300 to 979 across and from 110 to 609
    // up. A launch takes six draws in all from the battle's generator; changing their number or
    // order shifts everything drawn later in a replay.
    const float ex = float(int(visible.width / 2) + int(lrand48() % 680) - 340);
    const float ey = float(int(visible.height / 2) + int(lrand48() % 500) - 250);
    const Vec2 end(ex, ey);

    BezierConfig arc;
    arc.endPosition = end;
    // The control points lie 151 to 250 px above the start and the end, which bends the flight
    // into a high arc.
    arc.controlPoint1 = Vec2(start.x, start.y + 250.f - float(lrand48() % 100));
    arc.controlPoint2 = Vec2((start.x + end.x) * 0.5f, end.y + 250.f - float(lrand48() % 100));

    // The hop carries on 30 px in the direction of the flight, with a much lower bend.
    const Vec2 along = (end - start).normalized() * 30.f;
    const Vec2 hopEnd(float(int(end.x + along.x)), float(int(end.y + along.y)));
    BezierConfig hop;
    hop.endPosition = hopEnd;
    hop.controlPoint1 = Vec2(end.x, end.y + 25.f - float(lrand48() % 10));
    hop.controlPoint2 = Vec2((end.x + hopEnd.x) * 0.5f, hopEnd.y + 25.f - float(lrand48() % 10));

    flyer->runAction(
        Sequence::create({BezierTo::create(kMissileArcTime, arc), BezierTo::create(kMissileHopTime, hop)}));
    // This timer runs beside the flight. The callback has to remove the picture, as nothing else
    // here does.
    flyer->runAction(Sequence::create({DelayTime::create(kMissileLifetime), CallFuncN::create(landed)}));
}

void GameScene::showMissile(Node* cannon, void* /*data*/) {
    // The number is drawn before the flag is tested, so every try uses one draw whether it fires
    // or not. The first try of a battle always fires; after that about one in five does, which for
    // cannon 0 means a missile every 5 s on average.
    if (lrand48() % 100 < kMissileChance && bshowMissile) return;
    bshowMissile = true;
    launchFromCannon(battleLayer, cannon, "zd.png", [this](Node* n) { delteBoomPng(n, nullptr); });
}

void GameScene::delteBoomPng(Node* missile, void* /*data*/) {
    // The landing place is read before the picture is removed, because the removal may free it.
    Bomb* bomb = Bomb::create(this, TypeBomb, missile->getPosition());
    battleLayer->addChild(bomb, kBombZ);
    missile->stopAllActions();
    missile->removeFromParent();
}

void GameScene::addCoin(Node* cannon, void* /*data*/) {
    launchFromCannon(battleLayer, cannon, "coin1.png", [this](Node* n) { delteCoinPng(n, nullptr); });
}

void GameScene::delteCoinPng(Node* flyingCoin, void* /*data*/) {
    Coin* coin = Coin::create(this, TypeCoin, flyingCoin->getPosition());
    battleLayer->addChild(coin, kBombZ);
    flyingCoin->stopAllActions();
    flyingCoin->removeFromParent();
}

// Missiles already in the air are separate sprites and still land. The cannons stay at their last
// angle, since updateCannon goes on copying an aim that no longer turns.
void GameScene::shutDownCannon() {
    for (std::size_t i = 0; i < cannons.size(); ++i) {
        if (i < cannonAimSprites.size()) cannonAimSprites.at(i)->stopAllActions();
        cannons.at(i)->stopAllActions();
    }
}

void GameScene::stopHazards() {
    shutDownCannon();
    // Sliders, movers and bomb droppers are reached only through mapObjects; a piece missing from
    // that list would keep moving. Each one stops wherever it happens to be.
    for (b2Sprite* piece : mapObjects) piece->stopAllActions();
    stopZoneAction();
}

void GameScene::addBomb(Node* dropper, void* /*data*/) {
    const float x = dropper->getPositionX() - 65.f;
    // Heights are spread evenly around the dropper's own: at y = 300 the range is 520 long and
    // gives 40 to 559. For a dropper at 40 or lower the range is empty and the bomb lands at 40.
    const float y = float(randBelow(2 * int(dropper->getPositionY()) - 80) + 40);
    Bomb* bomb = Bomb::create(this, TypeBomb, Vec2(x, y));
    bomb->setPowerNum(kDropperBombPower);
    // The density changes the feel of a push only; the mass stays as made.
    bomb->getBody()->GetFixtureList()->SetDensity(kDropperBombDensity);
    battleLayer->addChild(bomb, kBombZ);
}

void GameScene::startFadeOutZone() {
    const std::size_t n = fadeOutZones.size();
    if (n == 0) return;
    // Tiles warn two at a time, 3 s apart, in a random order.
    std::vector<int> step(n);
    // Five tiles get steps 0, 0, 1, 1, 2, which become waits of 0, 0, 3, 3 and 6 s once shuffled.
    for (std::size_t i = 0; i < n; ++i) step[i] = int(i / 2);
    for (std::size_t i = n; i-- > 0;) std::swap(step[i], step[std::size_t(lrand48() % long(n))]);
    for (std::size_t i = 0; i < n; ++i) {
        Sprite* tile = fadeOutZones.at(i);
        tile->runAction(Sequence::create(
            {DelayTime::create(kTileWarnTime * float(step[i])),
             CallFuncND::create([this](Node* t, void* d) { startFadeOutZone2(t, d); },
                                numberData(tile->getTag()))}));
    }
}

// Lays a blinking mask of the same size over the tile. The mask takes over the tile's tag, the
// only link by which EndFadeOutZone finds the tile again, so tags must be unique among the tiles.
void GameScene::startFadeOutZone2(Node* tile, void* /*data*/) {
    const Size size = tile->getContentSize();
    Sprite* mask = Sprite::create("maskWrite.png");
    mask->setTextureRect(Rect(0, 0, size.width, size.height));
    battleLayer->addChild(mask, 0);
    mask->setPosition(tile->getPosition());
    mask->setTag(tile->getTag());
    mask->runAction(Blink::create(kTileWarnTime, kTileWarnBlinks));
    // Runs beside the blinking for the same 3 s, so the hole opens just as the last blink ends.
    mask->runAction(Sequence::create(
        {DelayTime::create(kTileWarnTime), CallFuncN::create([this](Node* n) { EndFadeOutZone(n, nullptr); })}));
    log("-----------------------------------------------startFadeOutZone2");
}

void GameScene::EndFadeOutZone(Node* mask, void* /*data*/) {
    // Read before the removal below, which may free the mask.
    const int tag = mask->getTag();
    mask->setVisible(false);
    mask->removeFromParent();
    log("-----------------------------------------------EndFadeOutZone");
    for (Sprite* tile : fadeOutZones) {
        if (tile->getTag() != tag) continue;
        // Being invisible is what makes a tile a hole: collectTrapAreas tests exactly this flag,
        // so hiding a tile for any other reason would make it deadly too.
        tile->setVisible(false);
        tile->stopAllActions();
        break;
    }
}

void GameScene::stopZoneAction() {
    // Cancels warnings that have not begun. A mask already blinking is a sprite of its own, so its
    // tile still opens.
    for (Sprite* tile : fadeOutZones) tile->stopAllActions();
}

// Has to run before updateTrapZone in a frame, which reads only the two lists rebuilt here.
void GameScene::collectTrapAreas() {
    tileHoles.clear();
    for (Sprite* tile : fadeOutZones)
        if (!tile->isVisible())
            tileHoles.push_back(centredRect(tile->getPosition(), tile->getContentSize() * kTileTrapFactor));
    riverCurrents.clear();
    for (Sprite* river : rivers) {
        float drift = 0.f;
        if (river->getTag() == kRiverPushRight) drift = kRiverDrift;
        else if (river->getTag() == kRiverPushLeft) drift = -kRiverDrift;
        // A river with any other tag pushes nowhere and is left out of the list.
        if (drift == 0.f) continue;
        // The content size ignores scaling, so a stretched river needs its scale applied to cover
        // the area seen on screen.
        const Size size(river->getContentSize().width * river->getScaleX(),
                        river->getContentSize().height * river->getScaleY());
        riverCurrents.push_back({centredRect(river->getPosition(), size), drift});
    }
}

// Call this outside the physics step, because it moves bodies with SetTransform. Only the piece's
// centre is tested, so a piece may overhang a hole without falling in.
void GameScene::updateTrapZone(b2Sprite* piece) {
    const Vec2 at = piece->getPosition();
    for (const Rect& hole : tileHoles) {
        if (!hole.containsPoint(at)) continue;
        if (piece->getType() == TypePlayer) {
            gameLose();
        } else {
            log("kill some  insect ");
            // Marked only; the body stays until the frame loop removes the piece, so the river
            // code below can still use it.
            piece->setMode(ModeFinished);
        }
    }

    b2Body* body = piece->getBody();
    if (!body) return;
    // The push shifts the position directly and leaves the velocity alone. Where two rivers
    // overlap, both drifts are added, so opposite ones cancel out.
    for (const RiverCurrent& river : riverCurrents)
        if (river.area.containsPoint(at))
            body->SetTransform(body->GetPosition() + b2Vec2(river.drift, 0.f), body->GetAngle());
}
