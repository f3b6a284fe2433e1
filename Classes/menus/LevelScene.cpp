/*
 * Builds the map screen: init loads the bottom bar and the map panel, then buildNodes turns the
 * scroll list's named places into nodes whose buttons carry their number as tag. A press reads
 * that tag back, stores the level in SettingsKeys and opens the pre-game panel, so the choice
 * reaches the battle through settings and not through arguments. mapPage is the page the two arrow
 * buttons count on; scrolling by hand leaves it unchanged. updatePackage refreshes the counters
 * and the insect card, both at the end of init and after a purchase.
 */
#include "LevelScene.h"

#include <string>

#include "LayoutWidget.h"
#include "MenuTouch.h"
#include "SceneManager.h"
#include "ScreenCreate.h"
#include "ScreenFlow.h"
#include "ScreenIds.h"
#include "SettingsKeys.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextBMFont.h"

using Kind = engine::ui::Widget::TouchEventType;

namespace {

bool nameHas(const engine::Node* node, const char* part) { return node->getName().find(part) != std::string::npos; }

// A null label or one of another kind is left alone, since the cast gives null for both; callers
// can pass a failed lookup straight in.
void setText(engine::ui::Widget* label, const std::string& text) {
    if (auto* bmf = dynamic_cast<engine::ui::TextBMFont*>(label)) bmf->setString(text);
}

void setShown(engine::ui::Widget* widget, bool shown) {
    if (widget) widget->setVisible(shown);
}

}  // namespace

engine::Scene* LevelScene::createScene() { return ScreenCreate::scene<LevelScene>(SceneLevelMap); }

LevelScene* LevelScene::create() { return ScreenCreate::finish(new LevelScene()); }

LevelScene::~LevelScene() = default;

bool LevelScene::init() {
    if (!initScreen(TagMapContent)) return false;
    mapPage = 0;
    SettingsKeys::setInt(SettingsKeys::CurrentScene, SceneLevelMap);
    SettingsKeys::setInt(SettingsKeys::TopScene, SceneLevelMap);
    preGamePanel = nullptr;

    addTopBar(this, &LevelScene::toLottery, &LevelScene::toAchievement, &LevelScene::toSetting);

    bottomBar = engine::ui::loadLayout("BottomBar.json");
    contentLayer->addChild(bottomBar, TagBottomBar, TagBottomBar);
    bottomBar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    bottomBar->setPosition(margins.bottomBarPlace());
    MenuTouch::bind(LayoutWidget::find(bottomBar, "BottomBar.json", "homeBtn"), this, &LevelScene::menuHome);
    MenuTouch::bind(LayoutWidget::find(bottomBar, "BottomBar.json", "roleBtn"), this, &LevelScene::menuRoles);
    MenuTouch::bind(LayoutWidget::find(bottomBar, "BottomBar.json", "shopBtn"), this, &LevelScene::menuShop);

    mapPanel = engine::ui::loadLayout(PanelLayout);
    contentLayer->addChild(mapPanel, TagMapPanel, TagMapPanel);
    mapPanel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    mapPanel->setPosition(margins.centre());
    MenuTouch::bind(LayoutWidget::find(mapPanel, PanelLayout, "toLeft"), this, &LevelScene::menuToLeft);
    MenuTouch::bind(LayoutWidget::find(mapPanel, PanelLayout, "toRight"), this, &LevelScene::menuToRight);

    setText(LayoutWidget::find(mapPanel, PanelLayout, "fruitNum"),
            std::to_string(SceneManager::getInstance()->getIntValue("pearl")));

    // Each new map starts with a normal level selected; only a press on a special node sets this
    // to 1.
    SettingsKeys::setInt(SettingsKeys::SpecialLevel, 0);
    if (auto* mapList = LayoutWidget::findAs<engine::ui::ScrollView>(mapPanel, PanelLayout, "mapList"))
        buildNodes(mapList);
    // No pre-game panel exists yet, so this fills the counters and its updateRole call returns at
    // once.
    updatePackage();
    return true;
}

