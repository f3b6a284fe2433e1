ia_add_benchmark(ScreenBuildBench SOURCES ScreenBuildBench.cpp LIBS game engine)
