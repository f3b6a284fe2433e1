#pragma once
// Two-phase creation of a menu screen and the scene that holds it.

#include "engine/Scene.h"

namespace ScreenCreate {

// Runs the set-up of a freshly constructed screen: on failure the screen is destroyed and
// null returned, else it is handed to reference counting (autoreleased).
//     LevelScene* LevelScene::create() { return ScreenCreate::finish(new LevelScene()); }
template <class Screen>
Screen* finish(Screen* screen) {
    if (!screen->init()) {
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// A new scene holding `Screen::create()` at tag and z-order `sceneId`, or untagged when
// `sceneId` is negative. A screen whose set-up fails leaves the scene empty.
template <class Screen>
engine::Scene* scene(int sceneId = -1) {
    engine::Scene* made = engine::Scene::create();
    if (Screen* screen = Screen::create()) {
        if (sceneId < 0)
            made->addChild(screen);
        else
            made->addChild(screen, sceneId, sceneId);
    }
    return made;
}

}  // namespace ScreenCreate
