ia_add_gtest(GameLevelsTests
  SOURCES
    game/LevelsTest.cpp
  LIBS game engine)
