#pragma once
// A battle for piece tests: a GameScene whose set-up is only a world and a battle layer, and
// whose frame loop only steps the physics and lets every piece follow its body (no level,
// no AI, no contact rules, no removal), run on the headless engine at 1/60 s per frame.

#include <box2d/box2d.h>

#include <cmath>
#include <string>

#include "EngineTestEnv.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/UserDefault.h"

#include "Ball.h"
#include "GameScene.h"
#include "SQLiteDB.h"
#include "SceneManager.h"
#include "b2Sprite.h"

namespace piecetest {

class TestBattle : public GameScene {
public:
    static TestBattle* make() {
        auto* battle = new TestBattle();
        battle->engine::Layer::init();
        battle->world = new b2World(b2Vec2(0.f, -10.f));
        battle->battleLayer = engine::Layer::create();
        battle->addChild(battle->battleLayer, 1, 1);
        battle->battleState = BattlePlaying;
        battle->levelNumber = 1;
        battle->autorelease();
        battle->scheduleUpdate();
        return battle;
    }

    // The physics step and the pieces' sync of the real frame loop, nothing else.
    void update(float dt) override {
        world->Step(dt, 10, 10);
        world->ClearForces();
        for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
            if (auto* piece = reinterpret_cast<b2Sprite*>(b->GetUserData().pointer)) piece->update(dt);
        }
    }

private:
    TestBattle() = default;
};

class PieceTest : public testenv::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({"height_960"});
        ASSERT_TRUE(SQLiteDB::sharedSQLiteDB()->Open("db.db"));
        battle = TestBattle::make();
        auto* scene = engine::Scene::create();
        scene->addChild(battle);
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->drawScene();
    }

    /// Frames of 1/60 s in `seconds`.
    static int framesIn(double seconds) { return int(std::lround(seconds * 60.0)); }

    template <class Piece>
    Piece* add(Piece* piece) {
        battle->battleLayer->addChild(piece);
        return piece;
    }
    Ball* insect(int type, engine::Vec2 position, int kind = 1, int level = 1) {
        return add(Ball::create(battle, type, position, "BallAll.png", kind, level));
    }
    Ball* player(engine::Vec2 position) {
        Ball* ball = insect(TypePlayer, position);
        battle->player = ball;
        return ball;
    }
    Ball* enemy(engine::Vec2 position) {
        Ball* ball = insect(TypeEnemy, position);
        battle->enemies.pushBack(ball);
        return ball;
    }
    // Keeps a target still and out of every collision so that only a push moves it.
    static void isolate(b2Sprite* piece) {
        piece->body->SetLinearDamping(0.f);
        b2Filter none;
        none.maskBits = 0;
        piece->body->GetFixtureList()->SetFilterData(none);
    }

    static float density(b2Sprite* piece) { return piece->body->GetFixtureList()->GetDensity(); }
    static float shapeRadius(b2Sprite* piece) { return piece->body->GetFixtureList()->GetShape()->m_radius; }
    static engine::Node* overlay(engine::Sprite* container, int tag) { return container->getChildByTag(tag); }

    // True when `sprite` shows the cached frame `name` (same texture and rectangle).
    static bool shows(engine::Sprite* sprite, const std::string& name) {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        if (!frame || sprite->getTexture() != frame->getTexture()) return false;
        return sprite->getTextureRect().equals(frame->getRect());
    }

    static void setTeachingMode(int mode) { SceneManager::getInstance()->setTeachingMode(mode); }

    TestBattle* battle = nullptr;
};

}  // namespace piecetest
