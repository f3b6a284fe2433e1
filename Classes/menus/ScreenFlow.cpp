#include "ScreenFlow.h"

#include "AchievementScence.h"
#include "GameScene.h"
#include "LevelScene.h"
#include "LotteryScene.h"
#include "RoleScene.h"
#include "ScreenIds.h"
#include "SettingLayer.h"
#include "ShopScence.h"
#include "UIScene.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transition.h"

namespace {

engine::Director* director() { return engine::Director::getInstance(); }

// A pop may let go of the scene whose button handler is still running: keep it alive until
// the frame ends.
void keepRunningSceneAlive() {
    if (engine::Scene* running = director()->getRunningScene()) {
        running->retain();
        running->autorelease();
    }
}

// Screens pushed under the running one go; the running one stays until the replace.
void dropScreensBelow() {
    keepRunningSceneAlive();
    while (director()->getSceneStackSize() > 1) director()->popScene();
}

bool isShop(engine::Scene* scene) { return scene && scene->getChildByTag(SceneShop); }

bool replaceFaded(engine::Scene* scene, bool dropBelow) {
    if (!scene) return false;
    if (dropBelow) dropScreensBelow();
    director()->replaceScene(engine::TransitionFade::create(ScreenFlow::FadeSeconds, scene));
    return true;
}

bool pushFaded(engine::Scene* scene) {
    if (!scene) return false;
    director()->pushScene(engine::TransitionFade::create(ScreenFlow::FadeSeconds, scene));
    return true;
}

}  // namespace

namespace ScreenFlow {

engine::Scene* newHomeScene() { return UIScene::createScene(); }

engine::Scene* newLevelMapScene() { return LevelScene::createScene(); }

engine::Scene* newRosterScene() { return RoleScene::createScene(); }

engine::Scene* newShopScene() { return ShopScence::createScene(); }

engine::Scene* newLotteryScene() { return LotteryScene::createScene(); }

engine::Scene* newBattleScene() { return GameScene::createScene(); }

engine::Scene* newAchievementScene() { return AchievementScence::createScene(); }

engine::Node* newAchievementPanel() { return AchievementScence::create(); }

engine::Node* newSettingPanel() { return SettingLayer::create(); }

bool replaceWithHome() { return replaceFaded(newHomeScene(), true); }
bool replaceWithLevelMap() { return replaceFaded(newLevelMapScene(), true); }
bool replaceWithRoster() { return replaceFaded(newRosterScene(), true); }
bool replaceWithShop() { return replaceFaded(newShopScene(), true); }
bool replaceWithBattle() { return replaceFaded(newBattleScene(), true); }
bool replaceTopWithShop() {
    engine::Scene* shop = newShopScene();
    if (!shop) return false;
    // A wheel opened from a shop's top bar hands over to a new shop that takes the old one's
    // place too: shop and wheel never pile up, and the screen below the shop stays next.
    if (isShop(director()->getSceneOnStack(1))) {
        keepRunningSceneAlive();
        director()->popScene();
    }
    return replaceFaded(shop, false);
}

bool pushRoster() { return pushFaded(newRosterScene()); }
bool pushShop() { return pushFaded(newShopScene()); }

bool pushLottery(bool zoomFlip) {
    engine::Scene* lottery = newLotteryScene();
    if (!lottery) return false;
    if (zoomFlip)
        director()->pushScene(engine::TransitionZoomFlipY::create(FadeSeconds, lottery));
    else
        director()->pushScene(lottery);
    return true;
}

void popScreen() {
    engine::Director* d = director();
    if (d->getSceneStackSize() > 1) {
        keepRunningSceneAlive();
        d->popScene();
        return;
    }
    if (!replaceWithLevelMap()) engine::log("popScreen: nothing below and no level map to show");
}

}  // namespace ScreenFlow
