ia_add_benchmark(ScreenBuildBench SOURCES ScreenBuildBench.cpp LIBS game engine NO_TEST)
# One process per screen, so that each screen's first build is the first of its process.
foreach(screen home levelMap preGame roster skillPanel shop wheel achievements settings)
  ia_add_benchmark_run(ScreenBuildBench.${screen} ScreenBuildBench "--benchmark_filter=^BM_BuildScreen/${screen}$")
endforeach()
