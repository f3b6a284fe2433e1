// Battle frames on a busy level (moving hazards, a scripted charge, knock-outs, coins, each
// battle played to its overlay), each figure beside its floor:
// - the frame headless against a bare Box2D world given the game world's exact state just
//   before the game's step (see FloorProbe.h), in alternate frames: (frame - floor) / floor;
// - the drawing of the same frames offscreen, wall time beside the process's processor time;
// - the frames in which a battle ends and in which it is left, headless and drawn;
// - the first battle of the process against the second.
// Times are medians over frames unless a counter says worst.

#include <benchmark/benchmark.h>

#include "BareWorld.h"
#include "BattleBench.h"
#include "FloorProbe.h"
#include "engine/RenderCacheNode.h"

namespace {

using bench::BenchBattle;

// A battle is cut short after this many frames of play if no overlay came.
constexpr int LongestBattle = 1800;

// Set when a benchmark stopped with an error, so that the run exits with a failure.
bool g_failed = false;

void fail(benchmark::State& state, const char* why) {
    g_failed = true;
    state.SkipWithError(why);
}

int framesFor(int enemies) { return enemies >= 512 ? 600 : enemies >= 128 ? 1200 : 2400; }

void BM_BattleFrame(benchmark::State& state) {
    const int enemies = int(state.range(0));
    BenchBattle battle(engine::BackendKind::Headless);
    if (!battle.ready()) return fail(state, "the headless engine or the database did not start");
    GameScene* game = battle.start(enemies);
    bench::BareWorld floor;
    bench::FloorProbe* probe = bench::FloorProbe::attach(game, &floor);
    std::vector<double> frames, floors;
    double enemyFrames = 0, bodyFrames = 0, moveFrames = 0, contactFrames = 0;
    int framesInBattle = 0, battles = 1;
    long frameNumber = 0;
    for (auto _ : state) {
        battle.scriptedTouches();
        const bool floorFrame = frameNumber++ % 2 == 0;
        probe->expectFrame(floorFrame);
        const auto begin = std::chrono::steady_clock::now();
        engine::Runtime::stepFrame(bench::Frame);
        const double frame = bench::microsSince(begin) - probe->probeMicros();
        if (!probe->ran()) return fail(state, "the floor's probe did not run in the frame");
        state.SetIterationTime(frame / 1e6);
        if (floorFrame) {
            if (!probe->matched())
                return fail(state, "the floor's broad-phase moves or contacts differ from the game world's");
            floors.push_back(probe->floorMicros());
            moveFrames += probe->moves();
            contactFrames += probe->contacts();
        } else {
            frames.push_back(frame);
        }
        enemyFrames += double(game->enemies.size());
        bodyFrames += double(game->world->GetBodyCount());
        if (battle.over() || ++framesInBattle == LongestBattle) {
            state.PauseTiming();
            game = battle.start(enemies);
            probe = bench::FloorProbe::attach(game, &floor);
            framesInBattle = 0;
            ++battles;
            state.ResumeTiming();
        }
    }
    const double frame = bench::median(frames), bare = bench::median(floors);
    const double n = double(frames.size() + floors.size());
    state.counters["frame_us"] = frame;
    state.counters["floor_us"] = bare;
    state.counters["over_floor"] = bare > 0 ? (frame - bare) / bare : 0;
    state.counters["frame_per_enemy_us"] = frame / double(enemies);
    state.counters["enemies_mean"] = enemyFrames / n;
    state.counters["bodies_mean"] = bodyFrames / n;
    state.counters["moves_mean"] = moveFrames / double(floors.size());
    state.counters["contacts_mean"] = contactFrames / double(floors.size());
    state.counters["battles"] = battles;
}

// The same battles drawn offscreen at 960 x 640; the floor of a drawn frame is its update.
// Wall times beside the processor time of the whole process in the same frames (the drawing
// threads work while the main thread waits for them).
void BM_BattleDraw(benchmark::State& state) {
    const int enemies = int(state.range(0));
    BenchBattle battle(engine::BackendKind::Offscreen);
    if (!battle.ready()) return fail(state, "the offscreen engine or the database did not start");
    GameScene* game = battle.start(enemies);
    engine::Director* director = engine::Director::getInstance();
    std::vector<double> draws, drawCpus, updates, frames, frameCpus;
    int framesInBattle = 0;
    for (auto _ : state) {
        battle.scriptedTouches();
        const bench::FrameTime frame = bench::timedFrame(bench::Frame);
        const double draw = director->getLastDrawSeconds() * 1e6;
        state.SetIterationTime(frame.wall / 1e6);
        draws.push_back(draw);
        drawCpus.push_back(director->getLastDrawCpuSeconds() * 1e6);
        updates.push_back(frame.wall - draw);
        frames.push_back(frame.wall);
        frameCpus.push_back(frame.cpu);
        if (battle.over() || ++framesInBattle == LongestBattle / 4) {
            state.PauseTiming();
            game = battle.start(enemies);
            framesInBattle = 0;
            state.ResumeTiming();
        }
    }
    state.counters["floor_redraws"] = game->floorLayer ? game->floorLayer->getRedrawCount() : 0;
    const double draw = bench::median(draws);
    state.counters["draw_us"] = draw;
    state.counters["draw_cpu_us"] = bench::median(drawCpus);
    state.counters["update_us"] = bench::median(updates);
    state.counters["frame_us"] = bench::median(frames);
    state.counters["frame_cpu_us"] = bench::median(frameCpus);
    state.counters["draw_worst_us"] = *std::max_element(draws.begin(), draws.end());
    const double budget = enemies <= 8 ? 1500.0 : enemies >= 512 ? 16000.0 : 0.0;
    if (budget > 0) state.counters["draw_within_budget"] = draw <= budget ? 1 : 0;
}

// The end of a battle: the frame in which it is lost (the overlay is built), and the frame in
// which its scene is replaced (the battle is torn down); the floor is an ordinary frame.
// Headless, or drawn offscreen (wall and process processor time).
template <engine::BackendKind Backend>
void BM_BattleEnd(benchmark::State& state) {
    const int enemies = int(state.range(0));
    BenchBattle battle(Backend);
    if (!battle.ready()) return fail(state, "the engine or the database did not start");
    bench::FrameTime worstEnd, worstLeave;
    std::vector<double> ordinary, ordinaryCpu;
    for (auto _ : state) {
        state.PauseTiming();
        battle.start(enemies);
        // Half a second of play, then the player is thrown out until the battle is lost; the
        // frame in which it ends (whatever ends it) is the one measured.
        bench::FrameTime end;
        bool lost = false;
        for (int i = 0; i < 30 + 120 && !lost; ++i) {
            if (i < 30)
                battle.scriptedTouches();
            else
                battle.loseNextFrame();
            state.ResumeTiming();
            const bench::FrameTime frame = bench::timedFrame(bench::Frame);
            state.PauseTiming();
            lost = battle.over();
            if (lost) {
                end = frame;
            } else {
                ordinary.push_back(frame.wall);
                ordinaryCpu.push_back(frame.cpu);
            }
        }
        if (!lost) return fail(state, "the battle was not lost");
        for (int i = 0; i < 30; ++i) engine::Runtime::stepFrame(bench::Frame);
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        state.ResumeTiming();
        const bench::FrameTime leave = bench::timedFrame(bench::Frame);
        state.SetIterationTime((end.wall + leave.wall) / 1e6);
        worstEnd.wall = std::max(worstEnd.wall, end.wall);
        worstEnd.cpu = std::max(worstEnd.cpu, end.cpu);
        worstLeave.wall = std::max(worstLeave.wall, leave.wall);
        worstLeave.cpu = std::max(worstLeave.cpu, leave.cpu);
    }
    state.counters["lost_frame_worst_us"] = worstEnd.wall;
    state.counters["lost_frame_cpu_worst_us"] = worstEnd.cpu;
    state.counters["leave_frame_worst_us"] = worstLeave.wall;
    state.counters["leave_frame_cpu_worst_us"] = worstLeave.cpu;
    state.counters["ordinary_frame_us"] = bench::median(ordinary);
    state.counters["ordinary_frame_cpu_us"] = bench::median(ordinaryCpu);
    state.counters["stall_within_2ms"] = std::max(worstEnd.wall, worstLeave.wall) <= 2000.0 ? 1 : 0;
}

// The first battle of the process against the second, drawn offscreen: every frame from the
// end of the set-up to the overlay (or 900 frames of play), the countdown included. The frame
// that brings the new scene in (it tears the last one down and uploads what the set-up loaded)
// is reported on its own. Wall times, and the process's processor time of the same frames.
void BM_FirstAndSecondBattle(benchmark::State& state) {
    BenchBattle battle(engine::BackendKind::Offscreen);
    if (!battle.ready()) return fail(state, "the offscreen engine or the database did not start");
    std::vector<double> worst, means, meanCpus;
    std::vector<bench::FrameTime> entering;
    for (auto _ : state) {
        for (int round = 0; round < 2; ++round) {
            battle.build(8);
            entering.push_back(bench::timedFrame(bench::Frame));
            std::vector<double> frames, cpus;
            auto play = [&] {
                const bench::FrameTime frame = bench::timedFrame(bench::Frame);
                frames.push_back(frame.wall);
                cpus.push_back(frame.cpu);
            };
            for (int i = 0; i < 300 + 900 && !(i > 300 && battle.over()); ++i) {
                if (battle.game()->battleState != BattleReady) battle.scriptedTouches();
                play();
            }
            // The battle ends lost, so that the overlay is part of both.
            battle.loseNextFrame();
            for (int i = 0; i < 30; ++i) play();
            worst.push_back(*std::max_element(frames.begin(), frames.end()));
            means.push_back(bench::mean(frames));
            meanCpus.push_back(bench::mean(cpus));
        }
        state.SetIterationTime((means[0] + means[1]) / 1e6);
    }
    state.counters["first_worst_us"] = worst[0];
    state.counters["second_worst_us"] = worst[1];
    state.counters["first_mean_us"] = means[0];
    state.counters["second_mean_us"] = means[1];
    state.counters["first_mean_cpu_us"] = meanCpus[0];
    state.counters["second_mean_cpu_us"] = meanCpus[1];
    state.counters["first_over_second"] = means[1] > 0 ? means[0] / means[1] : 0;
    state.counters["first_entering_us"] = entering[0].wall;
    state.counters["second_entering_us"] = entering[1].wall;
    state.counters["first_entering_cpu_us"] = entering[0].cpu;
    state.counters["second_entering_cpu_us"] = entering[1].cpu;
}

}  // namespace

// Each benchmark runs once per size: its figures are medians over many frames already.
benchmark::internal::Benchmark* add(const char* name, void (*fn)(benchmark::State&)) {
    return benchmark::RegisterBenchmark(name, fn)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(1);
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // First, while the process has loaded nothing yet.
    add("BM_FirstAndSecondBattle", BM_FirstAndSecondBattle)->Iterations(1);
    for (int n : {8, 32, 128, 512}) add("BM_BattleFrame", BM_BattleFrame)->Arg(n)->Iterations(framesFor(n));
    for (int n : {8, 32, 128, 512}) add("BM_BattleDraw", BM_BattleDraw)->Arg(n)->Iterations(framesFor(n) / 4);
    for (int n : {8, 512}) add("BM_BattleEnd", BM_BattleEnd<engine::BackendKind::Headless>)->Arg(n)->Iterations(3);
    for (int n : {8, 512})
        add("BM_BattleEndDrawn", BM_BattleEnd<engine::BackendKind::Offscreen>)->Arg(n)->Iterations(3);
    // A filter that matches nothing is a mistake in the run, not a pass.
    const bool ran = benchmark::RunSpecifiedBenchmarks() > 0;
    benchmark::Shutdown();
    return ran && !g_failed ? 0 : 1;
}
