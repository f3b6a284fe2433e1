# Engine services: files, stored settings, textures and sheets, view, runtime, backends, host.
ia_add_gtest(EngineFilesTest
  SOURCES engine/FileUtilsTest.cpp engine/UserDefaultTest.cpp engine/LogTest.cpp
  LIBS engine nlohmann_json::nlohmann_json)
ia_add_gtest(EngineSheetsTest
  SOURCES engine/SpriteFrameCacheTest.cpp engine/TextureCacheTest.cpp engine/PngReaderTest.cpp
  LIBS engine SDL2::SDL2 SDL2_image::SDL2_image PNG::PNG)
target_include_directories(EngineSheetsTest PRIVATE ${CMAKE_SOURCE_DIR}/engine/src)
ia_add_gtest(EngineRuntimeTest
  SOURCES engine/GLViewTest.cpp engine/RuntimeTest.cpp
  LIBS engine)
ia_add_gtest(EngineRenderTest
  SOURCES engine/OffscreenRenderTest.cpp engine/WindowBackendTest.cpp
  LIBS engine SDL2::SDL2 SDL2_image::SDL2_image)
# The software renderer's own pieces, reached through the engine's private headers.
ia_add_gtest(SoftwareRasterTest
  SOURCES engine/SoftwareRasterTest.cpp
  LIBS engine SDL2::SDL2 SDL2_image::SDL2_image)
target_include_directories(SoftwareRasterTest PRIVATE ${CMAKE_SOURCE_DIR}/engine/src)
ia_add_gtest(HostCommandLineTest
  SOURCES engine/HostCommandLineTest.cpp
  LIBS host_cli)
target_compile_definitions(HostCommandLineTest PRIVATE IA_TEST_README="${CMAKE_SOURCE_DIR}/README.md")

# The host's main() with a stand-in for the game's start-up.
add_executable(insect-arena-testhost ${CMAKE_SOURCE_DIR}/host/main.cpp engine/support/TestAppDelegate.cpp)
target_include_directories(insect-arena-testhost PRIVATE ${CMAKE_SOURCE_DIR}/Classes/data)
target_link_libraries(insect-arena-testhost PRIVATE host_cli engine ia_warnings)
ia_add_gtest(HostRunTest
  SOURCES engine/HostRunTest.cpp
  LIBS SDL2::SDL2 SDL2_image::SDL2_image)
target_compile_definitions(HostRunTest PRIVATE IA_TEST_HOST="$<TARGET_FILE:insect-arena-testhost>")
add_dependencies(HostRunTest insect-arena-testhost)
