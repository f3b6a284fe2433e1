#pragma once
// The game launched on the headless (or offscreen) engine as a player starts it: the real
// start-up, the packaged database and art, the home screen as the first scene.

#include <string>

#include <box2d/box2d.h>

#include "AppDelegate.h"
#include "Ball.h"
#include "GameScene.h"
#include "GameWinScene.h"
#include "EngineTestEnv.h"
#include "SceneManager.h"
#include "SettingsKeys.h"
#include "WidgetTap.h"
#include "engine/Director.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace menus {

class MenuTest : public testenv::EngineTest {
protected:
    // Starts the game on a frame of w x h pixels.
    void launch(int width = 960, int height = 640) {
        if (m_launched || width != 960 || height != 640 || backendKind() != engine::BackendKind::Headless) {
            engine::Runtime::shutdown();
            engine::RuntimeOptions options;
            options.backend = backendKind();
            options.width = width;
            options.height = height;
            options.resourceRoot = IA_TEST_RESOURCE_ROOT;
            options.writablePath = m_dataDir;
            ASSERT_TRUE(engine::Runtime::init(options));
        }
        ASSERT_TRUE(m_app.applicationDidFinishLaunching());
        m_launched = true;
        frames(2);
    }
    engine::Scene* scene() const { return engine::Director::getInstance()->getRunningScene(); }
    std::size_t stackDepth() const { return engine::Director::getInstance()->getSceneStackSize(); }
    // The running scene's layer of class T (a direct child), or null.
    template <class T>
    T* screen() const {
        for (engine::Node* child : scene()->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    // Taps and lets a 0.5 s fade (and a little more) run.
    ::testing::AssertionResult tapAndSettle(engine::ui::Widget* widget, const std::string& what = "widget") {
        ::testing::AssertionResult result = testenv::tap(widget, what);
        frames(40);
        return result;
    }
    ::testing::AssertionResult tapAndSettle(const std::string& name) {
        return tapAndSettle(testenv::findInScene(name), "\"" + name + "\"");
    }
    SceneManager* data() const { return SceneManager::getInstance(); }

    // The battle running now, or null.
    GameScene* battle() const { return dynamic_cast<GameScene*>(scene()->getChildByTag(GameScene::SceneTag)); }
    // A scripted player: once the countdown is over, every enemy is thrown against the left
    // boundary; then the 5 s until the win overlay pass. True when the overlay is shown.
    bool winBattleByScript() {
        GameScene* game = battle();
        if (!game) return false;
        for (int i = 0; i < 600 && game->battleState == BattleReady; ++i) frames(1);
        for (int i = 0; i < 1200 && !game->enemies.empty(); ++i) {
            if (i % 20 == 0)
                for (Ball* enemy : game->enemies) throwLeft(enemy);
            frames(1);
        }
        for (int i = 0; i < 600 && !winOverlay(); ++i) frames(1);
        frames(20);
        return winOverlay() != nullptr;
    }
    GameWinScene* winOverlay() const {
        GameScene* game = battle();
        if (!game) return nullptr;
        for (engine::Node* child : game->getChildren())
            if (auto* found = dynamic_cast<GameWinScene*>(child)) return found;
        return nullptr;
    }
    static void throwLeft(Ball* insect) {
        b2Body* body = insect->getBody();
        insect->setPosition(50, insect->getPositionY());
        body->SetTransform(b2Vec2(50 / 32.f, insect->getPositionY() / 32.f), body->GetAngle());
        body->SetLinearVelocity(b2Vec2(-40, 0));
    }

    AppDelegate m_app;
    bool m_launched = false;
};

}  // namespace menus
