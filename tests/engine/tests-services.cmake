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

# Drawing and the host need sprites and widgets as well.
if(EXISTS ${CMAKE_SOURCE_DIR}/engine/src/Director.cpp AND EXISTS ${CMAKE_SOURCE_DIR}/engine/src/Sprite.cpp
   AND EXISTS ${CMAKE_SOURCE_DIR}/engine/src/ui/Button.cpp)
  ia_add_gtest(EngineRenderTest
    SOURCES engine/OffscreenRenderTest.cpp engine/WindowBackendTest.cpp
    LIBS engine SDL2::SDL2 SDL2_image::SDL2_image)

  # The host's main() with a stand-in for the game's start-up.
  add_executable(insect-arena-testhost ${CMAKE_SOURCE_DIR}/host/main.cpp engine/support/TestAppDelegate.cpp)
  target_include_directories(insect-arena-testhost PRIVATE ${CMAKE_SOURCE_DIR}/Classes)
  target_link_libraries(insect-arena-testhost PRIVATE host_cli engine ia_warnings)
  ia_add_gtest(HostRunTest
    SOURCES engine/HostRunTest.cpp
    LIBS SDL2::SDL2 SDL2_image::SDL2_image)
  target_compile_definitions(HostRunTest PRIVATE IA_TEST_HOST="$<TARGET_FILE:insect-arena-testhost>")
  add_dependencies(HostRunTest insect-arena-testhost)
endif()
