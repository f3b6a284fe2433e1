set(GAME_MENUS_SOURCES
  menus/LotteryDay.cpp
  menus/LotteryOdds.cpp
  menus/SAchieveMent.cpp
  menus/TextReplace.cpp
  menus/UIScene.cpp
)
