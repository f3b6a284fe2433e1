ia_add_benchmark(BattleFrameBench SOURCES BattleFrameBench.cpp LIBS game engine NO_TEST)
# Every benchmark and size in a process of its own: none is measured after another's battles.
foreach(run FirstAndSecondBattle BattleFrame/8 BattleFrame/32 BattleFrame/128 BattleFrame/512
            BattleDraw/8 BattleDraw/32 BattleDraw/128 BattleDraw/512 BattleEnd/8 BattleEnd/512
            BattleEndDrawn/8 BattleEndDrawn/512)
  string(REPLACE "/" "." test "BattleFrameBench.${run}")
  ia_add_benchmark_run(${test} BattleFrameBench "--benchmark_filter=^BM_${run}/")
endforeach()
