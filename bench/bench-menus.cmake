ia_add_benchmark(ScreenBuildBench SOURCES ScreenBuildBench.cpp LIBS game engine NO_TEST)
# One process per screen, so that each screen's first build is the first of its process.
if(IA_BUILD_TESTS)
  foreach(screen home levelMap preGame roster skillPanel shop wheel achievements settings)
    add_test(NAME ScreenBuildBench.${screen}
             COMMAND ScreenBuildBench --benchmark_filter=^BM_BuildScreen/${screen}$
                     --benchmark_repetitions=3 --benchmark_report_aggregates_only=true)
    set_tests_properties(ScreenBuildBench.${screen} PROPERTIES LABELS bench TIMEOUT 600)
  endforeach()
endif()
