/*
 * Runs one battle, from reading the level file to showing the win or lose overlay. init loads and
 * checks the level, builds the Box2D world and fills the map; the ready tip and countdown then
 * move battleState from BattleReady to BattlePlaying. From there update steps the world, lets the
 * pieces act, removes finished ones and watches for the last enemy, while secondUpdate keeps the
 * clock. The battle ends in BattleOver through gameLose or showGameWin, and results reach the
 * overlays through SettingsKeys. The Box2D bodies carry pointers to their pieces, so the two must
 * be taken apart together.
 */
#include "GameScene.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "Ball.h"
#include "BattleOverlay.h"
#include "BattleSeed.h"
#include "ChosenInsect.h"
#include "Coin.h"
#include "GameOverScene.h"
#include "GameWinScene.h"
#include "MapRect.h"
#include "SceneManager.h"
#include "SettingsKeys.h"
#include "SoundControl.h"
#include "ScreenFlow.h"
#include "VRN_Reader.h"
#include "funAI.h"

#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/RenderCacheNode.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Touch.h"
#include "engine/Transition.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextBMFont.h"

// These globals outlive a battle, so init puts countdown, current_friction and bshowMissile back
// to their starting values.
int countdown = 3;
bool firstPushDone = false;
int current_friction = 0;
float worldFriction = 1.0f;
bool bshowMissile = false;

namespace {

// One insect table row per kind.
constexpr int InsectKinds = SceneManager::kInsectInfoCapacity;
constexpr float WinDelaySeconds = 5.f;
constexpr float PreloadDelay = 0.1f;
constexpr float FontPreloadDelay = 1.5f;
constexpr int TimedLevel = 4;
constexpr int TimedLevelSeconds = 30;
constexpr int CoinsPerEnemy = 8;
constexpr int CoinsPerEnemySpecial = 50;
constexpr uint16 PlayerCategory = 0x0008;
constexpr uint16 EnemyCategory = 0x0004;


// Kind 1 slows insects least and kind 3 most; any other value, such as the 0 that init starts
// from, gives 5.
float dampingFor(int frictionKind) {
    if (frictionKind == 1) return 4.0f;
    if (frictionKind == 3) return 6.0f;
    return 5.0f;
}

// The definition leaves the body static and its user data empty, which is how update tells a wall
// from a piece. Box2D copies the shape in CreateFixture, so the local box may go out of scope.
void addBoundaryBox(b2World* world, float x, float y, float halfWidth, float halfHeight) {
    b2BodyDef def;
    def.position.Set(x, y);
    b2Body* body = world->CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(halfWidth, halfHeight);
    b2FixtureDef fixture;
    fixture.shape = &box;
    body->CreateFixture(&fixture);
}

}  // namespace

engine::Scene* GameScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (GameScene* layer = create()) scene->addChild(layer, SceneTag, SceneTag);
    return scene;
}

