/*
 * Looks up a screen by its tag in the running scene and makes it redraw its counters through the
 * PackageRefresh interface, so no concrete screen class is named here. The pop variants all go
 * through popAndDraw first, because the lookup starts from whichever scene is running at that
 * moment.
 */
#include "ScreenRefresh.h"

#include "PackageRefresh.h"
#include "ScreenFlow.h"
#include "ScreenIds.h"
#include "SettingsKeys.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

bool isMainScreen(int sceneId) { return sceneId == SceneShop || sceneId == SceneRoster || sceneId == SceneLevelMap; }

void popAndDraw() {
    ScreenFlow::popScreen();
    engine::Director::getInstance()->drawScene();
}

}  // namespace

namespace ScreenRefresh {

bool refreshScreen(int sceneId) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // A missing child and a child that does not implement PackageRefresh both end as null, so
    // either case reports false.
    auto* screen = scene ? dynamic_cast<PackageRefresh*>(scene->getChildByTag(sceneId)) : nullptr;
    if (!screen) return false;
    screen->updatePackage();
    return true;
}

void refreshTopScreen() {
    int top = SettingsKeys::getInt(SettingsKeys::TopScene);
    if (isMainScreen(top)) refreshScreen(top);
}

void popAndRefreshTopScreen() {
    popAndDraw();
    refreshTopScreen();
}

void popAndRefreshCurrentScreen() {
    popAndDraw();
    int current = SettingsKeys::getInt(SettingsKeys::CurrentScene);
    if (current == SceneRoster || current == SceneLevelMap)
        refreshScreen(current);
    else
        ScreenFlow::replaceWithLevelMap();
}

void popAndRefreshLevelMap() {
    popAndDraw();
    refreshScreen(SceneLevelMap);
}

}  // namespace ScreenRefresh
