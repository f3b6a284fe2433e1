/*
 * Puts a top bar on a layer of its own and answers its buttons. init() loads the bar first,
 * because binding the buttons and writing the counters both go through topBar. Later calls to
 * updatePackage() rewrite the counters on the same bar.
 */
#include "TopBannerLayer.h"

#include "MenuTouch.h"
#include "ScreenCreate.h"
#include "ScreenFlow.h"
#include "ScreenIds.h"
#include "ScreenMargins.h"
#include "TopBar.h"
#include "engine/Actions.h"

namespace {
// The plain layer that holds the bar.
constexpr int BarLayerTag = 2;
}  // namespace

engine::Scene* TopBannerLayer::createScene() { return ScreenCreate::scene<TopBannerLayer>(); }

TopBannerLayer* TopBannerLayer::create() { return ScreenCreate::finish(new TopBannerLayer()); }

TopBannerLayer::~TopBannerLayer() = default;

bool TopBannerLayer::init() {
    if (!engine::Layer::init()) return false;
    engine::Layer* barLayer = engine::Layer::create();
    addChild(barLayer, BarLayerTag, BarLayerTag);
    topBar = TopBar::add(barLayer, ScreenMargins::read());
    MenuTouch::bind(TopBar::button(topBar, "lotteryBtn"), this, &TopBannerLayer::toLottery);
    MenuTouch::bind(TopBar::button(topBar, "achieveBtn"), this, &TopBannerLayer::toAchievement);
    MenuTouch::bind(TopBar::button(topBar, "settingBtn"), this, &TopBannerLayer::toSetting);
    updatePackage();
    return true;
}

void TopBannerLayer::updatePackage() { TopBar::writeCounters(topBar); }

void TopBannerLayer::toLottery(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (!MenuTouch::ended(type)) return;
    engine::Node* panel = ScreenFlow::newAchievementPanel();
    // Without a panel the bar stays as it was.
    if (!panel) return;
    ScreenMargins margins = ScreenMargins::read();
    panel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The panel becomes a child of the bar, so these are positions in the bar's space: on a 960 x
    // 640 view it drops at x 480 to y 320 + 36 = 356.
    panel->setPosition(margins.visible.width / 2.f, margins.aboveScreen());
    panel->runAction(engine::MoveTo::create(0.2f, engine::Vec2(margins.visible.width / 2.f, margins.visible.height / 2.f + 36.f)));
    topBar->addChild(panel, TagBannerAchievements, TagBannerAchievements);
}

void TopBannerLayer::toAchievement(engine::Ref*, engine::ui::Widget::TouchEventType) {}
void TopBannerLayer::toSetting(engine::Ref*, engine::ui::Widget::TouchEventType) {}