GameScene* GameScene::create() {
    auto* layer = new GameScene();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// The world goes before the member lists and the base class let go of their pieces, so a piece's
// destructor must not use its body.
GameScene::~GameScene() { delete world; }

bool GameScene::init() {
    if (!engine::Layer::init()) return false;
    current_friction = 0;
    SettingsKeys::setInt(SettingsKeys::CurrentScene, SceneTag);
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();

    // Seeding comes before the map is built, so that a fixed seed also covers draws made during
    // the set-up.
    BattleSeed::seedDraws();
    player = nullptr;
    bshowMissile = false;
    setGoldBonus(0);

    battleLayer = engine::Layer::create();
    addChild(battleLayer, 1, 1);
    hudLayer = engine::Layer::create();
    addChild(hudLayer, 2, 2);
    countdown = 3;

    VRN_Reader* reader = VRN_Reader::shareReader();
    timerRunning = false;
    usedTime = 0;

    if (SettingsKeys::getInt(SettingsKeys::SpecialLevel) == 1) {
        levelNumber = SettingsKeys::getInt(SettingsKeys::SpecialLevelNum) + 100;
        // The number is written back because showAddtionalCoin recognises a special level by a
        // CurrentLevel above 100. SpecialLevelNum 3 becomes 103, which reads "103.txt" and gives
        // 50 coins per enemy instead of 8.
        SettingsKeys::setInt(SettingsKeys::CurrentLevel, levelNumber);
    } else {
        levelNumber = SettingsKeys::getInt(SettingsKeys::CurrentLevel, SettingsKeys::CurrentLevelBattleDefault);
    }

    std::string fileName = std::to_string(levelNumber) + ".txt";
    std::string path = engine::FileUtils::getInstance()->fullPathForFilename(fileName);
    engine::log("path -- :%s", path.c_str());
    if (path.empty()) {
        levelError = "level file " + fileName + " is missing";
    } else {
        reader->readDataWith(path);
        levelError = levelProblem(reader);
    }
    // The level's pictures start decoding before the rest of the set-up, which takes them
    // ready (or decodes itself what no thread has started).
    if (levelError.empty()) preloadLevelArt(reader);

    controlPanel = engine::ui::loadLayout("GameControl.json");
    if (engine::ui::Widget* skills = BattleOverlay::widget(controlPanel, "skills")) {
        for (const char* name : {"skill1", "skill2", "skill3"}) {
            engine::ui::Widget* slot = BattleOverlay::widget(skills, name);
            // A layout without this slot loses one skill button and the battle still starts.
            if (!slot) continue;
            slot->setVisible(false);
            slot->addTouchEventListener(
                [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { skillOut(sender, type); });
        }
        // With a visible width of 1136 and a skill bar 300 px wide, x becomes 823, which leaves a
        // 13 px margin on the right.
        skills->setPositionX(visible.width - skills->getContentSize().width - 13);
    }
    hudLayer->addChild(controlPanel);

    m_touchListener = engine::EventListenerTouchOneByOne::create();
    m_touchListener->setSwallowTouches(true);
    m_touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    m_touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    m_touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    m_touchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener,
                                                                                                  this);

    battleState = BattleReady;
    // A broken level stops here, before a world exists or update is scheduled. The result is still
    // true, because false would make create delete the layer and leave an empty scene without the
    // message and its Back button.
    if (!levelError.empty()) {
        engine::logError("battle cannot start: %s", levelError.c_str());
        showLevelError();
        return true;
    }

    engine::log("w %d  h: %d ", reader->mapWidth, reader->mapHeight);
    // The order matters from here on: initBox2D places the walls from MapRect, and initLevelMap
    // needs the world, the friction kind and both tables.
    MapRect::resize(reader->mapWidth, reader->mapHeight);
    current_friction = reader->frictionKind;
    insectTable = SceneManager::getInstance()->getInsectInfo();
    skillTable = SceneManager::getInstance()->getSkillInfo();
    initBox2D();
    initLevelMap(reader);
    // Once the battle shows, while its ready tip and countdown run (4.2 s before play).
    scheduleOnce([](float) { preloadBattleArt(); }, PreloadDelay, "preloadBattleArt");
    scheduleOnce([](float) { preloadBattleFonts(); }, FontPreloadDelay, "preloadBattleFonts");
    return true;
}

// Returns the first problem found, or an empty text for a playable level. The kind on the player's
// line is not checked, because initLevelMap uses the chosen insect instead.
std::string GameScene::levelProblem(VRN_Reader* reader) const {
    if (reader->mapWidth <= 0 || reader->mapHeight <= 0) return "the map size must be above 0";
    int players = 0;
    for (CItemData* item : reader->insectItems) {
        if (item->isPlayer == 1) {
            // An enemy's kind becomes table row kind - 1 in applyInsectStats, so a kind outside
            // the range would read outside the table.
            ++players;
        } else if (item->itemType < 1 || item->itemType > InsectKinds) {
            return "an enemy names insect kind " + std::to_string(item->itemType) + " (kinds are 1 to 8)";
        }
    }
    if (players == 0) return "the level has no player line";
    // A second player line would overwrite the player pointer and leave the first ball on the map
    // without control.
    if (players > 1) return "the level has more than one player line";
    return std::string();
}

void GameScene::showLevelError() {
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The HUD layer is hidden with everything in it, so the shade, message and button go directly
    // on the scene's layer.
    hudLayer->setVisible(false);
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 200)), OverlayZOrder);
    auto* message = engine::ui::TextBMFont::create("This level cannot be played:\n" + levelError, "fonts/ui32.fnt");
    message->setPosition(visible.width / 2, visible.height / 2 + 60);
    addChild(message, OverlayZOrder);
    auto* back = engine::ui::Button::create("ui/button_blue.png");
    back->setTitleFontFile("fonts/ui32.fnt");
    back->setTitleText("Back");
    back->setName("levelErrorBack");
    back->setPosition(visible.width / 2, visible.height / 2 - 80);
    back->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { backToLevel(sender, type); });
    addChild(back, OverlayZOrder);
}

