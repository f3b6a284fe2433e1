/*
 * Builds the home screen from two layouts and moves to other screens from its buttons. init()
 * places both layouts on a content layer, shifts the corner pieces out to the visible edges, binds
 * the bottom bar, starts the looping fly sprite and shows a pending notice about the saved data.
 * The bottom bar's handlers act on the end of a touch: a click sound, a settings key for the
 * roster and the shop, then the scene replacement. The remaining handlers and the particle and
 * path builders are not used by init().
 */
#include "UIScene.h"

#include <string>
#include <vector>

#include "LayoutWidget.h"
#include "MenuTouch.h"
#include "MenuWarmUp.h"
#include "ProgressNotice.h"
#include "SQLiteDB.h"
#include "ScreenCreate.h"
#include "ScreenFlow.h"
#include "SettingsKeys.h"
#include "SoundControl.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kBottomBarTag = 2;
// The corner tags must match the ones set in IndexB.json, since init() finds the two pieces by
// them.
constexpr int kLeftCornerTag = 3;
constexpr int kRightCornerTag = 4;
constexpr int kFlyTag = 98;
constexpr int kParticleZOrder = 10;

// A null node is skipped, so a piece the layout lacks leaves the rest of the set-up untouched.
void moveBy(engine::Node* node, float dx, float dy) {
    if (node) node->setPosition(node->getPositionX() + dx, node->getPositionY() + dy);
}

}  // namespace

engine::Scene* UIScene::createScene() { return ScreenCreate::scene<UIScene>(); }

UIScene* UIScene::create() { return ScreenCreate::finish(new UIScene()); }

UIScene::~UIScene() = default;

bool UIScene::init() {
    if (!engine::Layer::init()) return false;
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Half of what the visible area has beyond the 960 x 640 design: 1136 x 640 gives offX 88 and
    // offY 0.
    float offX = (visible.width - 960.f) / 2.f;
    float offY = (visible.height - 640.f) / 2.f;

    engine::ui::Widget* home = engine::ui::loadLayout("IndexB.json");
    engine::Layer* content = engine::Layer::create();
    content->addChild(home);
    home->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    home->setPosition(visible.width / 2.f, visible.height / 2.f);
    addChild(content);

    // The layout is centred, so its design corners sit offX and offY inside the visible edges; a
    // visible width of 1136 sends the left piece 88 px further left and the right piece 88 px
    // further right.
    moveBy(home->getChildByTag(kLeftCornerTag), -offX, -offY);
    moveBy(home->getChildByTag(kRightCornerTag), offX, -offY);
    lotteryBtn = dynamic_cast<engine::ui::Button*>(engine::ui::findWidgetByName(home, "lotteryBtn"));
    achieveBtn = dynamic_cast<engine::ui::Button*>(engine::ui::findWidgetByName(home, "achieveBtn"));
    for (engine::ui::Button* button : {lotteryBtn, achieveBtn}) {
        // Either pointer is null when the name is missing or is not a button.
        if (!button) continue;
        moveBy(button, offX, -offY);
        button->setVisible(false);
    }

    engine::ui::Widget* bottomBar = engine::ui::loadLayout("BottomBar.json");
    content->addChild(bottomBar, kBottomBarTag, kBottomBarTag);
    bottomBar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The subtraction cancels the centring: the centre is at y 320 for any height, as 720 gives
    // 360 - 40, which keeps the bar at the bottom.
    bottomBar->setPosition(visible.width / 2.f, visible.height / 2.f - offY);
    MenuTouch::bind(LayoutWidget::find(bottomBar, "BottomBar.json", "roleBtn"), this, &UIScene::menuRoles);
    MenuTouch::bind(LayoutWidget::find(bottomBar, "BottomBar.json", "shopBtn"), this, &UIScene::menuShop);
    MenuTouch::bind(LayoutWidget::find(bottomBar, "BottomBar.json", "copyBtn"), this, &UIScene::menuLevel);

    startFlyAnimation(home);
    MenuWarmUp::startOn(this);
    // Damaged or read-only saved data is told once, on the first home screen.
    std::string notice = SQLiteDB::sharedSQLiteDB()->takeStartupNotice();
    if (!notice.empty()) ProgressNotice::show(this, notice, 8.f);
    return true;
}

