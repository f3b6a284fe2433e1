// Building each menu screen, as a button does before its transition starts: the scene with
// its layout, widgets and nodes. A screen change should cost well under a 60 Hz frame, so
// the target is below 5 ms each. To add a screen, add one BENCHMARK_CAPTURE line below.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "LevelScene.h"
#include "RoleScene.h"
#include "ShopScence.h"
#include "SQLiteDB.h"
#include "SceneManager.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"

namespace {

// The headless engine with the packaged resources and a copy of the seed database.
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
        engine::FileUtils::getInstance()->setSearchPaths({"height_960"});
        m_ready = SQLiteDB::sharedSQLiteDB()->Open("db.db");
    }
    ~MenuBenchEnv() {
        engine::Runtime::shutdown();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    bool ready() const { return m_ready; }

private:
    std::string m_dir;
    bool m_ready = false;
};

// Runs `scene` as the only scene, for builds that need their screen on show.
void show(engine::Scene* scene) {
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
    engine::Runtime::stepFrame();
}

// Times `build` (which returns what it made); the result is dropped untimed.
void measure(benchmark::State& state, const std::function<engine::Node*()>& build, const std::function<void()>& before = {}) {
    MenuBenchEnv env;
    if (!env.ready()) {
        state.SkipWithError("the headless engine or the database did not start");
        return;
    }
    if (before) before();
    for (auto _ : state) {
        engine::Node* made = build();
        benchmark::DoNotOptimize(made);
        state.PauseTiming();
        made->retain();
        made->removeFromParent();
        engine::Runtime::stepFrame();
        made->release();
        state.ResumeTiming();
    }
}

LevelScene* runningMap() {
    return static_cast<LevelScene*>(engine::Director::getInstance()->getRunningScene()->getChildByTag(102));
}

void BM_BuildScreen(benchmark::State& state, const char* screen) {
    const std::string name = screen;
    if (name == "levelMap") {
        // The whole map: 8 pages, 30 node places with their layouts, stars and arrow.
        measure(state, [] { return static_cast<engine::Node*>(LevelScene::createScene()); });
    } else if (name == "preGame") {
        // The pre-game panel with its insect card and item cards, over a map on show.
        measure(state, [] {
            runningMap()->showPreGame();
            return static_cast<engine::Node*>(runningMap()->preGamePanel);
        }, [] { show(LevelScene::createScene()); });
    } else if (name == "roster") {
        // The roster: eight insect cards with their bars, skill icons and prices.
        measure(state, [] { return static_cast<engine::Node*>(RoleScene::createScene()); });
    } else if (name == "skillPanel") {
        // The skill panel of the first insect, over a roster on show.
        measure(state, [] {
            auto* roster = static_cast<RoleScene*>(engine::Director::getInstance()->getRunningScene()->getChildByTag(101));
            // The last round's panel was taken away untimed, behind the roster's back.
            roster->skillPanel = nullptr;
            roster->showDesc(engine::ui::findWidgetByName(roster->rolePanel, "toSkillDesc"), engine::ui::Widget::TouchEventType::ENDED);
            return static_cast<engine::Node*>(roster->skillPanel);
        }, [] { show(RoleScene::createScene()); });
    } else if (name == "shop") {
        // The shop with both lists: ten bank cards and four item cards.
        measure(state, [] { return static_cast<engine::Node*>(ShopScence::createScene()); });
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_BuildScreen, levelMap, "levelMap")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildScreen, preGame, "preGame")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildScreen, roster, "roster")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildScreen, skillPanel, "skillPanel")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildScreen, shop, "shop")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
