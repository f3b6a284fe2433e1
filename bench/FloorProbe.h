#pragma once
// Gives the floor the game world's state at the moment the battle's step takes it: a node
// updated in every frame after the actions (which push insects) and before the battle's own
// update (which steps the world first). There it copies the world into the floor, checks that
// the floor's pair search and contacts start where the game's do, and steps the floor.
// The copy brings the game world into the cache just before the game's step, which would
// flatter that frame: the frames in which the probe works give the floor, the others the
// frame.

#include <chrono>

#include "BareWorld.h"
#include "Box2DAccess.h"
#include "GameScene.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace bench {

class FloorProbe : public engine::Node {
public:
    /// A probe on `game`'s layer, stepping `floor` in every frame from the next one on.
    static FloorProbe* attach(GameScene* game, BareWorld* floor) {
        auto* probe = new FloorProbe(game, floor);
        probe->init();
        probe->autorelease();
        game->addChild(probe);
        engine::Director::getInstance()->getScheduler()->scheduleUpdate(probe, -1, false);
        return probe;
    }

    void update(float dt) override {
        m_ran = true;
        if (!m_stepFloor) return;
        const auto begin = std::chrono::steady_clock::now();
        b2World& world = *m_game->world;
        m_floor->copyFrom(world);
        m_moves = box2d::moveCount(world);
        m_contacts = world.GetContactCount();
        m_matched = m_floor->moveCount() == m_moves && m_floor->contactCount() == m_contacts;
        m_floorMicros = m_floor->step(dt);
        m_probeMicros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    }

    /// Forgets the last frame's readings; call before every frame. `stepFloor`: whether the
    /// probe gives the floor the world and steps it in this frame.
    void expectFrame(bool stepFloor) {
        m_ran = false;
        m_stepFloor = stepFloor;
        m_probeMicros = 0;
    }
    bool ran() const { return m_ran; }
    /// The floor's broad-phase moves and contacts equalled the game world's before the step
    /// (in a frame where the probe stepped the floor).
    bool matched() const { return m_matched; }
    double floorMicros() const { return m_floorMicros; }
    double probeMicros() const { return m_probeMicros; }
    int moves() const { return m_moves; }
    int contacts() const { return m_contacts; }

private:
    FloorProbe(GameScene* game, BareWorld* floor) : m_game(game), m_floor(floor) {}

    GameScene* m_game;
    BareWorld* m_floor;
    bool m_ran = false;
    bool m_stepFloor = false;
    bool m_matched = false;
    double m_floorMicros = 0;
    double m_probeMicros = 0;
    int m_moves = 0;
    int m_contacts = 0;
};

}  // namespace bench
