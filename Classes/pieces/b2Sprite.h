#pragma once
// b2Sprite: the base of every battle piece, an engine sprite that owns one Box2D body in the
// battle scene's world (the body's user data is the piece). The battle scene calls update()
// every frame so the sprite follows its body; a piece that sets mode 7 is removed by the
// scene's next frame, which destroys the body first. The destructor never touches the body.
//
// Physics units: 32 px per metre; sprite rotation = body angle * -57.29578.
//
// The timed effects on insects live here too: overlays in the two containers `result`
// (below the insect) and `topResult` (above it); each effect's end runs on its overlay, so
// clearing a container cancels the pending ends of everything in it.

#include <box2d/box2d.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "engine/Types.h"

#include "SpriteTypes.h"

namespace engine {
class Animation;
class Node;
}  // namespace engine

class GameScene;

class b2Sprite : public engine::Sprite {
public:
    // The scale between the screen and the Box2D world.
    static constexpr float PixelsPerMetre = 32.f;
    // A sprite turns clockwise in degrees, a body counter-clockwise in radians.
    static constexpr float RadiansToRotation = -57.29578f;
    static constexpr float RotationToRadians = -0.0174533f;
    static constexpr float DegreesToRadians = 0.0174533f;

    ~b2Sprite() override;

    // Scales the first fixture's shape radius by `s` (a circle grows with the picture, a box
    // only changes its skin radius), then the sprite's uniform scale becomes `s`.
    void setScale(float s) override;
    using engine::Sprite::setScale;
    // Per-frame sync: the sprite takes its body's position and angle.
    void update(float dt) override;

    virtual b2Body* getBody();
    virtual void setBody(b2Body* value);
    virtual GameScene* getGame();
    virtual void setGame(GameScene* value);
    virtual int getType();
    virtual void setType(int value);
    virtual int getMode();
    virtual void setMode(int value);
    virtual float getPowerNum();
    virtual void setPowerNum(float value);
    virtual float getXScale();
    virtual void setXScale(float value);
    virtual float getYScale();
    virtual void setYScale(float value);
    virtual std::string getFile();
    virtual void setFile(std::string value);
    virtual bool getBonus();
    virtual void setBonus(bool value);
    virtual bool getPlayerSkill();
    virtual void setPlayerSkill(bool value);
    virtual int getBonusType();
    virtual void setBonusType(int value);
    virtual engine::Sprite* getResult();
    virtual void setResult(engine::Sprite* value);
    virtual engine::Sprite* getTopResult();
    virtual void setTopResult(engine::Sprite* value);
    // Moves the sprite to `p` (pixels) and the body with it, keeping the body's angle.
    virtual void setSpritePosition(const engine::Vec2& p);
    // Stops the body, parks it at (0, 0) and puts it to sleep.
    virtual void hide();
    // Back to the creation point, stopped and visible (each piece class; nothing here).
    virtual void reset();
    virtual void setWH(float w, float h);
    // Squared linear speed of the body; 0 without one.
    virtual float mag();

    // Half the texture width in pixels.
    float radius();
    // Moves the body to `p` (metres), keeping its angle.
    void setTransform(b2Vec2& p);
    // Sets both the base density and the current one; the fixture is left as it is.
    void setM0(float v);
    // A breakable wall's first hit: it becomes a broken wall with the broken picture.
    void updateWall();
    void setAngle(float degrees);

    // ---- timed effects (insects) ----
    void addDizzyEffect();
    void removeDizzyEffect();
    void addFreezingEffect();
    void removeFreezingEffect();
    void addSlimeOn();
    void removeSlimeOn();
    // true: supersonic spin (an enemy's ends after 3 s); false: every action stopped, mode 0.
    void superSonicTimer(bool on);
    void massLevelUp();
    void resetMassLevel();
    void massLevelDown();
    // The power circle while the density is above the base density.
    void updatePower();
    void removePowerCircle();
    void addStormEffect();
    void removeStormEffect();
    // Once-played looks of a skill's caster.
    void addDefyCircle();
    void removeDefyCircle();
    void addSupersonicEffect();
    void removeSupersonicEffect();
    void addSlimeEffect();
    void removeSlimeEffect();
    void showFreezingEffect();
    void removeShowFreezingEffect();
    void addFloatEffect();
    void removeFloatEffect();
    // The bomb skill on its caster: blast look and two pushes 0.2 s apart.
    void bombBoom();
    void updatebombBoom();
    void boomFinish(engine::Node* node, void* data);
    // Tap free: both containers cleared, mode 0, spin 3.0.
    void removeAllEffectSprite();

