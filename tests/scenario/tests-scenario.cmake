ia_add_gtest(BattleScenarioTests
  SOURCES
    scenario/BattleScenarioTest.cpp
    scenario/BattleScreenshotTest.cpp
  LIBS game)
