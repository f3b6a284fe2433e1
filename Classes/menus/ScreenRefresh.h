#pragma once
// The refresh protocol: when something over a main screen closes, the screen below redraws
// its counters. The screen is found in the running scene by its SceneId tag, the number
// kept in "TOP_SCENCE" (overlays and side panels) or "CURRENT_SCENCE" (the shop's close).
// The pop variants pop first and draw the next frame at once, so that the screen below is
// already the running scene when it is looked up. A screen not found refreshes nothing.

namespace ScreenRefresh {

// The running scene's child tagged `sceneId`, when it offers a refresh: its updatePackage.
// False when there is no such child.
bool refreshScreen(int sceneId);

// By "TOP_SCENCE" (100, 101, 102; any other value refreshes nothing). For the achievements
// and settings panels' end of slide and for achievement claims.
void refreshTopScreen();

// Pops the running scene, then refreshes by "TOP_SCENCE" (the lottery's back button).
void popAndRefreshTopScreen();

// Pops, then by "CURRENT_SCENCE": 101 and 102 are refreshed, any other value (nothing built
// yet, or a battle) puts a new level map in place (the shop's close button).
void popAndRefreshCurrentScreen();

// Pops, then refreshes the level map (the roster's close button).
void popAndRefreshLevelMap();

}  // namespace ScreenRefresh
