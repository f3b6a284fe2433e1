ia_add_gtest(GameDataTests
  SOURCES
    game/SQLiteDBTest.cpp
    game/SceneManagerTest.cpp
    game/ProgressWriteTest.cpp
    game/SeedDatabaseTest.cpp
    game/VRNReaderTest.cpp
    game/MapRectTest.cpp
    game/StartupTest.cpp
    game/SavedDataTest.cpp
    game/FullDiskTest.cpp
  LIBS game ia_sqlite3 nlohmann_json::nlohmann_json)
# The seed is checked against what the wheel picture shows.
target_include_directories(GameDataTests PRIVATE ${CMAKE_SOURCE_DIR}/tools/artgen)
