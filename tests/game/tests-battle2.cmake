ia_add_gtest(Battle2Tests
  SOURCES
    game/HazardsTest.cpp
    game/SkillsTest.cpp
    game/TapLayerTest.cpp
    game/PickupsTest.cpp
    game/Levels4To9Test.cpp
    game/Battle2ScreenshotTest.cpp
  LIBS game)
