set(GAME_MENUS_SOURCES
  menus/UIScene.cpp
)
