/*
 * Loads the settings panel from its layout, keeps the two tab buttons as members and switches
 * between the pages by toggling visibility. Set-up finds the widgets first, then calls showPage
 * and showHandMode to bring them in line with the stored state. Closing runs in two stages: the
 * layer slides out, and the callback at the end of the slide refreshes the screen underneath and
 * removes the layer.
 */
#include "SettingLayer.h"

#include "CentredPanel.h"
#include "LayoutWidget.h"
#include "MenuTouch.h"
#include "PanelToggles.h"
#include "ScreenCreate.h"
#include "ScreenMargins.h"
#include "ScreenRefresh.h"
#include "SettingsKeys.h"
#include "SidePanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"

namespace {

using Kind = engine::ui::Widget::TouchEventType;

constexpr const char* kLayout = "SettingPanel.json";

// An active tab can be pressed; the tab of the page on show cannot.
void setTabActive(engine::ui::Button* tab, bool active) {
    // A tab that the layout lacks arrives as null and is skipped, so showPage needs no checks of
    // its own.
    if (!tab) return;
    tab->setEnabled(active);
    tab->setBright(active);
    tab->setTouchEnabled(active);
}

void setShown(engine::Node* root, const char* name, bool shown) {
    if (engine::ui::Widget* widget = LayoutWidget::find(root, kLayout, name)) widget->setVisible(shown);
}

}  // namespace

SettingLayer* SettingLayer::create() { return ScreenCreate::finish(new SettingLayer()); }

engine::Scene* SettingLayer::createScene() { return ScreenCreate::scene<SettingLayer>(); }

SettingLayer::~SettingLayer() = default;

bool SettingLayer::init() {
    if (!engine::Layer::init()) return false;
    // The opening screen gives the layer a centre anchor and slides it onto (0, 0); with no
    // size of its own the anchor moves nothing, so the panel rests at the visible centre.
    setContentSize(engine::Size());
    // The offsets are half the difference from 960 x 640: a visible size of 1136 x 640 gives offX
    // 88 and offY 0, which moves the close button 88 units left.
    ScreenMargins margins = ScreenMargins::read();
    settingPanel = CentredPanel::add(this, kLayout);

    if (engine::ui::Widget* close = LayoutWidget::find(settingPanel, kLayout, "closeBtn")) {
        // Left and down by the margins: on a wider screen the button comes in from the edge.
        close->setPosition(close->getPositionX() - margins.offX, close->getPositionY() - margins.offY);
        MenuTouch::bind(close, this, &SettingLayer::backToMain);
    }
    gameTabButton = LayoutWidget::findAs<engine::ui::Button>(settingPanel, kLayout, "gameSetting");
    optionTabButton = LayoutWidget::findAs<engine::ui::Button>(settingPanel, kLayout, "optionSetting");
    MenuTouch::bind(gameTabButton, this, &SettingLayer::showGameSetting);
    MenuTouch::bind(optionTabButton, this, &SettingLayer::showOptionSetting);
    // Must follow the two tab lookups: showPage works on the stored tab pointers, and while they
    // are null the tabs would keep the state the layout gave them.
    showPage(true);
    showHandMode();
    return true;
}

void SettingLayer::showPage(bool gamePage) {
    setTabActive(gameTabButton, !gamePage);
    setTabActive(optionTabButton, gamePage);
    setShown(settingPanel, "optionLayer", !gamePage);
    setShown(settingPanel, "gameLayer", gamePage);
}

// The marker is searched for inside each mode widget, since both use the name "onBtn". With the
// stored flag true, "rightMode" compares true with true and is marked, while "leftMode" compares
// true with false and is not; a false flag swaps the two.
void SettingLayer::showHandMode() {
    bool rightHand = SettingsKeys::getBool(SettingsKeys::Hand);
    engine::ui::Widget* page = LayoutWidget::find(settingPanel, kLayout, "gameLayer");
    for (const char* choice : {"rightMode", "leftMode"}) {
        engine::ui::Widget* mode = LayoutWidget::find(page, kLayout, choice);
        bool marked = rightHand == (choice[0] == 'r');
        if (engine::ui::Widget* marker = LayoutWidget::find(mode, kLayout, "onBtn")) marker->setVisible(marked);
    }
}

void SettingLayer::showGameSetting(engine::Ref*, Kind type) {
    if (MenuTouch::ended(type)) showPage(true);
}

void SettingLayer::showOptionSetting(engine::Ref*, Kind type) {
    if (MenuTouch::ended(type)) showPage(false);
}

void SettingLayer::backToMain(engine::Ref*, Kind type) {
    if (!MenuTouch::ended(type)) return;
    // The layer stays in the scene during the slide, and its removal is left to the callback,
    // which still needs this object.
    SidePanel::slideOut(this, SidePanel::SlideOutSeconds, [this] { refreshHostAndRemove(); });
}

// Removal comes last, because detaching from the parent may release the final reference to this
// layer; no member may be touched after it.
void SettingLayer::refreshHostAndRemove() {
    ScreenRefresh::refreshTopScreen();
    removeFromParentAndCleanup(true);
}

void SettingLayer::setLanguage(engine::Ref*, Kind type) {
    if (MenuTouch::ended(type)) PanelToggles::setLanguage(settingPanel, languageShown);
}

void SettingLayer::changeLanguage(engine::Ref*, Kind type) {
    if (MenuTouch::ended(type)) PanelToggles::changeLanguage(settingPanel, languageShown);
}

void SettingLayer::menuSoundToggleCallback(engine::Ref*) { PanelToggles::toggleSound(); }

void SettingLayer::menuMusicToggleCallback(engine::Ref*) { PanelToggles::toggleMusic(); }

void SettingLayer::tapAbout(engine::Ref*, Kind type) {
    if (MenuTouch::ended(type)) PanelToggles::tapAbout();
}