    // An animation of the cached frames with these names (missing ones are left out).
    static engine::Animation* animationOf(const std::vector<std::string>& frameNames, float delay);
    // A frame or file name from a printf-style pattern.
    static std::string frameName(const char* pattern, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 1, 2)))
#endif
        ;

    // ---- fields ----
    b2Body* body = nullptr;
    GameScene* game = nullptr;
    int type = 0;
    int mode = ModeStand;
    float powerNum = 0.1f;
    float xScale = 0.f;
    float yScale = 0.f;
    std::string file;
    bool bonus = false;
    bool playerSkill = false;
    int bonusType = 0;
    // Kept for tuning only.
    float friction = 0.f;
    float maxSpeed = 0.f;
    float speed = 0.f;
    float startSpeed = 0.f;
    float acceleration = 0.f;
    // Base density that the timed mass effects restore.
    float m0 = 0.f;
    int timeOut = 0;
    engine::Sprite* result = nullptr;
    engine::Sprite* topResult = nullptr;
    engine::Vec2 homePosition;

protected:
    b2Sprite(GameScene* game, int type, const engine::Vec2& position, const std::string& file = std::string());

    // During the ready tip and the countdown only the player's insect follows its body
    // (in the tutorial battle every piece does).
    bool readyGateHolds();
    // What every class's reset() does: stopped, woken, back home and visible.
    void restoreHome();
    // The body of a piece with one circle fixture, user data = this; gravity scale 0, sleep allowed.
    struct CircleBody {
        b2BodyType bodyType = b2_staticBody;
        float radius = 0.f;
        float density = 0.f;
        float friction = 0.2f;
        float restitution = 0.f;
        float linearDamping = 0.f;
        float angularDamping = 0.f;
        // Box2D's default: category 0x0001, mask 0xFFFF, group 0.
        b2Filter filter;
    };
    b2Body* createCircleBody(const CircleBody& spec);
    b2BodyDef bodyDefFor(b2BodyType bodyType);
    // Current density: stores it and applies it to the fixture and the mass.
    void applyPowerNum(float value);
    // A blast on the insects around this piece: inside 150 px away from it, between 150 px
    // and `reach` toward it; each target is made dizzy. This piece itself is skipped.
    void blastPush(float reach);
    // A timed bomb's set-up: picture "zd.png", a dynamic circle, push factor 0.6, then three
    // pulses of the picture (the collision circle keeps its size) and `boom` at 3 s.
    void initTimedBomb(const std::function<void()>& boom);
    // A timed bomb's explosion with the frames "zd%d.png" of `sheet`: static body, blast
    // frames then `finish`, and `push` 0.2 s in.
    void explodeBomb(const std::string& sheet, const std::function<void()>& push, const std::function<void()>& finish);
    // A timed bomb's push: the insects within 150 px and, on level 9, the map objects.
    void timedBombPush();
    // Every action stopped and mode 7.
    void finishNow();


private:
    // Named overlay anchored at its centre, added to `container` at (x, y).
    engine::Sprite* addOverlay(engine::Sprite* container, engine::Sprite* overlay, int z, int tag,
                               const char* name, float x, float y);
    // Plays the frames once in `result` (tag and z `tag`), then `end`.
    engine::Sprite* playOnce(const char* sheet, const std::vector<std::string>& frames, float delay, int tag,
                             const std::function<void()>& end);
    // The overlay with `tag` in `container` stopped, hidden and removed.
    static void dropOverlay(engine::Sprite* container, int tag);
    static void clearContainer(engine::Sprite* container);
    // The overlay with `tag` dropped from `result`, then everything else in it too.
    void dropResultOverlay(int tag);
    void setSpin(float angularVelocity);
};