void GameScene::backToLevel(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::ENDED) ScreenFlow::replaceWithLevelMap();
}

void GameScene::initBox2D() {
    world = new b2World(b2Vec2(0.f, -10.f));
    world->SetContactListener(this);
    float right = MapRect::right().x / b2Sprite::PixelsPerMetre;
    float top = MapRect::top().y / b2Sprite::PixelsPerMetre;
    // The side boxes take their half height from the map width.
    addBoundaryBox(world, 0.f, -2.2f, right, 1.f);
    // The centre lies 2.2 m outside the edge and the box is 1 m thick to either side, so its near
    // face stands 1.2 m beyond the map. A body can pass the edge by that much before it hits the
    // wall.
    addBoundaryBox(world, 0.f, top + 2.2f, right, 1.f);
    addBoundaryBox(world, -2.2f, 0.f, 1.f, right);
    addBoundaryBox(world, right + 2.2f, 0.f, 1.f, right);
}

// Changes the body's first fixture and needs the body to have one. The filter is copied, edited
// and set again, which keeps its group index and makes Box2D reconsider existing contacts.
void GameScene::setCollisionFilter(b2Body* body, uint16 category, uint16 mask) {
    b2Fixture* fixture = body->GetFixtureList();
    b2Filter filter = fixture->GetFilterData();
    filter.categoryBits = category;
    filter.maskBits = mask;
    fixture->SetFilterData(filter);
}

void GameScene::applyInsectStats(Ball* insect, int row, int level) {
    const SInsectInfo& info = insectTable[row];
    // Stats grow by one step for each level above the first, and a level of 0 or less counts as
    // one step. With m = 10 and ma = 2, level 1 gives a density of 10, level 3 gives 14 and level
    // 0 gives 12.
    int k = level > 0 ? level - 1 : 1;
    float density = float(info.m + info.ma * k);
    b2Body* body = insect->getBody();
    body->SetLinearDamping(dampingFor(current_friction));
    body->GetFixtureList()->SetDensity(density);
    insect->setM0(density);
    insect->charging = false;
    // Box2D does not recompute a body's mass when a fixture's density changes; without this call
    // the insect would keep its old mass.
    body->ResetMassData();
    insect->startSpeed = float(info.v0 + info.va * k);
    insect->maxSpeed = float(info.maxV);
}

