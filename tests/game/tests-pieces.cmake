ia_add_gtest(GamePiecesTest
  SOURCES
    game/b2SpriteTest.cpp
    game/BallTest.cpp
    game/EffectsTest.cpp
    game/BombTest.cpp
    game/PickupTest.cpp
    game/PiecesScreenshotTest.cpp
  LIBS game)
