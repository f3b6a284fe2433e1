set(GAME_BATTLE2_SOURCES
  GameSceneHazards.cpp
  GameScenePickups.cpp
  GameSceneSkills.cpp
  TapLayer.cpp
)
