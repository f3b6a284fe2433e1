set(GAME_MENUS_SOURCES
  menus/InsectLook.cpp
  menus/RosterPurchase.cpp
  menus/ShopOrder.cpp
  menus/UIScene.cpp
)
