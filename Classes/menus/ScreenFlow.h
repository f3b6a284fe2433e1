#pragma once
// Which button leads to which screen: the one place that names every screen class. Screens
// and overlays call these moves and never build another screen's scene themselves.
//
// A factory gives null only when the screen's set-up fails (the lottery's); a move to it then
// changes nothing and returns false, so the button stays put.
//
// The scene stack stays bounded: a replace first drops every screen pushed below the
// running one (a roster pushed from the pre-game panel that leaves by its bottom bar takes
// the map below it along), so the stack holds at most the base screen and what is pushed
// over it. Pushed are only the roster (from the pre-game panel), the shop (from the shortage
// alert and the lose overlay) and the lottery; the lottery's hand-over to the shop takes a
// shop below it along, so that going round wheel and shop adds nothing.

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace ScreenFlow {

constexpr float FadeSeconds = 0.5f;

// Factories (no transition).
engine::Scene* newHomeScene();
engine::Scene* newLevelMapScene();
engine::Scene* newRosterScene();
engine::Scene* newShopScene();
engine::Scene* newLotteryScene();
engine::Scene* newBattleScene();
// A scene holding only an achievements panel (the home screen's unreached button).
engine::Scene* newAchievementScene();
// Side panels over a screen (autoreleased layers), not yet placed.
engine::Node* newAchievementPanel();
engine::Node* newSettingPanel();

// Replace the running scene under a 0.5 s fade, after dropping the screens below it.
bool replaceWithHome();
bool replaceWithLevelMap();
bool replaceWithRoster();
bool replaceWithShop();
bool replaceWithBattle();
// Replaces only the running scene (a pushed lottery that hands over to the shop), fade; a
// shop right below the lottery is replaced along with it.
bool replaceTopWithShop();

// Push over the running scene: the roster and the shop under a 0.5 s fade; the lottery with
// no transition, or under a 0.5 s vertical zoom-flip from the shop.
bool pushRoster();
bool pushShop();
bool pushLottery(bool zoomFlip);

// Back to the scene below. With nothing below (a pushed screen whose base was dropped) the
// level map takes its place instead of the game ending.
void popScreen();

}  // namespace ScreenFlow
