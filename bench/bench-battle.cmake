ia_add_benchmark(BattleFrameBench SOURCES BattleFrameBench.cpp LIBS game engine)
