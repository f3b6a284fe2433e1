# Engine services: files, stored settings, textures and sheets, view, runtime, host command line.
ia_add_gtest(EngineFilesTest
  SOURCES engine/FileUtilsTest.cpp engine/UserDefaultTest.cpp
  LIBS engine nlohmann_json::nlohmann_json)

# These need the director and the scene graph.
if(EXISTS ${CMAKE_SOURCE_DIR}/engine/src/Director.cpp)
  ia_add_gtest(EngineSheetsTest
    SOURCES engine/SpriteFrameCacheTest.cpp
    LIBS engine SDL2::SDL2 SDL2_image::SDL2_image)
  ia_add_gtest(EngineRuntimeTest
    SOURCES engine/GLViewTest.cpp engine/RuntimeTest.cpp
    LIBS engine)
  ia_add_gtest(HostCommandLineTest
    SOURCES engine/HostCommandLineTest.cpp
    LIBS host_cli)
endif()
