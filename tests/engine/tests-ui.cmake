ia_add_gtest(EngineUiTests
  SOURCES
    engine/ButtonTest.cpp
    engine/LayoutFilesTest.cpp
    engine/LayoutReaderTest.cpp
    engine/LoadingBarTest.cpp
    engine/Scale9ImageTest.cpp
    engine/ScrollViewTest.cpp
    engine/TextBMFontTest.cpp
    engine/WidgetRenderTest.cpp
  LIBS engine SDL2::SDL2 SDL2_image::SDL2_image)
# The recording renderer implements the engine's private drawing interface.
target_include_directories(EngineUiTests PRIVATE ${CMAKE_SOURCE_DIR}/engine/src)
