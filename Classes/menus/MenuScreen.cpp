/*
 * Sets up what the main menu screens share and opens the lottery, the achievements and the
 * settings from them. All three pass one gate, popupAllowed, which closes when something opens and
 * stays closed until the screen's own refresh sets it to 1 again.
 */
#include "MenuScreen.h"

#include "BalanceCheck.h"
#include "ScreenFlow.h"
#include "SidePanel.h"
#include "SoundControl.h"
#include "engine/Node.h"

bool MenuScreen::checkGold(int cost) { return BalanceCheck::checkGold(cost); }
bool MenuScreen::checkStone(int cost) { return BalanceCheck::checkStone(cost); }

bool MenuScreen::initScreen(int contentTag) {
    if (!engine::Layer::init()) return false;
    popupAllowed = 1;
    margins = ScreenMargins::read();
    contentLayer = engine::Layer::create();
    if (contentTag < 0)
        addChild(contentLayer);
    else
        addChild(contentLayer, contentTag, contentTag);
    return true;
}

void MenuScreen::writeCounters() { TopBar::writeCounters(topBar); }

void MenuScreen::openLottery(bool soundFirst, bool zoomFlip) {
    if (soundFirst) SoundControl::getInstance()->playButtonClick();
    if (!popupAllowed) return;
    if (!soundFirst) SoundControl::getInstance()->playButtonClick();
    // A push that did not happen leaves the gate open; otherwise the three buttons would go dead
    // with nothing on top to close.
    if (ScreenFlow::pushLottery(zoomFlip)) popupAllowed = 0;
}

void MenuScreen::openAchievements() {
    if (!popupAllowed) return;
    engine::Node* panel = ScreenFlow::newAchievementPanel();
    if (!panel) return;
    popupAllowed = 0;
    panel->setAnchorPoint(engine::Vec2(0.f, 0.f));
    const engine::Size& v = margins.visible;
    // Centres a 730 x 420 area, then moves it 180 left and 20 down: a visible size of 1280 x 720
    // with no offsets gives (275 - 180, 150 - 20) = (95, 130).
    engine::Vec2 target(margins.offX + (v.width - 730.f) / 2.f - 180.f, (v.height - 420.f) / 2.f - margins.offY - 20.f);
    SidePanel::slideIn(panel, contentLayer, target);
}

void MenuScreen::openSettings() {
    if (!popupAllowed) return;
    engine::Node* panel = ScreenFlow::newSettingPanel();
    if (!panel) return;
    popupAllowed = 0;
    panel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    SidePanel::slideIn(panel, contentLayer, panel->getPosition());
}
