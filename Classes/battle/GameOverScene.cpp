/*
 * Puts the failure panel on a layer, wires its three buttons, and in two tutorial modes lays a tip
 * over one of them. GameScene::showGameOver creates it and adds it over the finished battle. The
 * button handlers leave through BattleOverlay::startBattle or ScreenFlow. The tutorial mode kept
 * by SceneManager decides both the tip and whether a restart stores a skill text first.
 */
#include "GameOverScene.h"

#include "BattleOverlay.h"
#include "SceneManager.h"
#include "ScreenFlow.h"
#include "SettingsKeys.h"

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"

using engine::ui::Widget;

// The overlay joins the autorelease pool only after init succeeds; after a failure nothing else
// holds it, so it is deleted here. A missing button does not fail init, since each lookup is
// checked and skipped.
GameOverScene* GameOverScene::create() {
    auto* overlay = new GameOverScene();
    if (overlay->init()) {
        overlay->autorelease();
        return overlay;
    }
    delete overlay;
    return nullptr;
}

engine::Scene* GameOverScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (GameOverScene* overlay = create()) scene->addChild(overlay);
    return scene;
}

GameOverScene::~GameOverScene() = default;

bool GameOverScene::init() {
    if (!engine::Layer::init()) return false;
    engine::log("gameover to winpanel.json");

    Widget* panel = nullptr;
    addChild(BattleOverlay::makePanelLayer("FailedPanel2.json", panel));
    if (Widget* again = BattleOverlay::widget(panel, "againBtn")) {
        again->addTouchEventListener([this](engine::Ref* s, Widget::TouchEventType t) { againGame(s, t); });
    }
    if (Widget* shop = BattleOverlay::widget(panel, "shopBtn")) {
        shop->addTouchEventListener([this](engine::Ref* s, Widget::TouchEventType t) { goToShop(s, t); });
    }
    if (Widget* back = BattleOverlay::widget(panel, "backBtn")) {
        back->addTouchEventListener([this](engine::Ref* s, Widget::TouchEventType t) { backToMain(s, t); });
    }
    int mode = SceneManager::getInstance()->getTeachingMode();
    // Other modes get no tip. The mode is read once here because addCourseTip may change the
    // stored one.
    if (mode == 1 || mode == 2) addCourseTip(panel, mode);
    return true;
}

void GameOverScene::addCourseTip(Widget* panel, int teachingMode) {
    // The mode moves on as soon as the overlay is built, not on a press, so a later overlay that
    // reads 15 shows no tip. The branches below test the argument, which is still 2.
    if (teachingMode == 2) SceneManager::getInstance()->setTeachingMode(15);
    Widget* tip = nullptr;
    engine::Layer* tipLayer = BattleOverlay::makeCourseTipLayer(tip);
    if (teachingMode == 1) {
        // The tip's button gets the same handler as the panel button it covers, so pressing either
        // one restarts the battle.
        BattleOverlay::pointTipAt(tip, BattleOverlay::widget(panel, "againBtn"), -43, "again.png",
                                  [this](engine::Ref* s, Widget::TouchEventType t) { againGame(s, t); });
    } else {
        if (Widget* back0 = BattleOverlay::widget(panel, "backBtn_0")) {
            engine::Sprite* toStore = engine::Sprite::create("toStoreTip.png");
            toStore->setName("toStoreTip");
            // Panel coordinates are used unchanged in the tip, as in pointTipAt. For a button 90
            // px high the picture sits 45 - 31 = 14 px above the button's position.
            toStore->setPosition(back0->getPositionX() + 32,
                                 back0->getPositionY() + back0->getContentSize().height / 2 - 31);
            tip->addChild(toStore);
        }
        if (Widget* again0 = BattleOverlay::widget(panel, "againBtn_0")) {
            engine::Sprite* overTip = engine::Sprite::create("gameoverTip.png");
            overTip->setName("gameoverTip");
            overTip->setPosition(again0->getPositionX() + 32,
                                 again0->getPositionY() + again0->getContentSize().height / 2 - 45);
            tip->addChild(overTip);
        }
        BattleOverlay::pointTipAt(tip, BattleOverlay::widget(panel, "shopBtn"), -43, "store.png",
                                  [this](engine::Ref* s, Widget::TouchEventType t) { goToShop(s, t); });
    }
    addChild(tipLayer);
}

void GameOverScene::againGame(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    if (SceneManager::getInstance()->getTeachingMode() == 1) SettingsKeys::setText(SettingsKeys::SkillTree, "011111111");
    BattleOverlay::startBattle();
}

void GameOverScene::goToShop(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    // Both settings are stored before the push, so they are in place when the shop opens.
    SettingsKeys::setInt(SettingsKeys::ToUIScene, 0);
    SettingsKeys::setInt(SettingsKeys::ShopType, 1);
    ScreenFlow::pushShop();
}

void GameOverScene::backToMain(engine::Ref*, Widget::TouchEventType type) {
    if (type == Widget::TouchEventType::ENDED) ScreenFlow::replaceWithLevelMap();
}

void GameOverScene::menuBackCallback(engine::Ref*) { ScreenFlow::replaceWithLevelMap(); }

void GameOverScene::menuCloseCallback(engine::Ref*) {}

bool GameOverScene::onTouchBegan(engine::Touch*, engine::Event*) { return true; }
void GameOverScene::onTouchMoved(engine::Touch*, engine::Event*) {}
void GameOverScene::onTouchEnded(engine::Touch*, engine::Event*) { SceneManager::getInstance()->showWelcomeScence(); }
void GameOverScene::onTouchCancelled(engine::Touch*, engine::Event*) {}
