#pragma once
// The floor of a battle frame: a bare Box2D world that is given the game world's exact state
// before each step (untimed), then stepped with the same settings and no listener. What the
// game's frame costs beyond this step is the game's own work.
//
// The state is written into the bodies, proxies and contacts directly: bodies moved through
// SetTransform would queue broad-phase moves the game's world does not have, and the floor's
// step would then search pairs the game's step does not.

#include <box2d/box2d.h>

#include <chrono>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "Box2DAccess.h"

namespace bench {

class BareWorld {
public:
    BareWorld() : m_world(b2Vec2(0.f, -10.f)) {}

    /// Makes this world the game's: bodies (in the game's list order), shapes, masses,
    /// transforms, sweeps, velocities, pending forces, sleep timers and flags; the broad
    /// phase's fat boxes and move buffer; the contacts with their manifolds.
    void copyFrom(b2World& game) {
        copySettings(game);
        mirrorBodies(game);
        for (b2Body* body = game.GetBodyList(); body; body = body->GetNext()) copyMakeup(body, m_mirrors[body]);
        // Destroying a touching contact wakes its bodies: the contacts go before the motion.
        copyContacts(game);
        for (b2Body* body = game.GetBodyList(); body; body = body->GetNext()) copyMotion(body, m_mirrors[body]);
        copyBroadPhase(game);
    }

    /// One step as the battle takes it; returns its time in microseconds.
    double step(float dt) {
        auto begin = std::chrono::steady_clock::now();
        m_world.Step(dt, 10, 10);
        m_world.ClearForces();
        auto end = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::micro>(end - begin).count();
    }

    /// The body of this world that mirrors the game's `body` (after a copy), or nullptr.
    b2Body* mirrorOf(b2Body* body) const {
        auto it = m_mirrors.find(body);
        return it == m_mirrors.end() ? nullptr : it->second;
    }
    int bodyCount() const { return m_world.GetBodyCount(); }
    int contactCount() const { return m_world.GetContactCount(); }
    int moveCount() { return box2d::moveCount(m_world); }

private:
    void copySettings(b2World& game) {
        m_world.SetGravity(game.GetGravity());
        m_world.SetAllowSleeping(game.GetAllowSleeping());
        m_world.SetWarmStarting(game.GetWarmStarting());
        m_world.SetContinuousPhysics(game.GetContinuousPhysics());
        m_world.SetSubStepping(game.GetSubStepping());
        m_world.SetAutoClearForces(game.GetAutoClearForces());
        // The warm start scales last step's impulses by the ratio of the steps.
        box2d::member<box2d::WorldInvDt0>(m_world) = box2d::member<box2d::WorldInvDt0>(game);
    }

    // Keeps one mirror per game body, in the game's list order: where the orders part (a body
    // replaced, or a new one in a freed body's place), every mirror is made again.
    void mirrorBodies(b2World& game) {
        std::vector<b2Body*> bodies;
        for (b2Body* body = game.GetBodyList(); body; body = body->GetNext()) bodies.push_back(body);
        std::unordered_map<b2Body*, b2Body*> kept;
        for (b2Body* body : bodies) {
            auto it = m_mirrors.find(body);
            if (it != m_mirrors.end() && sameShapes(body, it->second)) kept.emplace(body, it->second);
        }
        for (auto& [body, mirror] : m_mirrors)
            if (!kept.count(body)) m_world.DestroyBody(mirror);
        m_mirrors = std::move(kept);
        // New bodies head the game's list: made oldest first, they head this one alike.
        for (auto it = bodies.rbegin(); it != bodies.rend(); ++it)
            if (!m_mirrors.count(*it)) m_mirrors[*it] = create(*it);
        if (!sameOrder(game)) {
            for (auto& entry : m_mirrors) m_world.DestroyBody(entry.second);
            m_mirrors.clear();
            for (auto it = bodies.rbegin(); it != bodies.rend(); ++it) m_mirrors[*it] = create(*it);
        }
        m_fixtures.clear();
        for (b2Body* body : bodies)
            for (b2Fixture *f = body->GetFixtureList(), *g = m_mirrors[body]->GetFixtureList(); f && g;
                 f = f->GetNext(), g = g->GetNext())
                m_fixtures[f] = g;
    }

    bool sameOrder(b2World& game) {
        b2Body* mine = m_world.GetBodyList();
        for (b2Body* body = game.GetBodyList(); body; body = body->GetNext(), mine = mine->GetNext())
            if (!mine || m_mirrors[body] != mine) return false;
        return mine == nullptr;
    }

