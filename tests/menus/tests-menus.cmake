ia_add_gtest(MenuTests
  SOURCES
    menus/ScreenModelTest.cpp
    menus/LevelSceneTest.cpp
    menus/SpecialLevelsTest.cpp
    menus/LevelScreenshotTest.cpp
    menus/ScreenLoopTest.cpp
    menus/UISceneTest.cpp
    menus/ProgressNoticeTest.cpp
    menus/MenuWarmUpTest.cpp
  LIBS game)
ia_add_gtest(RosterShopTests
  SOURCES
    menus/RosterTest.cpp
    menus/ShopTest.cpp
    menus/RosterShopScreenshotTest.cpp
    menus/WindowShapesTest.cpp
  LIBS game)
