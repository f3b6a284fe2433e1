// Launch to the first battle frame with a fresh data folder (the database is copied and the
// settings written for the first time), drawn offscreen, against a minimal SDL program that
// loads one picture and presents one frame. Both are whole processes, timed from spawn to exit.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Milliseconds from spawn to exit; negative when the program failed.
double runMillis(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = -1;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    if (spawned) waitpid(pid, &status, 0);
    const double millis = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    posix_spawn_file_actions_destroy(&actions);
    return spawned && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? millis : -1.0;
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
    return values[values.size() / 2];
}

void BM_LaunchToFirstBattleFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string folder = (std::filesystem::temp_directory_path() / ("ia-launch-" + std::to_string(getpid()))).string();
    std::vector<double> game, minimal;
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        const double baseline = runMillis({IA_MINIMAL_SDL, std::string(IA_TEST_RESOURCE_ROOT) + "/height_960/ballAll.png"});
        state.ResumeTiming();
        const double launch =
            runMillis({IA_GAME, "--offscreen", "--data-dir", folder, "--battle", "1", "--frames", "1"});
        if (launch < 0 || baseline < 0) return state.SkipWithError("a program did not run to its end");
        state.SetIterationTime(launch / 1e3);
        game.push_back(launch);
        minimal.push_back(baseline);
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    state.counters["launch_ms"] = median(game);
    state.counters["minimal_sdl_ms"] = median(minimal);
    state.counters["launch_over_minimal"] = median(game) / median(minimal);
}

}  // namespace

BENCHMARK(BM_LaunchToFirstBattleFrame)->UseManualTime()->Iterations(15)->Repetitions(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
