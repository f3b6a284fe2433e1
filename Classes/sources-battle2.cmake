set(GAME_BATTLE2_SOURCES
  TapLayer.cpp
)
