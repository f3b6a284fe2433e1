#include "UIScene.h"

#include <string>
#include <vector>

#include "ProgressNotice.h"
#include "SQLiteDB.h"
#include "SettingsKeys.h"
#include "SoundControl.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kBottomBarTag = 2;
constexpr int kLeftCornerTag = 3;
constexpr int kRightCornerTag = 4;
constexpr int kFlyTag = 98;

void moveBy(engine::Node* node, float dx, float dy) {
    if (node) node->setPosition(node->getPositionX() + dx, node->getPositionY() + dy);
}

// The screens these buttons open are not part of the game yet.
void screenMissing(const char* screen) {
    engine::log("%s screen not available: staying on the home screen", screen);
}

}  // namespace

engine::Scene* UIScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (UIScene* layer = UIScene::create()) scene->addChild(layer);
    return scene;
}

UIScene* UIScene::create() {
    auto* layer = new UIScene();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

UIScene::~UIScene() = default;

bool UIScene::init() {
    if (!engine::Layer::init()) return false;
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    float offX = (visible.width - 960.f) / 2.f;
    float offY = (visible.height - 640.f) / 2.f;

    engine::ui::Widget* home = engine::ui::loadLayout("IndexB.json");
    engine::Layer* content = engine::Layer::create();
    content->addChild(home);
    home->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    home->setPosition(visible.width / 2.f, visible.height / 2.f);
    addChild(content);

    moveBy(home->getChildByTag(kLeftCornerTag), -offX, -offY);
    moveBy(home->getChildByTag(kRightCornerTag), offX, -offY);
    lotteryBtn = dynamic_cast<engine::ui::Button*>(engine::ui::findWidgetByName(home, "lotteryBtn"));
    achieveBtn = dynamic_cast<engine::ui::Button*>(engine::ui::findWidgetByName(home, "achieveBtn"));
    for (engine::ui::Button* button : {lotteryBtn, achieveBtn}) {
        if (!button) continue;
        moveBy(button, offX, -offY);
        button->setVisible(false);
    }

    engine::ui::Widget* bottomBar = engine::ui::loadLayout("BottomBar.json");
    content->addChild(bottomBar, kBottomBarTag, kBottomBarTag);
    bottomBar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    bottomBar->setPosition(visible.width / 2.f, visible.height / 2.f - offY);
    auto bind = [this, bottomBar](const char* name, void (UIScene::*handler)(engine::Ref*, TouchType)) {
        if (engine::ui::Widget* button = engine::ui::findWidgetByName(bottomBar, name))
            button->addTouchEventListener([this, handler](engine::Ref* sender, TouchType type) { (this->*handler)(sender, type); });
    };
    bind("roleBtn", &UIScene::menuRoles);
    bind("shopBtn", &UIScene::menuShop);
    bind("copyBtn", &UIScene::menuLevel);

    startFlyAnimation(home);
    // Damaged or read-only saved data is told once, on the first home screen.
    std::string notice = SQLiteDB::sharedSQLiteDB()->takeStartupNotice();
    if (!notice.empty()) ProgressNotice::show(this, notice, 8.f);
    return true;
}

void UIScene::startFlyAnimation(engine::ui::Widget* home) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("IndexFly.plist");
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 1; i <= 4; ++i) {
        if (engine::SpriteFrame* frame = cache->getSpriteFrameByName("indexFly" + std::to_string(i) + ".png"))
            frames.push_back(frame);
    }
    engine::Animation* animation = engine::Animation::create(frames, 0.2f, 1);
    engine::Sprite* fly = engine::Sprite::create();
    home->addChild(fly, kFlyTag, kFlyTag);
    if (engine::ui::Widget* marker = engine::ui::findWidgetByName(home, "cz")) {
        fly->setPosition(marker->getPosition());
        marker->setVisible(false);
    }
    fly->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (!frames.empty()) fly->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

void UIScene::menuRoles(engine::Ref*, TouchType type) {
    if (type != TouchType::ENDED) return;
    SoundControl::getInstance()->playButtonClick();
    SettingsKeys::setInt(SettingsKeys::ShowRole, 0);
    screenMissing("roster");
}

void UIScene::menuShop(engine::Ref*, TouchType type) {
    if (type != TouchType::ENDED) return;
    SoundControl::getInstance()->playButtonClick();
    SettingsKeys::setInt(SettingsKeys::ToShop, 1);
    screenMissing("shop");
}

void UIScene::menuLevel(engine::Ref*, TouchType type) {
    if (type != TouchType::ENDED) return;
    SoundControl::getInstance()->playButtonClick();
    screenMissing("level map");
}

engine::Action* UIScene::MyPathFun(float a, float b, float c) {
    engine::BezierConfig up{engine::Vec2(0.f, b), engine::Vec2(-a, 0.f), engine::Vec2(-a, b)};
    engine::BezierConfig down{engine::Vec2(0.f, -b), engine::Vec2(a, 0.f), engine::Vec2(a, -b)};
    return engine::RepeatForever::create(engine::Sequence::create({
        engine::BezierBy::create(0.6f, up),
        engine::MoveBy::create(0.7f, engine::Vec2(c, 0.f)),
        engine::BezierBy::create(0.6f, down),
        engine::MoveBy::create(0.7f, engine::Vec2(-c, 0.f)),
    }));
}

void UIScene::menuShowLevels(engine::Ref*, TouchType type) {
    if (type == TouchType::ENDED) SoundControl::getInstance()->playUpgradeSound();
}

void UIScene::optionHandler(engine::Ref*, TouchType type) {
    if (type == TouchType::ENDED) SoundControl::getInstance()->playUpgradeSound();
}

void UIScene::menuCloseCallback(engine::Ref*, TouchType) {
    SoundControl::getInstance()->playUpgradeSound();
}

void UIScene::btnTouch(engine::Ref*, TouchType) {
    SoundControl::getInstance()->playUpgradeSound();
}

void UIScene::menuShowShop(engine::Ref*, TouchType type) {
    if (type != TouchType::ENDED) return;
    SoundControl::getInstance()->playUpgradeSound();
    SettingsKeys::setInt(SettingsKeys::ToUIScene, 1);
    SettingsKeys::setInt(SettingsKeys::ShopType, 1);
    screenMissing("shop");
}

void UIScene::lotteryHandler(engine::Ref*, TouchType type) {
    if (type == TouchType::ENDED) screenMissing("lottery");
}

void UIScene::achieveHandler(engine::Ref*, TouchType type) {
    if (type != TouchType::ENDED) return;
    SoundControl::getInstance()->playButtonClick();
    screenMissing("achievements");
}

void UIScene::moreHandler(engine::Ref*, TouchType type) {
    if (type == TouchType::ENDED) engine::log("more handler");
}

int UIScene::loadRecord(void*, int columnCount, char** values, char** names) {
    auto at = [columnCount](char** texts, int i) { return texts && i < columnCount && texts[i] ? texts[i] : ""; };
    engine::log("num %d ID=%s,name=%s , name%s -- %s", columnCount, at(values, 0), at(values, 1), at(names, 0), at(names, 1));
    return 0;
}