void GameScene::initLevelMap(VRN_Reader* reader) {
    // The floor lies under everything and rarely changes: drawn once and reused, and opaque,
    // since nothing shows beneath it but the black of an empty frame.
    floorLayer = engine::RenderCacheNode::create();
    floorLayer->setBackdrop(engine::Color4B(0, 0, 0, 255));
    battleLayer->addChild(floorLayer);
    for (CItemData* item : reader->decorItems) {
        engine::Sprite* picture = engine::Sprite::create(getPath(1, item->itemType));
        picture->setPosition(item->x, item->y);
        picture->setScale(item->scale);
        floorLayer->addChild(picture);
    }

    int tileTag = 1;
    for (CItemData* item : reader->groundItems) {
        engine::Sprite* tile = engine::Sprite::create("a_battleground" + std::to_string(item->itemType) + ".png");
        tile->setPosition(item->x, item->y);
        tile->setScale(item->scale);
        floorLayer->addChild(tile);
        // Tiles of type 7 are numbered from 1 and gathered as well as drawn; startFadeOutZone runs
        // after the loop, when the list is complete.
        if (item->itemType == 7) {
            tile->setTag(tileTag++);
            fadeOutZones.pushBack(tile);
        }
    }
    startFadeOutZone();

    for (CItemData* item : reader->objectItems) {
        // Types 6 and 7 become animated pictures without a physics body. Type 7 is turned by 180
        // degrees whatever rotation the level gives, and tag 2 tells it from type 6 with tag 1.
        // The other types go through getB2Object, and a null result is left out.
        if (item->itemType == 6 || item->itemType == 7) {
            engine::Sprite* river = engine::Sprite::create();
            battleLayer->addChild(river);
            river->setPosition(item->x, item->y);
            river->setScale(item->scale);
            river->setRotation(item->itemType == 7 ? 180.f : item->rotation);
            river->runAction(engine::RepeatForever::create(
                engine::Animate::create(frameAnimation("newRiver.plist", "newRiver%d.png", 1, 2, 0.3f))));
            river->setTag(item->itemType == 7 ? 2 : 1);
            rivers.pushBack(river);
        } else if (b2Sprite* piece = getB2Object(item)) {
            mapObjects.pushBack(piece);
        }
    }

    int enemyTag = 1;
    const int chosen = ChosenInsect::row();
    for (CItemData* item : reader->insectItems) {
        engine::Vec2 position(item->x, item->y);
        Ball* insect = nullptr;
        if (item->isPlayer == 1) {
            int level = insectTable[chosen].gotNum;
            // ChosenInsect gives a row counted from 0 while Ball::create takes a kind counted from
            // 1: row 2 is kind 3. The enemy branch converts the other way when it calls
            // applyInsectStats.
            insect = Ball::create(this, TypePlayer, position, "BallAll.png", chosen + 1, level);
            player = insect;
            setCollisionFilter(insect->getBody(), PlayerCategory);
            applyInsectStats(insect, chosen, level);
        } else {
            insect = Ball::create(this, TypeEnemy, position, "BallAll.png", item->itemType, item->level);
            insect->arrowSprite->setVisible(false);
            enemies.pushBack(insect);
            engine::Sprite* pointer = engine::Sprite::create("star1.png");
            pointer->setPosition(-100.f, -100.f);
            battleLayer->addChild(pointer);
            enemyPointers.pushBack(pointer);
            // An enemy and its pointer share one tag, counted from 1 in the order of the level's
            // lines.
            insect->setTag(enemyTag);
            pointer->setTag(enemyTag);
            insect->pointerSprite = pointer;
            ++enemyTag;
            setCollisionFilter(insect->getBody(), EnemyCategory);
            insect->setName("ball1222");
            insect->setMode(ModeStand);
            // Sight grows by 150 for each level: level 1 gives 300 and level 3 gives 600.
            insect->sightRange = float(item->level * 150 + 150);
            insect->thinkFunction = funAI;
            applyInsectStats(insect, item->itemType - 1, item->level);
        }
        b2Body* body = insect->getBody();
        // The level's rotation is turned into 90 minus its value, given to the body in radians and
        // to the sprite in degrees. A rotation of 30 becomes 60 degrees, about 1.05 radians. Both
        // are set, so body and picture start out with the same value.
        body->SetTransform(body->GetPosition(), (90.f - item->rotation) * b2Sprite::DegreesToRadians);
        insect->setRotation(90.f - item->rotation);
        battleLayer->addChild(insect);
    }

    // Updates start after the map is filled, so the first frame already finds the player and the
    // enemies. An empty enemy list would count as a win once play begins.
    scheduleUpdate();
    schedule([this](float dt) { secondUpdate(dt); }, "secondUpdate", 1.0f);
    SettingsKeys::setInt(SettingsKeys::SkillNum, 0);
    SettingsKeys::setText(SettingsKeys::SkillTree, "11111111");
    runTip();
}

