ia_add_gtest(BattleScenarioTests
  SOURCES
    scenario/BattleScenarioTest.cpp
  LIBS game)
