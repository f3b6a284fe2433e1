#pragma once
// The game's application object: start-up and the background / foreground handlers.

#include "engine/Application.h"

namespace engine {
class Scene;
}

class AppDelegate : public engine::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The first scene is the home screen unless the host asks for another one (a testing
    // option that starts straight in a battle); the factory runs at the end of the launch.
    using SceneFactory = engine::Scene* (*)();
    void setStartScene(SceneFactory factory) { m_startScene = factory; }

private:
    SceneFactory m_startScene = nullptr;
};