void UIScene::startFlyAnimation(engine::ui::Widget* home) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // The sheet has to be in the cache before its frames can be fetched by name.
    cache->addSpriteFramesWithFile("IndexFly.plist");
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 1; i <= 4; ++i) {
        if (engine::SpriteFrame* frame = cache->getSpriteFrameByName("indexFly" + std::to_string(i) + ".png"))
            frames.push_back(frame);
    }
    engine::Animation* animation = engine::Animation::create(frames, 0.2f, 1);
    engine::Sprite* fly = engine::Sprite::create();
    home->addChild(fly, kFlyTag, kFlyTag);
    // The marker only supplies the place and is then hidden; without it the sprite stays at its
    // default position.
    if (engine::ui::Widget* marker = engine::ui::findWidgetByName(home, "cz")) {
        fly->setPosition(marker->getPosition());
        marker->setVisible(false);
    }
    fly->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // With no frame found there is nothing to repeat, so the sprite stays still and empty.
    if (!frames.empty()) fly->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

void UIScene::menuRoles(engine::Ref*, TouchType type) {
    if (type != TouchType::ENDED) return;
    SoundControl::getInstance()->playButtonClick();
    SettingsKeys::setInt(SettingsKeys::ShowRole, 0);
    ScreenFlow::replaceWithRoster();
}

void UIScene::menuShop(engine::Ref*, TouchType type) {
    if (type != TouchType::ENDED) return;
    SoundControl::getInstance()->playButtonClick();
    SettingsKeys::setInt(SettingsKeys::ToShop, 1);
    ScreenFlow::replaceWithShop();
}

void UIScene::menuLevel(engine::Ref*, TouchType type) {
    if (type != TouchType::ENDED) return;
    SoundControl::getInstance()->playButtonClick();
    ScreenFlow::replaceWithLevelMap();
}

engine::ParticleSystem* UIScene::particleInit() {
    constexpr int kParticles = 50;
    constexpr float kLife = 0.5f;
    engine::ParticleSystem* emitter = engine::ParticleSystem::create(kParticles);
    emitter->setTexture(engine::TextureCache::getInstance()->addImage("point.png"));
    emitter->setDuration(engine::ParticleSystem::DURATION_INFINITY);
    emitter->setLife(kLife);
    emitter->setStartRadius(4.f);
    emitter->setStartRadiusVar(1.f);
    emitter->setEndRadius(engine::ParticleSystem::END_RADIUS_EQUAL_TO_START);
    emitter->setRotatePerSecond(100.f);
    emitter->setAngle(90.f);
    emitter->setStartColor({0.f, 0.8f, 0.9f, 1.f});
    emitter->setStartColorVar({0.f, 0.f, 0.f, 1.f});
    emitter->setEndColor({1.f, 1.f, 1.f, 0.1f});
    emitter->setEndColorVar({0.f, 0.f, 0.f, 0.1f});
    emitter->setStartSize(10.f);
    emitter->setStartSizeVar(1.f);
    emitter->setEndSize(0.f);
    // 50 particles over 0.5 s of life is 100 a second, which keeps about the full pool alive: each
    // death makes room for the next birth.
    emitter->setEmissionRate(kParticles / kLife);
    emitter->setBlendAdditive(false);
    addChild(emitter, kParticleZOrder);
    return emitter;
}

// The second curve is the first with its signs flipped, and the straight moves are +c and -c, so a
// round of 0.6 + 0.7 + 0.6 + 0.7 = 2.6 s ends where it began and the repeats do not drift.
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
    ScreenFlow::replaceWithShop();
}

void UIScene::lotteryHandler(engine::Ref*, TouchType type) {
    if (type == TouchType::ENDED) ScreenFlow::pushLottery(false);
}

void UIScene::achieveHandler(engine::Ref*, TouchType type) {
    if (type != TouchType::ENDED) return;
    SoundControl::getInstance()->playButtonClick();
    // Pushed rather than replaced, so this screen stays beneath and returns when the pushed one is
    // popped.
    if (engine::Scene* scene = ScreenFlow::newAchievementScene()) engine::Director::getInstance()->pushScene(scene);
}

void UIScene::moreHandler(engine::Ref*, TouchType type) {
    if (type == TouchType::ENDED) engine::log("more handler");
}

// Row callback in the form SQLite expects; returning 0 lets the query go on to the next row.
int UIScene::loadRecord(void*, int columnCount, char** values, char** names) {
    // A missing column or an SQL NULL becomes an empty text, since `%s` must not be given a null
    // pointer.
    auto at = [columnCount](char** texts, int i) { return texts && i < columnCount && texts[i] ? texts[i] : ""; };
    engine::log("num %d ID=%s,name=%s , name%s -- %s", columnCount, at(values, 0), at(values, 1), at(names, 0), at(names, 1));
    return 0;
}
