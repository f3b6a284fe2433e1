// Building each menu screen, as a button does before its transition starts: the scene with
// its layout, widgets and nodes. A screen change should cost well under a 60 Hz frame, so
// the target is below 5 ms each, the first of its kind included.
//
// Every benchmark starts the game as a player does: the launch, then the home screen idling
// for a second (its frames run the game's own warm-up, which decodes the menu screens'
// pictures ahead), then the screen below the one measured when there is one (the map below
// the pre-game panel, the roster below the skill panel, the map below the top bar's panels).
// "home_frame_max_ms" is the longest of those home frames, headless. The
// counter "first_ms" is the first build of that screen in the process; it is a fresh figure
// only when the benchmark runs alone in its process (each has a test of its own that runs it
// so). To add a screen, add a case to screenCases() and its name to bench-menus.cmake.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>

#include "AppDelegate.h"
#include "LevelScene.h"
#include "RoleScene.h"
#include "ScreenFlow.h"
#include "ScreenIds.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "engine/Texture.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// A second of the home screen, frame by frame; the frames' pace leaves the decoding threads
// the time a player's would.
constexpr int HomeIdleFrames = 60;

// The headless engine with the packaged resources and a fresh writable folder, the game
// launched in it as the player's start does.
class MenuBenchEnv {
public:
    MenuBenchEnv() {
        m_dir = (std::filesystem::temp_directory_path() / ("ia-menubench-" + std::to_string(::getpid()))).string() + "/";
        std::filesystem::create_directories(m_dir);
        engine::Log::setEchoEnabled(false);
        engine::RuntimeOptions options;
        options.backend = engine::BackendKind::Headless;
        options.resourceRoot = IA_TEST_RESOURCE_ROOT;
        options.writablePath = m_dir;
        m_ready = engine::Runtime::init(options);
        if (!m_ready) return;
        const Clock::time_point start = Clock::now();
        m_ready = m_app.applicationDidFinishLaunching();
        m_launchMs = msSince(start);
    }
    ~MenuBenchEnv() {
        engine::Runtime::shutdown();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    bool ready() const { return m_ready; }
    double launchMs() const { return m_launchMs; }

private:
    std::string m_dir;
    AppDelegate m_app;
    bool m_ready = false;
    double m_launchMs = 0.0;
};

// Runs `count` frames of the running scene at about 60 Hz; the longest one in ms.
double idle(int count) {
    double longest = 0.0;
    for (int i = 0; i < count; ++i) {
        const Clock::time_point start = Clock::now();
        engine::Runtime::stepFrame();
        const double spent = msSince(start);
        longest = std::max(longest, spent);
        if (spent < 16.0) std::this_thread::sleep_for(std::chrono::microseconds(int((16.0 - spent) * 1000.0)));
    }
    return longest;
}

// Runs `scene` in place of the running one, as a finished transition leaves it.
void show(engine::Scene* scene) {
    engine::Director::getInstance()->replaceScene(scene);
    idle(2);
}

engine::Node* sceneChild(int tag) { return engine::Director::getInstance()->getRunningScene()->getChildByTag(tag); }

LevelScene* runningMap() { return static_cast<LevelScene*>(sceneChild(SceneLevelMap)); }

RoleScene* runningRoster() { return static_cast<RoleScene*>(sceneChild(SceneRoster)); }

struct ScreenCase {
    // Takes the game from the idle home screen to the screen the measured one opens over.
    std::function<void()> reach;
    // Builds the screen as its button does; returns what was made.
    std::function<engine::Node*()> build;
};

ScreenCase screenCase(const std::string& name) {
    auto overMap = [] { show(ScreenFlow::newLevelMapScene()); };
    if (name == "home") return {{}, [] { return static_cast<engine::Node*>(ScreenFlow::newHomeScene()); }};
    // The whole map: 8 pages, 30 node places with their layouts, stars and arrow.
    if (name == "levelMap") return {{}, [] { return static_cast<engine::Node*>(ScreenFlow::newLevelMapScene()); }};
    // The pre-game panel with its insect card and item cards.
    if (name == "preGame")
        return {overMap, [] {
                    runningMap()->showPreGame();
                    return static_cast<engine::Node*>(runningMap()->preGamePanel);
                }};
    // The roster: eight insect cards with their bars, skill icons and prices.
    if (name == "roster") return {{}, [] { return static_cast<engine::Node*>(ScreenFlow::newRosterScene()); }};
    // The skill panel of the first insect.
    if (name == "skillPanel")
        return {[] { show(ScreenFlow::newRosterScene()); }, [] {
                    RoleScene* roster = runningRoster();
                    // The last round's panel was taken away untimed, behind the roster's back.
                    roster->skillPanel = nullptr;
                    roster->showDesc(engine::ui::findWidgetByName(roster->rolePanel, "toSkillDesc"),
                                     engine::ui::Widget::TouchEventType::ENDED);
                    return static_cast<engine::Node*>(roster->skillPanel);
                }};
    // The shop with both lists: ten bank cards and four item cards.
    if (name == "shop") return {{}, [] { return static_cast<engine::Node*>(ScreenFlow::newShopScene()); }};
    // The lucky wheel with its prizes, pushed from the top bar.
    if (name == "wheel") return {overMap, [] { return static_cast<engine::Node*>(ScreenFlow::newLotteryScene()); }};
    // The achievements panel with its rows, slid in from the top bar.
    if (name == "achievements") return {overMap, [] { return ScreenFlow::newAchievementPanel(); }};
    // The settings panel, slid in from the top bar.
    if (name == "settings") return {overMap, [] { return ScreenFlow::newSettingPanel(); }};
    return {};
}

// Drops what a build made, untimed.
void drop(engine::Node* made) {
    made->retain();
    made->removeFromParent();
    engine::Runtime::stepFrame();
    made->release();
}

// What the process's first run of a screen's benchmark measured, kept for the repetitions
// and the runs that choose an iteration count.
struct FirstRun {
    double buildMs = 0.0;
    double launchMs = 0.0;
    double homeFrameMaxMs = 0.0;
    bool fresh = false;
};

// The first run: the home screen idles, then the screen is built for the first time.
FirstRun firstRun(const std::string& name, const ScreenCase& screen, const MenuBenchEnv& env) {
    // A screen's first build is fresh only while it is the process's first benchmark.
    static bool anyScreenBuilt = false;
    FirstRun run;
    run.fresh = !anyScreenBuilt;
    run.launchMs = env.launchMs();
    run.homeFrameMaxMs = idle(HomeIdleFrames);
    if (screen.reach) screen.reach();
    const Clock::time_point start = Clock::now();
    engine::Node* made = screen.build();
    run.buildMs = msSince(start);
    drop(made);
    anyScreenBuilt = true;
    return run;
}

void BM_BuildScreen(benchmark::State& state, const char* name) {
    static std::map<std::string, FirstRun> firstRuns;
    ScreenCase screen = screenCase(name);
    MenuBenchEnv env;
    if (!env.ready() || !screen.build) {
        state.SkipWithError("the game did not start, or the screen is unknown");
        return;
    }
    auto known = firstRuns.find(name);
    if (known == firstRuns.end()) {
        known = firstRuns.emplace(name, firstRun(name, screen, env)).first;
    } else {
        idle(2);
        if (screen.reach) screen.reach();
    }
    const FirstRun& first = known->second;
    state.counters["first_ms"] = first.buildMs;
    state.counters["launch_ms"] = first.launchMs;
    state.counters["home_frame_max_ms"] = first.homeFrameMaxMs;
    if (!first.fresh) state.SetLabel("first_ms not fresh: run this screen alone");
    for (auto _ : state) {
        engine::Node* made = screen.build();
        benchmark::DoNotOptimize(made);
        state.PauseTiming();
        drop(made);
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_BuildScreen, home, "home")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildScreen, levelMap, "levelMap")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildScreen, preGame, "preGame")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildScreen, roster, "roster")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildScreen, skillPanel, "skillPanel")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildScreen, shop, "shop")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildScreen, wheel, "wheel")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildScreen, achievements, "achievements")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildScreen, settings, "settings")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