    static bool sameShapes(b2Body* a, b2Body* b) {
        b2Fixture* f = a->GetFixtureList();
        b2Fixture* g = b->GetFixtureList();
        for (; f && g; f = f->GetNext(), g = g->GetNext())
            if (f->GetType() != g->GetType()) return false;
        return !f && !g;
    }

    // A body with the source's fixtures, made in the source's order.
    b2Body* create(b2Body* source) {
        b2BodyDef def;
        def.type = source->GetType();
        def.position = source->GetPosition();
        def.angle = source->GetAngle();
        def.enabled = source->IsEnabled();
        b2Body* body = m_world.CreateBody(&def);
        std::vector<b2Fixture*> fixtures;
        for (b2Fixture* f = source->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
        for (auto it = fixtures.rbegin(); it != fixtures.rend(); ++it) {
            b2FixtureDef fixture;
            fixture.shape = (*it)->GetShape();
            fixture.density = (*it)->GetDensity();
            fixture.friction = (*it)->GetFriction();
            fixture.restitution = (*it)->GetRestitution();
            fixture.restitutionThreshold = (*it)->GetRestitutionThreshold();
            fixture.isSensor = (*it)->IsSensor();
            fixture.filter = (*it)->GetFilterData();
            body->CreateFixture(&fixture);
        }
        return body;
    }

    static bool sameFilter(const b2Filter& a, const b2Filter& b) {
        return a.categoryBits == b.categoryBits && a.maskBits == b.maskBits && a.groupIndex == b.groupIndex;
    }

    static void copyShape(b2Shape* from, b2Shape* to) {
        if (from->GetType() == b2Shape::e_circle)
            *static_cast<b2CircleShape*>(to) = *static_cast<b2CircleShape*>(from);
        else if (from->GetType() == b2Shape::e_polygon)
            *static_cast<b2PolygonShape*>(to) = *static_cast<b2PolygonShape*>(from);
        else if (from->GetType() == b2Shape::e_edge)
            *static_cast<b2EdgeShape*>(to) = *static_cast<b2EdgeShape*>(from);
    }

    static void copyFixtures(b2Body* from, b2Body* to) {
        for (b2Fixture *f = from->GetFixtureList(), *g = to->GetFixtureList(); f && g; f = f->GetNext(), g = g->GetNext()) {
            g->SetDensity(f->GetDensity());
            g->SetFriction(f->GetFriction());
            g->SetRestitution(f->GetRestitution());
            g->SetRestitutionThreshold(f->GetRestitutionThreshold());
            if (g->IsSensor() != f->IsSensor()) g->SetSensor(f->IsSensor());
            if (!sameFilter(g->GetFilterData(), f->GetFilterData())) g->SetFilterData(f->GetFilterData());
            copyShape(f->GetShape(), g->GetShape());
        }
    }

    // What a body is: type, fixtures, mass, damping.
    static void copyMakeup(b2Body* from, b2Body* to) {
        if (to->GetType() != from->GetType()) to->SetType(from->GetType());
        if (to->IsEnabled() != from->IsEnabled()) to->SetEnabled(from->IsEnabled());
        copyFixtures(from, to);
        b2MassData mass;
        from->GetMassData(&mass);
        b2MassData mine;
        to->GetMassData(&mine);
        if (mine.mass != mass.mass || mine.I != mass.I || mine.center.x != mass.center.x ||
            mine.center.y != mass.center.y)
            to->SetMassData(&mass);
        to->SetLinearDamping(from->GetLinearDamping());
        to->SetAngularDamping(from->GetAngularDamping());
        to->SetGravityScale(from->GetGravityScale());
    }

    // How a body stands and moves, written in place: no proxy moves, no wake-ups.
    static void copyMotion(b2Body* from, b2Body* to) {
        using namespace box2d;
        member<BodyFlags>(*to) = member<BodyFlags>(*from);
        member<BodyTransform>(*to) = member<BodyTransform>(*from);
        member<BodySweep>(*to) = member<BodySweep>(*from);
        member<BodyLinearVelocity>(*to) = member<BodyLinearVelocity>(*from);
        member<BodyAngularVelocity>(*to) = member<BodyAngularVelocity>(*from);
        member<BodyForce>(*to) = member<BodyForce>(*from);
        member<BodyTorque>(*to) = member<BodyTorque>(*from);
        member<BodySleepTime>(*to) = member<BodySleepTime>(*from);
    }

    // The broad phase cloned: the game's tree node for node, each of this world's proxies
    // given the id of the game's proxy it mirrors, and the game's move buffer, so that the
    // pair search finds what the game's finds, in the same order.
    void copyBroadPhase(b2World& game) {
        using namespace box2d;
        b2DynamicTree& theirs = tree(game);
        b2DynamicTree& ours = tree(m_world);
        const int32 capacity = member<TreeNodeCapacity>(theirs);
        if (member<TreeNodeCapacity>(ours) != capacity) {
            b2Free(member<TreeNodes>(ours));
            member<TreeNodes>(ours) = static_cast<b2TreeNode*>(b2Alloc(capacity * int32(sizeof(b2TreeNode))));
            member<TreeNodeCapacity>(ours) = capacity;
        }
        b2TreeNode* nodes = member<TreeNodes>(ours);
        std::memcpy(nodes, member<TreeNodes>(theirs), std::size_t(capacity) * sizeof(b2TreeNode));
        for (int32 i = 0; i < capacity; ++i)
            if (nodes[i].height != 0) nodes[i].userData = nullptr;
        member<TreeRoot>(ours) = member<TreeRoot>(theirs);
        member<TreeNodeCount>(ours) = member<TreeNodeCount>(theirs);
        member<TreeFreeList>(ours) = member<TreeFreeList>(theirs);
        member<TreeInsertionCount>(ours) = member<TreeInsertionCount>(theirs);
        for (auto& [from, to] : m_fixtures) {
            b2FixtureProxy* a = member<FixtureProxies>(*from);
            b2FixtureProxy* b = member<FixtureProxies>(*to);
            for (int32 i = 0; i < member<FixtureProxyCount>(*from) && i < member<FixtureProxyCount>(*to); ++i) {
                b[i].aabb = a[i].aabb;
                b[i].proxyId = a[i].proxyId;
                nodes[a[i].proxyId].userData = &b[i];
            }
        }
        b2BroadPhase& from = broadPhase(game);
        b2BroadPhase& to = broadPhase(m_world);
        member<BroadPhaseProxyCount>(to) = member<BroadPhaseProxyCount>(from);
        member<BroadPhaseMoveCount>(to) = 0;
        const int32* buffer = member<BroadPhaseMoveBuffer>(from);
        for (int32 i = 0; i < member<BroadPhaseMoveCount>(from); ++i) (to.*get(BroadPhaseBufferMove{}))(buffer[i]);
        member<WorldNewContacts>(m_world) = member<WorldNewContacts>(game);
    }

    // The game's contacts made again oldest first, so that the world's list and every body's
    // list of contacts run in the game's order (the islands are built from them), each with
    // its fixtures in the game's order and its manifold, impulses and flags.
    void copyContacts(b2World& game) {
        b2ContactManager& manager = box2d::contacts(m_world);
        while (b2Contact* c = m_world.GetContactList()) manager.Destroy(c);
        std::vector<b2Contact*> theirs;
        for (b2Contact* c = game.GetContactList(); c; c = c->GetNext()) theirs.push_back(c);
        for (auto it = theirs.rbegin(); it != theirs.rend(); ++it) {
            b2Contact* from = *it;
            b2Fixture* a = m_fixtures[from->GetFixtureA()];
            b2Fixture* b = m_fixtures[from->GetFixtureB()];
            manager.AddPair(&box2d::member<box2d::FixtureProxies>(*a)[from->GetChildIndexA()],
                            &box2d::member<box2d::FixtureProxies>(*b)[from->GetChildIndexB()]);
            b2Contact* made = m_world.GetContactList();
            if (made && made->GetFixtureA() == a && made->GetFixtureB() == b &&
                made->GetChildIndexA() == from->GetChildIndexA() && made->GetChildIndexB() == from->GetChildIndexB())
                copyContact(from, made);
        }
    }

    static void copyContact(b2Contact* from, b2Contact* to) {
        using namespace box2d;
        *to->GetManifold() = *from->GetManifold();
        member<ContactFlags>(*to) = member<ContactFlags>(*from);
        member<ContactToiCount>(*to) = member<ContactToiCount>(*from);
        member<ContactToi>(*to) = member<ContactToi>(*from);
        to->SetFriction(from->GetFriction());
        to->SetRestitution(from->GetRestitution());
        to->SetRestitutionThreshold(from->GetRestitutionThreshold());
        to->SetTangentSpeed(from->GetTangentSpeed());
    }

    b2World m_world;
    std::unordered_map<b2Body*, b2Body*> m_mirrors;
    std::unordered_map<b2Fixture*, b2Fixture*> m_fixtures;
};

}  // namespace bench
