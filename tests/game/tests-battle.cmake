ia_add_gtest(GameBattleTests
  SOURCES
    game/GameSceneTest.cpp
    game/BattleOverlayTest.cpp
    game/BattleLongRunTest.cpp
    game/BattleAfterBattleTest.cpp
  LIBS game)
