#pragma once
// One match: the battle layer that owns the Box2D world and is its contact listener.
// A new GameScene is built for every battle and fills itself from the chosen level's file.
//
// Pieces (b2Sprite and its subclasses) reach back into it through getWorld(), toStandMode()
// and the plain members battleState, levelNumber, player, enemies and mapObjects. A piece
// asks to be removed by setting its mode to 7; the frame loop destroys its body after the
// physics step, never inside it.
//
// Random draws of a battle all come from the C library's 48-bit generator (lrand48()),
// seeded by the set-up (BattleSeed: the time in seconds, or a fixed seed for a replay).

#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "engine/ui/Widget.h"

namespace engine {
class Animation;
class Event;
class EventListenerTouchOneByOne;
class Node;
class RenderCacheNode;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class Ball;
class b2Sprite;
class SkillNode;
class VRN_Reader;
struct CItemData;
struct SInsectInfo;
struct SSkillInfo;

// The match state (battleState).
enum BattleState {
    BattleReady = 0,    // ready tip and countdown; touches refused, only the physics steps
    BattlePlaying = 1,  // play
    BattleWon = 2,      // last enemy gone, the win overlay comes 5 s later
    BattleOver = 3,     // an overlay is shown; touches and contacts refused
};

// Values that outlive a battle (one copy per process).
// Steps of the 3-2-1 countdown still to show; 3 again at every set-up.
extern int countdown;
// The first push of the process goes along (0.5, 0); never reset.
extern bool firstPushDone;
// The level file's friction kind: insects' linear damping.
extern int current_friction;
// Factor on an insect's acceleration at every push (1.0, never changed).
extern float worldFriction;
// True once a cannon has fired in this battle; false at every set-up.
extern bool bshowMissile;

class GameScene : public engine::Layer, public b2ContactListener {
public:
    // Scene id of the battle: tag and z-order of the layer in its scene.
    static constexpr int SceneTag = 103;
    // Z-orders, tags and action tags on this layer and its pieces.
    static constexpr int OverlayZOrder = 9999;
    static constexpr int ReadyTipTag = 9789;
    static constexpr int CountdownActionTag = 777;
    static constexpr int ChargeActionTag = 777;

    // A new scene holding a new battle layer (z-order and tag 103).
    static engine::Scene* createScene();
    // A new battle layer built from the stored chosen level; null when the layer cannot start.
    static GameScene* create();

    ~GameScene() override;

    // Set-up, run by create(): reads the level, builds the world and the map.
    bool init() override;
    // The frame loop: physics step, piece sync and removal, win test, AI, camera.
    void update(float dt) override;

    // Touch handlers (bound to this layer's one-by-one listener).
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    virtual int getGoldBonus();
    virtual void setGoldBonus(int value);
    virtual int getStoneBonus();
    virtual void setStoneBonus(int value);
    virtual bool getBonusMode();
    virtual void setBonusMode(bool value);

    // Contact rules; they run inside the world's step and only mark pieces (mode 7).
    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void EndContact(b2Contact* contact) override;

    // ---- set-up and level building ----
    void initBox2D();
    // Starts decoding every picture initLevelMap will draw from, several at once.
    void preloadLevelArt(VRN_Reader* reader);
    void initLevelMap(VRN_Reader* reader);
    // Picture file name: kind 1 "%d.png", 2 "a_battleground%d.png", 3 "a_objects%d.png",
    // 4 "a_role/%d.png", other "%d.png"; logged.
    std::string getPath(int kind, int n);
    // The same name, not logged.
    static std::string pictureName(int kind, int n);
    b2World* getWorld();
    // Back to stand mode unless dizzy, frozen, stoned, silenced or supersonic; for the
    // player it also ends the charge.
    void toStandMode(b2Sprite* piece);
    void menuCloseCallback(engine::Ref* sender);

