#pragma once
// The base of the main menu screens (level map, roster, shop): what they share, written once.
//
// How a screen uses the shared model:
//   - Creation: `static X* create() { return ScreenCreate::finish(new X()); }` and
//     `static engine::Scene* createScene() { return ScreenCreate::scene<X>(SceneRoster); }`
//     (ScreenCreate.h); the constructor is protected, the set-up is `bool init() override`.
//   - Set-up: start with `if (!initScreen(contentTag)) return false;` - engine layer set-up,
//     `margins` (visible size, offX, offY), `popupAllowed` = 1 and `contentLayer` added to the
//     screen. Then `addTopBar(this, &X::toLottery, &X::toAchievement, &X::toSetting)`: the bar
//     is loaded, pinned to the top and added to the content layer at tag 4.
//   - Widgets: `LayoutWidget::find(root, "X.json", "name")` / `findAs<T>`: a missing widget is
//     one log line and null, never a crash. Bind a handler with
//     `MenuTouch::bind(widget, this, &X::handler)`.
//   - Handlers take (Ref* sender, Widget::TouchEventType) and begin with
//     `if (!MenuTouch::endedWithClick(kind)) return;` (button effect on the ended touch), or
//     `if (!MenuTouch::ended(kind)) return;` where the button plays nothing.
//   - Top-bar buttons: `openLottery(soundFirst, zoomFlip)`, `openAchievements()` and
//     `openSettings()` keep the `popupAllowed` rule (a second press while one is open does
//     nothing); the achievements/settings handlers play the click before calling them.
//   - Refresh: implement `updatePackage()` (PackageRefresh.h): `writeCounters()`, then
//     `popupAllowed` = 1 and the screen's keys ("CURRENT_SCENCE", "TOP_SCENCE"). Overlays
//     refresh the screen below through ScreenRefresh.h, never through its header.
//   - Moves to other screens: ScreenFlow.h (replace / push / pop). Side panels: SidePanel.h. Balance checks before a
//     purchase: `checkGold` / `checkStone`. A purchase is one ProgressWrite; when it fails
//     show ProgressNotice::show(nullptr) and change nothing.

#include <cstdint>

#include "MenuTouch.h"
#include "PackageRefresh.h"
#include "ScreenMargins.h"
#include "TopBar.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

class MenuScreen : public engine::Layer, public PackageRefresh {
public:
    // The balance checks before a purchase (BalanceCheck.h): the alert and "TOSHOP" = 0 on a
    // shortage.
    bool checkGold(int cost);
    bool checkStone(int cost);

    // 1 while the lottery, achievements and settings buttons may act.
    uint8_t popupAllowed = 1;
    // Holds the screen's widgets; side panels are added to it at tag 3.
    engine::Layer* contentLayer = nullptr;
    engine::ui::Widget* topBar = nullptr;
    ScreenMargins margins;

protected:
    MenuScreen() = default;

    // Engine set-up, margins, popupAllowed = 1, and a new content layer added to the screen at
    // tag and z-order `contentTag` (untagged when negative). False only when the engine's
    // layer set-up fails.
    bool initScreen(int contentTag);

    // The top bar on the content layer, its three buttons bound to the screen's handlers.
    template <class Screen>
    void addTopBar(Screen* screen, void (Screen::*toLottery)(engine::Ref*, MenuTouch::Kind),
                   void (Screen::*toAchievement)(engine::Ref*, MenuTouch::Kind),
                   void (Screen::*toSetting)(engine::Ref*, MenuTouch::Kind)) {
        topBar = TopBar::add(contentLayer, margins);
        MenuTouch::bind(TopBar::button(topBar, "lotteryBtn"), screen, toLottery);
        MenuTouch::bind(TopBar::button(topBar, "achieveBtn"), screen, toAchievement);
        MenuTouch::bind(TopBar::button(topBar, "settingBtn"), screen, toSetting);
    }

    // "goldNum" and "stoneNum" from "keldor" and "tolvane".
    void writeCounters();

    // Call on the ended touch. Pushes the lottery while `popupAllowed` is set and clears it;
    // the click comes before the test when `soundFirst`, else only when the lottery opens.
    void openLottery(bool soundFirst, bool zoomFlip);
    // Call after the click. While `popupAllowed` is set: clears it and slides the panel in
    // (achievements: anchor (0, 0) onto (offX + (vw - 730) / 2 - 180, (vh - 420) / 2 - offY - 20);
    // settings: anchor (0.5, 0.5) onto the place the panel has when created).
    void openAchievements();
    void openSettings();
};