// Kind 1, and any kind not listed, uses the plain pattern. For example, kind 3 with n = 12 gives
// "a_objects12.png".
std::string GameScene::pictureName(int kind, int n) {
    const char* pattern = "%d.png";
    if (kind == 2) pattern = "a_battleground%d.png";
    if (kind == 3) pattern = "a_objects%d.png";
    if (kind == 4) pattern = "a_role/%d.png";
    return b2Sprite::frameName(pattern, n);
}

std::string GameScene::getPath(int kind, int n) {
    std::string name = pictureName(kind, n);
    engine::log("iw the  path -------- %s", name.c_str());
    return name;
}

engine::Animation* GameScene::frameAnimation(const char* sheet, const char* pattern, int first, int last,
                                            float delay) {
    // The sheet is loaded before the names are used, so its frames are in the cache. Both ends of
    // the range count: 1 to 4 makes four frames.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) names.push_back(b2Sprite::frameName(pattern, i));
    return b2Sprite::animationOf(names, delay);
}

b2World* GameScene::getWorld() { return world; }

int GameScene::getGoldBonus() { return goldBonus; }
void GameScene::setGoldBonus(int value) { goldBonus = value; }
int GameScene::getStoneBonus() { return stoneBonus; }
void GameScene::setStoneBonus(int value) { stoneBonus = value; }
bool GameScene::getBonusMode() { return bonusMode; }
void GameScene::setBonusMode(bool value) { bonusMode = value; }

void GameScene::menuCloseCallback(engine::Ref*) {
    unscheduleUpdate();
    engine::Director::getInstance()->popScene();
}

// ---- frame loop ----

void GameScene::update(float dt) {
    // The world is stepped in every state, so bodies also move during the countdown and behind an
    // overlay. Box2D locks the world during Step, and contact callbacks must not destroy bodies;
    // pieces are marked ModeFinished instead and removed after the step.
    world->Step(dt, 10, 10);
    world->ClearForces();
    if (battleState == BattleReady) return;
    if (battleState == BattleOver) {
        // Behind the overlay nothing plays on, but what finished still goes, so that bombs
        // and coins left on the map cannot pile up for as long as the overlay stays.
        removeFinishedPieces();
        return;
    }

    // The aim is written again each frame while the player charges, so a turn made by the step
    // does not shift it.
    if (player && player->charging) {
        engine::log("ballAngle %f", double(aimAngle));
        b2Body* body = player->getBody();
        body->SetTransform(body->GetPosition(), aimAngle);
    }

    // Nothing in the loop below shows, hides or moves a tile or a river.
    collectTrapAreas();
    for (b2Body* body = world->GetBodyList(); body;) {
        // The next body is fetched first because removeFinishedPiece destroys the current one. For
        // the same reason, nothing called in this loop may destroy the body that follows.
        b2Body* next = body->GetNext();
        auto* piece = reinterpret_cast<b2Sprite*>(body->GetUserData().pointer);
        body = next;
        // Boundary boxes carry no piece.
        if (!piece) continue;
        updateTrapZone(piece);
        piece->update(dt);
        if (piece->getMode() == ModeFinished) {
            removeFinishedPiece(piece);
        } else if (piece->getType() == TypeEnemy) {
            spinByMode(piece);
        }
    }
    updateCannon();
    // The state is tested again because gameLose may have been reached while the pieces and the
    // cannon were updated; a battle already over must not be turned into a win.
    if (battleState == BattleReady || battleState == BattleOver) return;

    if (enemies.empty() && battleState != BattleWon) {
        // The new state is set before the delay starts, so later frames with an empty list do not
        // queue a second win. It also makes gameLose return at once during the 5 s wait, while the
        // pieces left on the map go on moving.
        battleState = BattleWon;
        recordUsedTime();
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(WinDelaySeconds), engine::CallFunc::create([this] { showGameWin(); })}));
        return;
    }
    // The size is read again on each pass because a think function receives the scene and could
    // change the list.
    for (std::size_t i = 0; i < enemies.size(); ++i) tanAP1(enemies.at(i));
    updateView();
    updateDirection();
}