    // ---- frame loop, clock and countdown ----
    void secondUpdate(float dt);
    void runTip();
    void runTipOver();
    void showWelcomeScence();
    void showGameScence();
    // Stops the battle clock and stores its seconds in "Skarnel_UserTime".
    void recordUsedTime();
    void addGhost(const engine::Vec2& position);
    void showAddtionalCoin(const engine::Vec2& position);
    void tanAP1(Ball* insect);
    // Tuning handlers (no panel shows them).
    void velDown(engine::Ref* sender);
    void velUp(engine::Ref* sender);
    void qualityDown(engine::Ref* sender);
    void qualityUp(engine::Ref* sender);
    void frictionDown(engine::Ref* sender);
    void frictionUp(engine::Ref* sender);
    void v0Down(engine::Ref* sender);
    void v0Up(engine::Ref* sender);

    // ---- touch control ----
    // One push of the player's insect while charging.
    void runForce(engine::Node* sender);

    // ---- camera and off-screen markers ----
    void updateView();
    void updateDirection();

    // ---- contacts ----
    void showShotStar(const engine::Vec2& point);

    // ---- enemy AI ----
    void moveToCenter(Ball* insect);
    void attack(Ball* insect, Ball* target, int kind);
    void launchFor(Ball* insect, Ball* target, int kind);

    // ---- battle end ----
    void gameLose();
    void showGameOver();
    void showGameWin();

    // hazards (map objects, cannons, bombs, rivers, fade-out tiles)
    b2Sprite* getB2Object(CItemData* item);
    void topSliderOut(b2Sprite* piece, int direction);
    void topSliderIn(b2Sprite* piece, int direction);
    void moveToLeftAgain(b2Sprite* piece);
    void moveToRightAgain(b2Sprite* piece);
    void moveToTopAgain(b2Sprite* piece);
    void moveToBottomAgain(b2Sprite* piece);
    void startUpCannon();
    void updateCannon();
    void showMissile(engine::Node* cannon, void* data);
    void delteBoomPng(engine::Node* missile, void* data);
    void shutDownCannon();
    void addBomb(engine::Node* dropper, void* data);
    void startFadeOutZone();
    void startFadeOutZone2(engine::Node* tile, void* data);
    void EndFadeOutZone(engine::Node* mask, void* data);
    void updateTrapZone(b2Sprite* piece);
    void stopZoneAction();
    void addCoin(engine::Node* cannon, void* data);
    void delteCoinPng(engine::Node* flyingCoin, void* data);
    // end hazards