// Nodes are numbered by the order of the list's children, normal and special ones separately, so
// reordering the layout renumbers the levels. A special node also gets n, the number of the next
// normal node: after three normal nodes it receives n = 4.
void LevelScene::buildNodes(engine::ui::ScrollView* mapList) {
    const int cleared = SettingsKeys::getInt(SettingsKeys::LevelNum);
    int n = 1;
    int s = 1;
    for (engine::Node* child : mapList->getChildren()) {
        auto* place = dynamic_cast<engine::ui::Widget*>(child);
        // This test comes first, so a place with "map" in its name gets no node and uses up no
        // number, even if the name also holds "special".
        if (!place || nameHas(child, "map")) continue;
        if (nameHas(child, "special")) {
            buildSpecialNode(place, s++, n, cleared);
        } else {
            buildNormalNode(place, n++, cleared);
        }
    }
}

engine::ui::Widget* LevelScene::placeNode(engine::ui::Widget* place, const char* layout) {
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(place)) image->loadTexture("whiteOne.png");
    engine::ui::Widget* node = engine::ui::loadLayout(layout);
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Centred on its place.
    node->setPosition(place->getContentSize().width / 2.f, place->getContentSize().height / 2.f);
    place->addChild(node);
    return node;
}

void LevelScene::buildNormalNode(engine::ui::Widget* place, int n, int cleared) {
    engine::ui::Widget* node = placeNode(place, NodeLayout);
    auto* button = LayoutWidget::findAs<engine::ui::Button>(node, NodeLayout, "btn");
    setText(LayoutWidget::find(node, NodeLayout, "Num"), std::to_string(n));
    // The number label is set before this test, so a node without a button still shows its number
    // but cannot be pressed.
    if (!button) return;
    button->setTag(n);
    if (n <= LastPlayableNode) {
        // cleared is the last level won: with 4 stored, the arrow goes to node 5.
        if (n - 1 == cleared) addNextLevelArrow(button);
        MenuTouch::bind(button, this, &LevelScene::menuShowLevels);
        showStars(node, SettingsKeys::getLevelStars(n));
    } else {
        button->setEnabled(false);
        button->setBright(false);
        showStars(node, 0);
    }
}

void LevelScene::buildSpecialNode(engine::ui::Widget* place, int s, int n, int cleared) {
    engine::ui::Widget* node = placeNode(place, SpecialNodeLayout);
    auto* button = LayoutWidget::findAs<engine::ui::Button>(node, SpecialNodeLayout, "btn");
    if (!button) return;
    button->setTag(s);
    // n belongs to the normal node that follows, hence "less than" here: a special node after the
    // 8th normal one has n = 9 and is open, one after the 9th has n = 10 and is disabled.
    if (n < LastPlayableNode) {
        // The special node shares n with the normal node after it, so both get an arrow when that
        // level is next.
        if (n - 1 == cleared) addNextLevelArrow(button);
        MenuTouch::bind(button, this, &LevelScene::specialLevels);
    } else {
        button->setEnabled(false);
        button->setBright(false);
        setShown(LayoutWidget::find(node, SpecialNodeLayout, "Num"), false);
        setShown(LayoutWidget::find(node, SpecialNodeLayout, "star1"), false);
    }
}

void LevelScene::showStars(engine::ui::Widget* node, int stars) {
    static constexpr const char* names[3] = {"star1", "star2", "star3"};
    // Any value outside 1 to 3 shows none.
    int shown = stars >= 1 && stars <= 3 ? stars : 0;
    for (int i = 0; i < 3; ++i) setShown(LayoutWidget::find(node, NodeLayout, names[i]), i < shown);
}

void LevelScene::addNextLevelArrow(engine::ui::Widget* button) {
    engine::Vec2 b = button->getPosition();
    engine::Sprite* arrow = engine::Sprite::create("outTip.png");
    arrow->setPosition(b.x - 25.f, b.y + 40.f);
    // The targets are fixed places, so the loop cannot drift. The arrow starts at +40, rises to
    // +50, then swings between +30 and +50, 0.8 seconds each way.
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::MoveTo::create(0.8f, engine::Vec2(b.x - 25.f, b.y + 50.f)),
        engine::MoveTo::create(0.8f, engine::Vec2(b.x - 25.f, b.y + 30.f)),
    })));
    arrow->setName("nextLevelArrow");
    button->addChild(arrow);
}

