# Engine core: actions, scheduler, nodes and drawing order, touches, scene stack.
ia_add_gtest(EngineCoreTests
  SOURCES
    engine/ActionTimingTest.cpp
    engine/SchedulerTest.cpp
    engine/NodeTest.cpp
    engine/ParticleSystemTest.cpp
    engine/EventDispatcherTest.cpp
    engine/DirectorTest.cpp
  LIBS engine)
# The recording renderer implements the engine's private drawing interface.
target_include_directories(EngineCoreTests PRIVATE ${CMAKE_SOURCE_DIR}/engine/src)
