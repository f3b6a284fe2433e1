ia_add_gtest(BattleScenarioTests
  SOURCES
    scenario/BattleScenarioTest.cpp
    scenario/BattleScreenshotTest.cpp
  LIBS game)

# Replays through the game's own executable.
if(TARGET insect-arena)
  ia_add_gtest(ReplayTest
    SOURCES scenario/ReplayTest.cpp
    LIBS SDL2::SDL2 SDL2_image::SDL2_image)
  target_compile_definitions(ReplayTest PRIVATE IA_TEST_GAME="$<TARGET_FILE:insect-arena>")
  add_dependencies(ReplayTest insect-arena)
endif()
