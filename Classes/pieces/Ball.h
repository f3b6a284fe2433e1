#pragma once
// Ball: an insect in a battle, the player's (type 0) or an enemy (type 1). A dynamic circle
// body under an animated insect picture with blinking eyes, a stone look, a bobbing arrow,
// a shadow and, for the player, a turning marker. The level build sets its collision
// category, damping, density and speeds; the charge and the enemy AI drive the movement
// members of b2Sprite and the AI members below.

#include <string>
#include <vector>

#include "b2Sprite.h"

class Ball : public b2Sprite {
public:
    using ThinkFunction = void (*)(GameScene*, Ball*);

    // The creator the level build uses; `file` is ignored (the picture is always "ballAll.png").
    static Ball* create(GameScene* game, int type, const engine::Vec2& position, const std::string& file,
                        int insectType, int insectLevel);
    // Without kind and level: the first insect kind at level 1.
    static Ball* create(GameScene* game, int type, const engine::Vec2& position);
    static Ball* create(GameScene* game, int type, const engine::Vec2& position, const std::string& file);

    ~Ball() override;
    // The sync of b2Sprite, behind the same ready gate.
    void update(float dt) override;
    void reset() override;

    void initBall();
    // The pictures initBall draws from for an insect of this kind and piece type.
    static std::vector<std::string> pictureFiles(int insectType, int pieceType);
    // Turns the player's marker by 3 degrees; scheduled every 0.05 s.
    void ballScheduleUpdate(float dt);
    // The stone skill's look: mode 12, body and eyes hidden, stone shown.
    void showStoneZone();
    // Back from the stone look: mode 0.
    void hideStoneZone();
    // Mass down: half density and a faded body for 5 s, then the base density again.
    void massLevelDown();
    void hideShadowSprite();

    engine::Sprite* arrowSprite = nullptr;
    engine::Sprite* bodySprite = nullptr;
    engine::Sprite* eyeSprite = nullptr;
    engine::Sprite* stoneSprite = nullptr;
    // Player only.
    engine::Sprite* markerSprite = nullptr;
    engine::Sprite* shadowSprite = nullptr;
    // Enemy only: its off-screen pointer, one of the battle's enemyPointers (which owns it).
    engine::Sprite* pointerSprite = nullptr;
    // Where an enemy is heading (pixels).
    engine::Vec2 targetPoint;
    float targetDistance = 0.f;
    // Called every frame through GameScene::tanAP1; null for the player.
    ThinkFunction thinkFunction = nullptr;
    // Pixels within which an enemy turns on the player.
    float sightRange = 250.f;
    // True while the user holds the screen (player only).
    bool charging = false;
    // Insect kind 1 to 8.
    int insectType = 0;
    // Above 15 selects the second look.
    int insectLevel = 0;

protected:
    Ball(GameScene* game, int type, const engine::Vec2& position, const std::string& file, int insectType,
         int insectLevel);
};
