# Engine core: one director frame with 10,000 animated nodes, headless.
ia_add_benchmark(EngineFrameBench SOURCES EngineFrameBench.cpp LIBS engine)
