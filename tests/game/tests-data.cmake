ia_add_gtest(GameDataTests
  SOURCES
    game/SQLiteDBTest.cpp
    game/SceneManagerTest.cpp
    game/ProgressWriteTest.cpp
    game/SeedDatabaseTest.cpp
    game/VRNReaderTest.cpp
    game/MapRectTest.cpp
    game/StartupTest.cpp
  LIBS game SQLite::SQLite3)
