ia_add_gtest(MenuTests
  SOURCES
    menus/ScreenModelTest.cpp
  LIBS game)
