// One battle frame on a busy level: eight thinking enemies, posts and walls, and coins lying
// on the map, on the headless engine. Reports the median frame, the mean Box2D step and
// the step's share of the frame; the work outside the step should cost less than the step.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <string>
#include <vector>

#include "Coin.h"
#include "GameScene.h"
#include "SQLiteDB.h"
#include "SceneManager.h"
#include "SettingsKeys.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"

namespace {

constexpr int BusyLevel = 90;
constexpr int CoinsOnMap = 40;
// A fresh battle after this many measured frames, before knock-outs thin it out.
constexpr int FramesPerBattle = 240;

std::string busyLevelText() {
    std::string text = "mapsize: 1920,1280\nfriction:2\nrange3:  1,3\nrange4:    1,3\nvalue5:    0\n"
                       "flags:     0,0,0\nvalues7:   0,0\nblockSizes:0,16,4,9\n";
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) text += "floor: 1," + std::to_string(240 + 480 * i) + "," + std::to_string(160 + 320 * j) + ",0,1,0\n";
    text += "object:2,600,640,0,0.8,0\nobject:2,1320,640,0,0.8,0\nobject:1,960,300,0,1,0\nobject:1,960,980,0,1,0\n";
    text += "insect:1,960,640,0,1,0,1,1,0,0,0,0,0\n";
    const int spots[8][2] = {{400, 300}, {960, 1120}, {1520, 300}, {400, 980}, {1520, 980}, {300, 640}, {1620, 640}, {960, 160}};
    for (int k = 0; k < 8; ++k) {
        text += "insect:" + std::to_string(k + 1) + "," + std::to_string(spots[k][0]) + "," +
                std::to_string(spots[k][1]) + "," + std::to_string(45 * k) + ",1,0,0,2,0,0,0,0,0\n";
    }
    return text;
}

class BusyBattle {
public:
    BusyBattle() {
        m_dir = (std::filesystem::temp_directory_path() / ("ia-bench-" + std::to_string(::getpid()))).string() + "/";
        std::filesystem::create_directories(m_dir);
        engine::Log::setEchoEnabled(false);
        engine::RuntimeOptions options;
        options.backend = engine::BackendKind::Headless;
        options.resourceRoot = IA_TEST_RESOURCE_ROOT;
        options.writablePath = m_dir;
        m_ready = engine::Runtime::init(options);
        if (!m_ready) return;
        engine::FileUtils::getInstance()->setSearchPaths({m_dir, "height_960"});
        m_ready = SQLiteDB::sharedSQLiteDB()->Open("db.db");
        std::ofstream(m_dir + std::to_string(BusyLevel) + ".txt") << busyLevelText();
        SceneManager::getInstance()->setTeachingMode(2);
        SettingsKeys::setInt(SettingsKeys::CurrentLevel, BusyLevel);
    }
    ~BusyBattle() {
        engine::Runtime::shutdown();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    bool ready() const { return m_ready; }

    // A new battle played past its countdown, with coins strewn over the map.
    GameScene* fresh() {
        engine::Scene* scene = GameScene::createScene();
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene()) {
            director->replaceScene(scene);
        } else {
            director->runWithScene(scene);
        }
        auto* game = static_cast<GameScene*>(scene->getChildByTag(GameScene::SceneTag));
        srand48(12345);
        for (int i = 0; i < 600 && game->battleState == BattleReady; ++i) engine::Runtime::stepFrame();
        for (int i = 0; i < CoinsOnMap; ++i) {
            engine::Vec2 at(float(100 + lrand48() % 1720), float(100 + lrand48() % 1080));
            game->battleLayer->addChild(Coin::create(game, TypeCoin, at), 1100);
        }
        return game;
    }

private:
    std::string m_dir;
    bool m_ready = false;
};

double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void BM_BattleFrame(benchmark::State& state) {
    BusyBattle battle;
    if (!battle.ready()) {
        state.SkipWithError("the headless engine or the database did not start");
        return;
    }
    GameScene* game = battle.fresh();
    std::vector<double> frameMicros;
    std::vector<double> stepMicros;
    double enemyFrames = 0;
    int framesInBattle = 0;
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        engine::Runtime::stepFrame(1.f / 60.f);
        auto end = std::chrono::steady_clock::now();
        double frame = std::chrono::duration<double, std::micro>(end - begin).count();
        state.SetIterationTime(frame / 1e6);
        frameMicros.push_back(frame);
        stepMicros.push_back(game->world ? double(game->world->GetProfile().step) * 1000.0 : 0.0);
        enemyFrames += double(game->enemies.size());
        if (++framesInBattle == FramesPerBattle || game->battleState != BattlePlaying) {
            state.PauseTiming();
            game = battle.fresh();
            framesInBattle = 0;
            state.ResumeTiming();
        }
    }
    double frameTotal = 0, stepTotal = 0;
    for (double f : frameMicros) frameTotal += f;
    for (double s : stepMicros) stepTotal += s;
    double share = frameTotal > 0 ? stepTotal / frameTotal : 0;
    double n = frameMicros.empty() ? 1.0 : double(frameMicros.size());
    state.counters["frame_median_us"] = median(frameMicros);
    // Box2D times its step in whole microseconds, so the mean says more than the median.
    state.counters["step_mean_us"] = stepTotal / n;
    state.counters["enemies_mean"] = enemyFrames / n;
    state.counters["step_share"] = share;
    state.counters["outside_below_step"] = share > 0.5 ? 1 : 0;
}

BENCHMARK(BM_BattleFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2400);

}  // namespace

BENCHMARK_MAIN();
