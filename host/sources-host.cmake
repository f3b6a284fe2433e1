# The desktop executable. The command-line parser is a library of its own so that tests can
# link it without the game.
add_library(host_cli STATIC CommandLine.cpp)
target_include_directories(host_cli PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(host_cli PUBLIC engine)

# The game's start-up (AppDelegate) comes with the game library.
if(NOT TARGET game OR NOT EXISTS ${CMAKE_SOURCE_DIR}/Classes/data/AppDelegate.cpp)
  message(STATUS "insect-arena: the game's AppDelegate is not there yet; the executable is not built")
  return()
endif()

add_executable(insect-arena main.cpp)
target_link_libraries(insect-arena PRIVATE host_cli game engine ia_warnings)
add_dependencies(insect-arena authored_resources generated_resources)
if(TARGET seed_database)
  add_dependencies(insect-arena seed_database)
endif()
# The engine looks for "resources" next to the executable; in the build tree that is the
# build's resource folder.
add_custom_command(TARGET insect-arena POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E create_symlink ${IA_RESOURCE_DIR} $<TARGET_FILE_DIR:insect-arena>/resources)