// Can be called with or without an open pre-game panel, because updateRole checks for it. buyGoods
// relies on this to show the new balances and the card after a purchase.
void LevelScene::updatePackage() {
    popupAllowed = 1;
    writeCounters();
    SettingsKeys::setInt(SettingsKeys::CurrentScene, SceneLevelMap);
    SettingsKeys::setInt(SettingsKeys::TopScene, SceneLevelMap);
    updateRole();
}

void LevelScene::toLottery(engine::Ref*, Kind kind) {
    if (MenuTouch::ended(kind)) openLottery(false, false);
}

void LevelScene::toAchievement(engine::Ref*, Kind kind) {
    if (MenuTouch::endedWithClick(kind)) openAchievements();
}

void LevelScene::toSetting(engine::Ref*, Kind kind) {
    if (MenuTouch::endedWithClick(kind)) openSettings();
}

void LevelScene::menuHome(engine::Ref*, Kind kind) {
    if (MenuTouch::endedWithClick(kind)) ScreenFlow::replaceWithHome();
}

void LevelScene::menuRoles(engine::Ref*, Kind kind) {
    if (!MenuTouch::endedWithClick(kind)) return;
    // 0 goes with replacing the map by the roster; changeRoleFunc stores 1 and pushes the roster
    // over the map instead.
    SettingsKeys::setInt(SettingsKeys::ShowRole, 0);
    ScreenFlow::replaceWithRoster();
}

void LevelScene::menuShop(engine::Ref*, Kind kind) {
    if (!MenuTouch::endedWithClick(kind)) return;
    // Stored before the screen changes. BalanceCheck writes 0 to the same key when a balance falls
    // short.
    SettingsKeys::setInt(SettingsKeys::ToShop, 1);
    ScreenFlow::replaceWithShop();
}

void LevelScene::menuToLeft(engine::Ref*, Kind kind) {
    if (!MenuTouch::endedWithClick(kind)) return;
    // Stops at page 0, as menuToRight stops at the last page, so the percentage in jumpToPage
    // stays within 0 to 100.
    if (mapPage > 0) --mapPage;
    jumpToPage();
}

void LevelScene::menuToRight(engine::Ref*, Kind kind) {
    if (!MenuTouch::endedWithClick(kind)) return;
    if (mapPage < Pages - 1) ++mapPage;
    jumpToPage();
}

void LevelScene::jumpToPage() {
    // Also when the page did not change: a list scrolled by hand comes back to the page.
    if (auto* mapList = dynamic_cast<engine::ui::ScrollView*>(engine::ui::findWidgetByName(mapPanel, "mapList")))
        mapList->jumpToPercentHorizontal(float(mapPage * 100 / (Pages - 1)));
}

void LevelScene::menuShowLevels(engine::Ref* sender, Kind kind) {
    if (!MenuTouch::endedWithClick(kind)) return;
    int n = static_cast<engine::Node*>(sender)->getTag();
    engine::log("tag------ %d ", n);
    SettingsKeys::setInt(SettingsKeys::CurrentLevel, n);
    // A normal node plays its own level even after a special node was pressed on this map.
    SettingsKeys::setInt(SettingsKeys::SpecialLevel, 0);
    showPreGame();
}

void LevelScene::specialLevels(engine::Ref* sender, Kind kind) {
    if (!MenuTouch::endedWithClick(kind)) return;
    SettingsKeys::setInt(SettingsKeys::SpecialLevel, 1);
    // The tag is the special node's own count, not a normal level number, so it goes to a key of
    // its own and CurrentLevel keeps its value.
    SettingsKeys::setInt(SettingsKeys::SpecialLevelNum, static_cast<engine::Node*>(sender)->getTag());
    showPreGame();
}
