#pragma once
// The numbers by which the menu screens find each other in the running scene.

// Tag and z-order of a main screen's layer in its scene; also the values of the stored
// "CURRENT_SCENCE" and "TOP_SCENCE".
enum SceneId {
    SceneShop = 100,
    SceneRoster = 101,
    SceneLevelMap = 102,
    SceneBattle = 103,
};

// Fixed tags (and z-orders) of the screens' children.
enum ScreenTag {
    TagMapPanel = 1,
    TagBottomBar = 2,
    TagRosterContent = 2,
    TagSidePanel = 3,
    TagTopBar = 4,
    TagMapContent = 60,
    TagBannerAchievements = 63,
    TagHomeFly = 98,
    TagLotteryPrize = 399,
    TagLotteryAlert = 998,
    TagGotInsect = 999,
};