void GameScene::removeFinishedPieces() {
    for (b2Body* body = world->GetBodyList(); body;) {
        b2Body* next = body->GetNext();
        auto* piece = reinterpret_cast<b2Sprite*>(body->GetUserData().pointer);
        body = next;
        if (piece && piece->getMode() == ModeFinished) removeFinishedPiece(piece);
    }
}

// Resting modes get a steady spin, and stunned modes are held at zero against pushes from
// collisions. In the remaining modes the spin is left to the physics.
void GameScene::spinByMode(b2Sprite* enemy) {
    b2Body* body = enemy->getBody();
    const int mode = enemy->getMode();
    switch (mode) {
        case ModeStand:
        case ModeIdle:
        case ModeSupersonic:
        case ModeSlimed:
            body->SetAngularVelocity(restSpin(mode));
            break;
        case ModeDizzy:
        case ModeFrozen:
        case ModeSilenced:
        case ModeStoned:
            body->SetAngularVelocity(0.f);
            break;
        default:
            break;
    }
}

float GameScene::restSpin(int mode) {
    if (mode == ModeSlimed) return 1.5f;
    if (mode == ModeSupersonic) return 8.0f;
    return 3.0f;
}

// Takes a piece out of the lists, the physics world and the layer, in that order. It must run
// outside the world's Step, since it destroys a body. Ghost and coins come first, while the piece
// still has its position.
void GameScene::removeFinishedPiece(b2Sprite* piece) {
    // The lists and the layer may hold the last references.
    engine::RefPtr<b2Sprite> keep(piece);
    bool isEnemy = piece->getType() == TypeEnemy;
    // Once an overlay shows, a knock-out adds nothing to the map.
    if (isEnemy && battleState != BattleOver) {
        addGhost(piece->getPosition());
        showAddtionalCoin(piece->getPosition());
    }
    updateDirection();
    piece->stopAllActions();
    // The mode leaves ModeFinished, so the piece cannot be picked for removal a second time.
    piece->setMode(ModeRemoved);

    int enemyIndex = -1;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        if (enemies.at(i) == piece) enemyIndex = int(i);
    }
    engine::log("delete %d ", enemyIndex);
    if (isEnemy) enemies.eraseObject(static_cast<Ball*>(piece));
    mapObjects.eraseObject(piece);
    bombDroppers.eraseObject(piece);
    bonusCoins.eraseObject(piece);
    for (std::size_t i = 0; i < cannons.size(); ++i) {
        if (cannons.at(i) != piece) continue;
        cannons.erase(i);
        // A cannon and its aim picture share an index, so both entries go together; otherwise the
        // later cannons would be paired with the wrong pictures. The loop ends here because
        // erasing has shifted the indices.
        if (i < cannonAimSprites.size()) cannonAimSprites.erase(i);
        break;
    }
    // The rest of the scene tests player for null, so it must be cleared when its ball goes.
    if (piece == player) player = nullptr;

    if (b2Body* body = piece->getBody()) {
        // Both links are cut before the body is destroyed. DestroyBody ends the body's contacts
        // and can call the contact listener, which then finds no piece instead of one being taken
        // apart.
        body->GetUserData().pointer = 0;
        piece->setBody(nullptr);
        world->DestroyBody(body);
    }
    piece->removeFromParent();
}

