# The generated resources: every name the game loads exists, sheets hold their frames,
# fonts cover their glyphs, sounds decode, and the art's sizes suit the game's geometry.
pkg_check_modules(IA_TEST_CAIRO REQUIRED IMPORTED_TARGET cairo)
ia_add_gtest(ResourcesTest
  SOURCES game/ResourcesTest.cpp game/ResourceManifest.cpp
  LIBS PkgConfig::IA_TEST_CAIRO pugixml::pugixml SDL2_mixer::SDL2_mixer SDL2::SDL2)
target_include_directories(ResourcesTest PRIVATE ${CMAKE_SOURCE_DIR}/tools/artgen)
