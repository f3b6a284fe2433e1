# Launch of the game to its first battle frame against a minimal SDL program.
if(TARGET insect-arena)
  add_executable(MinimalSdlLaunch MinimalSdlLaunch.cpp)
  target_link_libraries(MinimalSdlLaunch PRIVATE SDL2::SDL2 SDL2_image::SDL2_image ia_warnings)
  ia_add_benchmark(LaunchBench SOURCES LaunchBench.cpp LIBS)
  target_compile_definitions(LaunchBench PRIVATE IA_GAME="$<TARGET_FILE:insect-arena>"
                                                 IA_MINIMAL_SDL="$<TARGET_FILE:MinimalSdlLaunch>")
  add_dependencies(LaunchBench insect-arena MinimalSdlLaunch)
endif()
