# The lottery wheel, the achievements and the settings panel.
ia_add_gtest(RewardsTests
  SOURCES
    menus/LotteryRulesTest.cpp
    menus/AchievementRowsTest.cpp
    menus/LotterySceneTest.cpp
    menus/RewardsScreenshotTest.cpp
    menus/TopBarLockTest.cpp
    menus/AchievementPanelTest.cpp
    menus/SettingPanelTest.cpp
    menus/WholeGameTest.cpp
  LIBS game ia_sqlite3)
target_include_directories(RewardsTests PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_SOURCE_DIR}/tools/artgen
                                                ${CMAKE_SOURCE_DIR}/tests/game)
