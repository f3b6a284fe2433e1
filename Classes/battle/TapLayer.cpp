/*
 * Counts taps down on a panel and frees the player at the end of the count. init loads the panel,
 * places the animated finger and starts the count through updateNum; an ended touch on the button
 * then goes through againGame back into updateNum. When the count reaches 0, freePlayer finds the
 * battle through the parent node, after which the layer removes itself.
 */
#include "TapLayer.h"

#include <string>

#include "Ball.h"
#include "BattleOverlay.h"
#include "GameScene.h"
#include "ScreenFlow.h"
#include "SettingsKeys.h"
#include "engine/Engine.h"

using namespace engine;

namespace {
constexpr int kStartTaps = 4;
constexpr int kFingerZ = 900;
constexpr float kFingerFrameTime = 0.2f;
}  // namespace

TapLayer* TapLayer::create() {
    auto* layer = new TapLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    // A new object starts with one reference, so this release destroys the layer whose set-up
    // failed.
    layer->release();
    return nullptr;
}

Scene* TapLayer::createScene() {
    Scene* scene = Scene::create();
    if (TapLayer* layer = TapLayer::create()) scene->addChild(layer);
    return scene;
}

TapLayer::~TapLayer() = default;

bool TapLayer::init() {
    if (!Layer::init()) return false;
    log("gameover to winpanel.json");

    ui::Widget* root = nullptr;
    addChild(BattleOverlay::makePanelLayer("TapScene.json", root));

    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("fingerlist.plist");
    Sprite* finger = Sprite::create();
    finger->runAction(RepeatForever::create(
        Animate::create(b2Sprite::animationOf({"finger1.png", "finger0.png"}, kFingerFrameTime))));
    addChild(finger, kFingerZ);
    if (ui::Widget* mark = ui::findWidgetByName(root, "tapPng")) {
        // The finger lives in the overlay, the mark in the panel: carry the mark's place over
        // so the finger points at the button whatever the screen's width.
        Vec2 world = mark->getParent()->convertToWorldSpace(mark->getPosition());
        finger->setPosition(convertToNodeSpace(world));
        mark->setVisible(false);
    }

    if (ui::Widget* press = ui::findWidgetByName(root, "tapPngPress")) {
        press->addTouchEventListener(
            [this](Ref* sender, ui::Widget::TouchEventType type) { againGame(sender, type); });
    }
    // Null when the panel has no such label; the countdown then works without showing a number.
    secondsLabel = dynamic_cast<ui::TextBMFont*>(ui::findWidgetByName(root, "seconds"));
    // Started through updateNum so that the count and the label agree from the beginning.
    updateNum(kStartTaps);
    return true;
}

void TapLayer::menuCloseCallback(Ref* /*sender*/) {}

void TapLayer::menuBackCallback(Ref* /*sender*/) { ScreenFlow::replaceWithLevelMap(); }

void TapLayer::backToMain(Ref* /*sender*/, ui::Widget::TouchEventType type) {
    if (type == ui::Widget::TouchEventType::ENDED) ScreenFlow::replaceWithLevelMap();
}

void TapLayer::goToShop(Ref* /*sender*/, ui::Widget::TouchEventType type) {
    if (type != ui::Widget::TouchEventType::ENDED) return;
    // Both settings are written before the shop replaces the battle.
    SettingsKeys::setInt(SettingsKeys::ToUIScene, 0);
    SettingsKeys::setInt(SettingsKeys::ShopType, 2);
    ScreenFlow::replaceWithShop();
}

void TapLayer::againGame(Ref* /*sender*/, ui::Widget::TouchEventType type) {
    // One press reports several touch events; counting the ended one alone makes it a single tap.
    if (type != ui::Widget::TouchEventType::ENDED) return;
    updateNum(tapsLeft - 1);
}

// From 4, three taps show 3, 2 and 1; the fourth shows 0 and goes on to the release below.
void TapLayer::updateNum(int n) {
    tapsLeft = n;
    if (secondsLabel) secondsLabel->setString(std::to_string(n));
    if (tapsLeft > 0) return;
    // Must precede the removal, since freePlayer reaches the battle through getParent().
    freePlayer();
    // Kept last: removal can drop the final reference to this layer, so no member may be touched
    // afterwards.
    removeFromParent();
}

void TapLayer::freePlayer() {
    // Only the battle scene adds this overlay; anywhere else there is nobody to free.
    auto* game = dynamic_cast<GameScene*>(getParent());
    if (!game || !game->player) return;
    game->player->hideStoneZone();
    game->player->removeAllEffectSprite();
}