    // skills (slot buttons, casts, zone operations)
    bool bOwnSkill(Ball* insect, int number);
    void stroeSkill(int skillId);
    void skillOut(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // The level map in place of the battle, on the ended touch (the way back from a level that
    // cannot be played).
    void backToLevel(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void showSkill(int skillId);
    // Caster c casts skill id s: its look and the zone operation (used for the player by
    // showSkill and for an enemy by the contact rules).
    void castSkill(b2Sprite* caster, int skillId);
    void addMassDownZone(b2Sprite* caster);
    void addSlimeEffectZone(b2Sprite* caster);
    void checkSlimeEffect(b2Sprite* caster);
    void addStoneZone(b2Sprite* caster);
    void addSupersonicEffectZone(b2Sprite* caster);
    void checkSupersonicEffect(b2Sprite* caster);
    void addReationEffect(b2Sprite* caster);
    void checkReationEffect(b2Sprite* caster);
    void addFreezingZone(b2Sprite* caster);
    void silentWorld(int seconds, int casterKind);
    void unSilentWorld();
    // An enemy's skill disables the player: the charge ends and a new tap overlay comes.
    void disablePlayer();
    // end skills

    // pickups (skill pickup spawns)
    void addFloatZone(int n);
    int getNextSkill();
    SkillNode* addSkillNode(int number, int x, int y);
    void fallingCoin();
    // end pickups

    // ---- fields ----
    int usedTime = 0;
    bool timerRunning = false;
    int goldBonus = 0;
    int stoneBonus = 0;
    bool bonusMode = false;
    int levelNumber = 0;
    int battleState = BattleReady;
    // (cos a, sin a) of the player's body angle a when the current charge began.
    b2Vec2 aimDirection{0.f, 0.f};
    float aimAngle = 0.f;
    Ball* player = nullptr;
    engine::RefVector<Ball> enemies;
    // One "star1.png" pointer per enemy, tagged like its enemy; kept after the enemy goes.
    engine::RefVector<engine::Sprite> enemyPointers;
    engine::RefVector<b2Sprite> mapObjects;
    engine::RefVector<b2Sprite> bonusCoins;
    engine::RefVector<engine::Sprite> fadeOutZones;
    engine::RefVector<engine::Sprite> rivers;
    engine::RefVector<b2Sprite> cannons;
    // The bomb droppers, which start dropping with play.
    engine::RefVector<b2Sprite> bombDroppers;
    // Same index as cannons.
    engine::RefVector<engine::Sprite> cannonAimSprites;
    engine::Sprite* countdownPicture = nullptr;
    b2World* world = nullptr;
    engine::Vec2 lastViewPosition;
    // Map, pieces and effects; scrolled by the camera (z-order and tag 1).
    engine::Layer* battleLayer = nullptr;
    // The plain pictures and floor tiles, first in battleLayer: drawn once and reused.
    engine::RenderCacheNode* floorLayer = nullptr;
    // The control panel (z-order and tag 2).
    engine::Layer* hudLayer = nullptr;
    engine::ui::Widget* controlPanel = nullptr;
    SInsectInfo* insectTable = nullptr;
    SSkillInfo* skillTable = nullptr;

    // Empty while the level is playable; otherwise why the battle cannot start (a missing
    // level file, no player line, an insect kind outside 1 to 8).
    std::string levelError;

protected:
    GameScene() = default;

private:
    // Why the level just read cannot be played; empty when it can.
    std::string levelProblem(VRN_Reader* reader) const;
    // Starts decoding everything a battle may show (effects, hazards, overlays and their
    // fonts) in the background, so that nothing is decoded in the middle of play.
    static void preloadBattleArt();
    // Reads the overlays' fonts, once their pages are decoded.
    static void preloadBattleFonts();
    // A level the build cannot use: a message on screen and a way back to the level map.
    void showLevelError();
    void spinByMode(b2Sprite* enemy);
    // The spin an insect free to move keeps in `mode`: slowed by slime, fast when supersonic.
    static float restSpin(int mode);
    // The frames named by `pattern` with first..last from `sheet` (added to the frame cache);
    // frames the cache lacks are left out.
    static engine::Animation* frameAnimation(const char* sheet, const char* pattern, int first, int last, float delay);
    void hidePlayerAtEnd();
    // The fade-out holes and pushing rivers of this frame, measured once for all pieces.
    void collectTrapAreas();
    struct RiverCurrent {
        engine::Rect area;
        float drift = 0.f;
    };
    std::vector<engine::Rect> tileHoles;
    std::vector<RiverCurrent> riverCurrents;
    // Removes a piece whose mode is 7, after the physics step.
    void removeFinishedPiece(b2Sprite* piece);
    // Removes every piece whose mode is 7 (the frame loop behind an overlay).
    void removeFinishedPieces();
    // The battle is over: cannons, bomb droppers, sliders, movers and fade-out tiles stop.
    void stopHazards();
    // Play begins: the cannons and the bomb droppers start, so that nothing they throw lands
    // during the countdown, while the player cannot yet move.
    void startThrowingHazards();
    void startBombDropper(b2Sprite* dropper);
    void applyInsectStats(Ball* insect, int row, int level);
    // The collision category and mask of the body's first fixture (by default it meets everything).
    static void setCollisionFilter(b2Body* body, uint16 category, uint16 mask = 0xFFFF);
    // The boundary rule for one piece of a contact with an arena box; true when the player lost.
    bool knockOutAtBoundary(b2Sprite* piece, const engine::Vec2& point);
    // The first rule of the chain for X's kind, applied to the pair.
    void applyContactRule(b2Sprite* x, b2Sprite* y, const engine::Vec2& point);

    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
};

// skills (free functions)
// Skill id (205 to 212) to skill number (1 to 8); any other id gives 116.
int skillIdToIndex(int skillId);
// Pickup kind (SpriteType) of a skill number; a number outside 1 to 8 gives the reaction pickup.
int pickupKindForSkillNumber(int number);
// end skills (free functions)
