ia_add_gtest(GameLevelsTests
  SOURCES
    game/LevelsTest.cpp
  LIBS game engine)

# Whole battles of every level by the idle and the scripted player, six seeds each.
ia_add_gtest(LevelPlayTests
  SOURCES
    game/LevelPlayTest.cpp
  LIBS game engine)

# Offscreen pictures of every level, and the floor's seams.
ia_add_gtest(LevelArtTests
  SOURCES
    game/LevelArtTest.cpp
  LIBS game engine SDL2::SDL2 SDL2_image::SDL2_image)