void GameScene::showAddtionalCoin(const engine::Vec2& position) {
    int right = int(MapRect::right().x);
    int top = int(MapRect::top().y);
    // Both sizes are divisors in the draws below, and a remainder by zero is undefined.
    if (right <= 0 || top <= 0) return;
    int count = SettingsKeys::getInt(SettingsKeys::CurrentLevel) > 100 ? CoinsPerEnemySpecial : CoinsPerEnemy;
    for (int i = 0; i < count; ++i) {
        engine::Sprite* flying = engine::Sprite::create("coin1.png");
        flying->setPosition(position);
        battleLayer->addChild(flying, 1098);
        // x is drawn first: the two draws must not sit in one argument list.
        float targetX = float(lrand48() % right);
        float targetY = float(lrand48() % top);
        engine::Vec2 target(targetX, targetY);
        float length = position.distance(target);
        engine::log(" length between A  and B :%f", double(length));
        // The collectable Coin is made where the picture lands, so nothing can be picked up in
        // flight. The picture is removed only after this step has read its position.
        auto land = engine::CallFuncN::create([this](engine::Node* node) {
            Coin* coin = Coin::create(this, TypeCoin, node->getPosition());
            battleLayer->addChild(coin, 1100);
        });
        flying->runAction(engine::Sequence::create(
            {engine::MoveTo::create(length / float(right), target), land, engine::RemoveSelf::create()}));
    }
}

void GameScene::addGhost(const engine::Vec2& position) {
    engine::Sprite* ghost = engine::Sprite::create();
    ghost->setPosition(position);
    battleLayer->addChild(ghost, 100089);
    ghost->runAction(engine::RepeatForever::create(
        engine::Animate::create(frameAnimation("ghostP.plist", "ghost%d.png", 1, 4, 0.2f))));
    // The ghost lives for 0.8 s, exactly one pass of its four frames at 0.2 s. Removing the sprite
    // also ends the endless animation.
    ghost->runAction(engine::Sequence::create({engine::DelayTime::create(0.8f), engine::RemoveSelf::create()}));
}

void GameScene::tanAP1(Ball* insect) {
    if (insect->thinkFunction) insect->thinkFunction(this, insect);
}

void GameScene::secondUpdate(float) {
    // The clock starts when the countdown ends and stops in recordUsedTime, so waiting time is not
    // counted.
    if (!timerRunning) return;
    ++usedTime;
    engine::log("used  time :%d ", usedTime);
    // On level 4, lasting 30 s is a win even with enemies left. If the last enemy falls at 28 s,
    // recordUsedTime stops the clock and this test is never reached; the delayed win from update
    // follows instead.
    if (levelNumber == TimedLevel && usedTime == TimedLevelSeconds) {
        shutDownCannon();
        showGameWin();
    }
    // Other levels get a float zone at 2 s, 4 s, 6 s and so on.
    if (usedTime % 2 == 0 && levelNumber != TimedLevel) addFloatZone(1);
}

void GameScene::recordUsedTime() {
    timerRunning = false;
    SettingsKeys::setInt(SettingsKeys::UserTime, usedTime);
}

// ---- ready tip and countdown ----

void GameScene::runTip() {
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* tip = engine::Sprite::create("Ready.png");
    tip->setName("tip9789");
    tip->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    tip->setPosition(visible.width / 2, visible.height * 2);
    addChild(tip, ReadyTipTag, ReadyTipTag);
    float x = tip->getPositionX();
    // The tip takes 0.5 s to come in, 1.0 s at the centre and 0.3 s to leave, 1.8 s in all. Three
    // countdown pictures of 0.8 s follow, so play begins after 4.2 s.
    tip->runAction(engine::Sequence::create({engine::MoveTo::create(0.5f, engine::Vec2(x, visible.height / 2)),
                                             engine::DelayTime::create(1.0f),
                                             engine::MoveTo::create(0.3f, engine::Vec2(x, visible.height * 2)),
                                             engine::CallFunc::create([this] { runTipOver(); })}));
}

void GameScene::runTipOver() {
    removeChildByName("tip9789");
    showWelcomeScence();
}

