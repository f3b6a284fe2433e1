// The battle benchmark's floor: a world copied into it steps exactly as the world itself,
// through the kinds of change a battle makes between steps.

#include <gtest/gtest.h>

#include <vector>

#include "BareWorld.h"

namespace {

constexpr float Step = 1.f / 60.f;

// A box of circles and boxes over a floor, some of them sensors or bullets, overlapping.
void fill(b2World& world) {
    b2BodyDef ground;
    b2PolygonShape floorShape;
    floorShape.SetAsBox(50, 1);
    world.CreateBody(&ground)->CreateFixture(&floorShape, 0);
    for (int i = 0; i < 300; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(float(i % 40) * 1.7f - 34.f, 2.f + float(i / 40) * 1.1f);
        def.linearDamping = 0.5f;
        def.bullet = i % 40 == 5;
        b2Body* body = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 0.5f + float(i % 10) / 20.f;
        b2PolygonShape box;
        box.SetAsBox(0.6f, 0.4f);
        b2FixtureDef fixture;
        fixture.shape = i % 3 == 0 ? static_cast<b2Shape*>(&box) : &circle;
        fixture.density = 1.f;
        fixture.isSensor = i % 50 == 1;
        body->CreateFixture(&fixture);
    }
}

b2Body* nth(b2World& world, int n) {
    b2Body* body = world.GetBodyList();
    for (int i = 0; body && i < n; ++i) body = body->GetNext();
    return body;
}

// What a battle does between steps: pushes, a teleport, new and destroyed bodies, a body
// made static or kinematic.
void meddle(b2World& world, int step) {
    int i = 0;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext(), ++i) {
        if (i % 7 == 0) body->ApplyForceToCenter(b2Vec2(5, 3), false);
        if (step % 50 == 0 && i % 97 == 0) body->SetTransform(body->GetPosition() + b2Vec2(0.3f, 0), body->GetAngle());
    }
    if (step % 30 == 0) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(0, 40);
        b2CircleShape circle;
        circle.m_radius = 0.6f;
        world.CreateBody(&def)->CreateFixture(&circle, 1.f);
    }
    if (step % 45 == 0) world.DestroyBody(world.GetBodyList());
    if (step % 20 == 7) {
        b2Body* body = nth(world, 100 + step % 13);
        body->SetType(body->GetType() == b2_staticBody ? b2_dynamicBody : b2_staticBody);
    }
    if (step % 33 == 3) {
        b2Body* body = nth(world, 150);
        body->SetType(b2_kinematicBody);
        body->SetLinearVelocity(b2Vec2(1, 0));
    }
}

TEST(BareWorldTest, ACopiedWorldStepsExactlyAsTheWorld) {
    b2World game(b2Vec2(0, -10));
    // The game's world has a listener; the floor has none.
    b2ContactListener listener;
    game.SetContactListener(&listener);
    fill(game);
    bench::BareWorld floor;
    for (int step = 0; step < 400; ++step) {
        meddle(game, step);
        floor.copyFrom(game);
        ASSERT_EQ(floor.moveCount(), bench::box2d::moveCount(game)) << "step " << step;
        ASSERT_EQ(floor.contactCount(), game.GetContactCount()) << "step " << step;
        floor.step(Step);
        game.Step(Step, 10, 10);
        game.ClearForces();
        for (b2Body* body = game.GetBodyList(); body; body = body->GetNext()) {
            b2Body* mirror = floor.mirrorOf(body);
            ASSERT_NE(mirror, nullptr);
            ASSERT_EQ(mirror->GetPosition().x, body->GetPosition().x) << "step " << step;
            ASSERT_EQ(mirror->GetPosition().y, body->GetPosition().y) << "step " << step;
            ASSERT_EQ(mirror->GetAngle(), body->GetAngle()) << "step " << step;
            ASSERT_EQ(mirror->GetLinearVelocity().x, body->GetLinearVelocity().x) << "step " << step;
            ASSERT_EQ(mirror->IsAwake(), body->IsAwake()) << "step " << step;
        }
        ASSERT_EQ(floor.contactCount(), game.GetContactCount()) << "step " << step;
    }
}

}  // namespace
