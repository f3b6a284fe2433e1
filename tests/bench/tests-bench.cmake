ia_add_gtest(BenchFloorTests SOURCES bench/BareWorldTest.cpp LIBS box2d::box2d)
target_include_directories(BenchFloorTests PRIVATE ${CMAKE_SOURCE_DIR}/bench)
