#pragma once
// The floor of a battle frame: a bare Box2D world that is given the game world's exact bodies
// and state before each step (untimed), then stepped with the same settings and no listener.
// What the game's frame costs beyond this step is the game's own work.

#include <box2d/box2d.h>

#include <chrono>
#include <unordered_map>

namespace bench {

class BareWorld {
public:
    BareWorld() : m_world(b2Vec2(0.f, -10.f)) {}

    /// Makes this world's bodies match the game's: same shapes, masses, transforms and motion.
    void copyFrom(b2World& game) {
        ++m_generation;
        for (b2Body* body = game.GetBodyList(); body; body = body->GetNext()) {
            Mirror& mirror = m_mirrors[body];
            if (!mirror.body || mirror.firstFixture != body->GetFixtureList() || !sameShapes(body, mirror.body)) {
                if (mirror.body) m_world.DestroyBody(mirror.body);
                mirror.body = create(body);
                mirror.firstFixture = body->GetFixtureList();
            }
            mirror.generation = m_generation;
            copyState(body, mirror.body);
        }
        for (auto it = m_mirrors.begin(); it != m_mirrors.end();) {
            if (it->second.generation != m_generation) {
                m_world.DestroyBody(it->second.body);
                it = m_mirrors.erase(it);
            } else {
                ++it;
            }
        }
    }

    /// One step as the battle takes it; returns its time in microseconds.
    double step(float dt) {
        auto begin = std::chrono::steady_clock::now();
        m_world.Step(dt, 10, 10);
        m_world.ClearForces();
        auto end = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::micro>(end - begin).count();
    }

    int bodyCount() const { return m_world.GetBodyCount(); }

private:
    struct Mirror {
        b2Body* body = nullptr;
        b2Fixture* firstFixture = nullptr;
        unsigned generation = 0;
    };

    static bool sameShapes(b2Body* a, b2Body* b) {
        b2Fixture* f = a->GetFixtureList();
        b2Fixture* g = b->GetFixtureList();
        for (; f && g; f = f->GetNext(), g = g->GetNext())
            if (f->GetType() != g->GetType()) return false;
        return !f && !g;
    }

    b2Body* create(b2Body* source) {
        b2BodyDef def;
        def.type = source->GetType();
        def.position = source->GetPosition();
        def.angle = source->GetAngle();
        b2Body* body = m_world.CreateBody(&def);
        for (b2Fixture* f = source->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fixture;
            fixture.shape = f->GetShape();
            fixture.density = f->GetDensity();
            fixture.friction = f->GetFriction();
            fixture.restitution = f->GetRestitution();
            fixture.isSensor = f->IsSensor();
            fixture.filter = f->GetFilterData();
            body->CreateFixture(&fixture);
        }
        return body;
    }

    static bool sameFilter(const b2Filter& a, const b2Filter& b) {
        return a.categoryBits == b.categoryBits && a.maskBits == b.maskBits && a.groupIndex == b.groupIndex;
    }

    static void copyState(b2Body* from, b2Body* to) {
        if (to->GetType() != from->GetType()) to->SetType(from->GetType());
        for (b2Fixture *f = from->GetFixtureList(), *g = to->GetFixtureList(); f && g; f = f->GetNext(), g = g->GetNext()) {
            g->SetDensity(f->GetDensity());
            g->SetFriction(f->GetFriction());
            g->SetRestitution(f->GetRestitution());
            if (g->IsSensor() != f->IsSensor()) g->SetSensor(f->IsSensor());
            if (!sameFilter(g->GetFilterData(), f->GetFilterData())) g->SetFilterData(f->GetFilterData());
            g->GetShape()->m_radius = f->GetShape()->m_radius;
        }
        b2MassData mass;
        from->GetMassData(&mass);
        b2MassData mine;
        to->GetMassData(&mine);
        if (mine.mass != mass.mass || mine.I != mass.I) to->SetMassData(&mass);
        const b2Transform& a = from->GetTransform();
        const b2Transform& b = to->GetTransform();
        if (a.p.x != b.p.x || a.p.y != b.p.y || from->GetAngle() != to->GetAngle())
            to->SetTransform(from->GetPosition(), from->GetAngle());
        to->SetLinearVelocity(from->GetLinearVelocity());
        to->SetAngularVelocity(from->GetAngularVelocity());
        to->SetLinearDamping(from->GetLinearDamping());
        to->SetAngularDamping(from->GetAngularDamping());
        to->SetGravityScale(from->GetGravityScale());
        to->SetBullet(from->IsBullet());
        to->SetFixedRotation(from->IsFixedRotation());
        to->SetSleepingAllowed(from->IsSleepingAllowed());
        if (to->IsEnabled() != from->IsEnabled()) to->SetEnabled(from->IsEnabled());
        if (to->IsAwake() != from->IsAwake()) to->SetAwake(from->IsAwake());
    }

    b2World m_world;
    std::unordered_map<b2Body*, Mirror> m_mirrors;
    unsigned m_generation = 0;
};

}  // namespace bench
