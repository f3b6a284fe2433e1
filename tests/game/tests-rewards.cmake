# The lottery wheel, the achievements and the settings panel.
ia_add_gtest(RewardsTests
  SOURCES
    game/LotteryRulesTest.cpp
    game/AchievementRowsTest.cpp
  LIBS game SQLite::SQLite3)