// Shows one countdown picture, or starts play when the count has reached 0. It takes turns with
// showGameScence, which lowers the count and calls back here: pictures 3, 2 and 1, then play.
void GameScene::showWelcomeScence() {
    if (countdownPicture) {
        countdownPicture->removeFromParent();
        countdownPicture = nullptr;
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ReadRound.plist");
    if (countdown <= 0) {
        timerRunning = true;
        battleState = BattlePlaying;
        if (player) toStandMode(player);
        startThrowingHazards();
        return;
    }
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    countdownPicture = engine::Sprite::createWithSpriteFrameName("second" + std::to_string(countdown) + ".png");
    // An empty sprite stands in for a missing picture, so the countdown still runs to its end.
    if (!countdownPicture) countdownPicture = engine::Sprite::create();
    countdownPicture->setPosition(visible.width / 2, visible.height / 2);
    addChild(countdownPicture, OverlayZOrder);
    countdownPicture->runAction(engine::FadeOut::create(0.8f));
    engine::Action* step = engine::Sequence::create(
        {engine::DelayTime::create(0.8f), engine::CallFunc::create([this] { showGameScence(); })});
    step->setTag(CountdownActionTag);
    // The step runs on the scene and not on the picture, so removing the picture does not cancel
    // it. The tag lets it be found while it is pending.
    runAction(step);
}

void GameScene::showGameScence() {
    if (countdown > 0) {
        if (countdown == 1) battleState = BattlePlaying;
        --countdown;
        showWelcomeScence();
    } else if (countdownPicture) {
        countdownPicture->removeFromParent();
        countdownPicture = nullptr;
    }
}

// ---- battle end ----

void GameScene::hidePlayerAtEnd() {
    // The player is null once removeFinishedPiece has taken its ball off the map.
    if (!player) return;
    player->removePowerCircle();
    player->arrowSprite->setVisible(false);
    player->setVisible(false);
}

// The first end of the battle counts: a repeated loss is ignored, and so is one that comes after
// the last enemy has fallen. The state changes before anything else, so nested calls return at
// once.
void GameScene::gameLose() {
    if (battleState == BattleOver || battleState == BattleWon) return;
    battleState = BattleOver;
    stopHazards();
    if (player) addGhost(player->getPosition());
    // Gold and time are stored before the overlay is created, so they are current when it is
    // built.
    SettingsKeys::setInt(SettingsKeys::CurrentGold, getGoldBonus());
    hidePlayerAtEnd();
    engine::log("lose ------------------------------and over");
    recordUsedTime();
    showGameOver();
}

void GameScene::showGameOver() {
    SoundControl::getInstance()->playFailSound();
    if (GameOverScene* overlay = GameOverScene::create()) {
        BattleOverlay::growIn(overlay);
        addChild(overlay, OverlayZOrder);
    }
}

void GameScene::showGameWin() {
    // BattleWon is let through on purpose, since it is the state in which the delayed win arrives.
    // On the timed level the call comes straight from BattlePlaying.
    if (battleState == BattleOver) return;
    battleState = BattleOver;
    stopHazards();
    hidePlayerAtEnd();
    SoundControl::getInstance()->playWinSound();
    SettingsKeys::setInt(SettingsKeys::CurrentGold, getGoldBonus());
    if (GameWinScene* overlay = GameWinScene::create()) {
        BattleOverlay::growIn(overlay);
        addChild(overlay, OverlayZOrder);
    }
}

// ---- tuning handlers ----

void GameScene::velDown(engine::Ref*) {
    // Tuning changes the current ball alone; the next battle creates a new one, and
    // applyInsectStats fills its speeds and density from the table again.
    if (player) player->maxSpeed -= 0.1f;
}
void GameScene::velUp(engine::Ref*) {
    if (player) player->maxSpeed += 0.1f;
}
void GameScene::qualityDown(engine::Ref*) {
    // The mass value goes through setM0, as in applyInsectStats, while the other handlers write
    // their fields directly.
    if (player) player->setM0(player->m0 - 0.1f);
}
void GameScene::qualityUp(engine::Ref*) {
    if (player) player->setM0(player->m0 + 0.1f);
}
void GameScene::frictionDown(engine::Ref*) {
    if (player) player->friction -= 0.1f;
}
void GameScene::frictionUp(engine::Ref*) {
    if (player) player->friction += 0.1f;
}
void GameScene::v0Down(engine::Ref*) {
    // Start speed moves in steps of 1, ten times the step of the other values.
    if (player) player->startSpeed -= 1.f;
}
void GameScene::v0Up(engine::Ref*) {
    if (player) player->startSpeed += 1.f;
}
