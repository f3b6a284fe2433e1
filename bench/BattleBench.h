#pragma once
// Battles in a benchmark process: the engine on a chosen backend, a fresh data folder with the
// packaged database, busy levels of any size, and a script of charges played through the
// engine's touch dispatch.

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Ball.h"
#include "BattleSeed.h"
#include "BusyLevel.h"
#include "Coin.h"
#include "GameScene.h"
#include "SQLiteDB.h"
#include "SceneManager.h"
#include "SettingsKeys.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"

namespace bench {

constexpr float Frame = 1.f / 60.f;
constexpr int BusyLevelNumber = 90;
constexpr int CoinsOnMap = 40;
// The player charges for 40 frames of every 120.
constexpr int ChargeCycle = 120;
constexpr int ChargeFrames = 40;

inline double microsSince(std::chrono::steady_clock::time_point begin) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
}

/// Processor time of the whole process (every thread), in microseconds.
inline double processCpuMicros() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) * 1e-3;
}

/// One frame's wall time and the processor time the process spent in it (drawing threads
/// and decoding threads included), in microseconds.
struct FrameTime {
    double wall = 0;
    double cpu = 0;
};

inline FrameTime timedFrame(float dt) {
    const double cpu = processCpuMicros();
    const auto begin = std::chrono::steady_clock::now();
    engine::Runtime::stepFrame(dt);
    FrameTime time;
    time.wall = microsSince(begin);
    time.cpu = processCpuMicros() - cpu;
    return time;
}

inline double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
    return values[values.size() / 2];
}

inline double mean(const std::vector<double>& values) {
    double total = 0;
    for (double v : values) total += v;
    return values.empty() ? 0.0 : total / double(values.size());
}

class BenchBattle {
public:
    explicit BenchBattle(engine::BackendKind backend) {
        m_dir = (std::filesystem::temp_directory_path() / ("ia-bench-" + std::to_string(::getpid()))).string() + "/";
        std::filesystem::create_directories(m_dir);
        engine::Log::setEchoEnabled(false);
        engine::RuntimeOptions options;
        options.backend = backend;
        options.resourceRoot = IA_TEST_RESOURCE_ROOT;
        options.writablePath = m_dir;
        m_ready = engine::Runtime::init(options);
        if (!m_ready) return;
        engine::FileUtils::getInstance()->setSearchPaths({m_dir, "height_960"});
        m_ready = SQLiteDB::sharedSQLiteDB()->Open("db.db");
        // Past the tutorial and its first loss: no tutorial tip or write at a battle's end.
        SceneManager::getInstance()->setTeachingMode(15);
        // The same draws in every run, the level's own set-up included.
        BattleSeed::fix(12345);
    }
    ~BenchBattle() {
        BattleSeed::release();
        engine::Runtime::shutdown();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    bool ready() const { return m_ready; }

    /// A new battle of the busy level with `enemies`, as the running scene (replacing the last).
    GameScene* build(int enemies) {
        std::ofstream(m_dir + std::to_string(BusyLevelNumber) + ".txt") << busylevel::text(enemies);
        SettingsKeys::setInt(SettingsKeys::CurrentLevel, BusyLevelNumber);
        // The first push of a process goes its own way; every battle here plays as a
        // player's later battles do, whatever ran before it in the process.
        firstPushDone = true;
        engine::Scene* scene = GameScene::createScene();
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene())
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
        m_game = static_cast<GameScene*>(scene->getChildByTag(GameScene::SceneTag));
        m_frame = 0;
        m_enemies = enemies;
        return m_game;
    }
    /// Plays the ready tip and the countdown, then strews coins over the map. The countdown
    /// lasts 4.2 s in real play, long enough for the battle's art to be decoded behind it;
    /// frames run here as fast as they can, so they wait for that art where it is not ready.
    void untilPlaying() {
        engine::TextureCache* pictures = engine::TextureCache::getInstance();
        for (int i = 0; i < 600 && m_game->battleState == BattleReady; ++i) {
            if (pictures->hasPendingPreloads()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine::Runtime::stepFrame(Frame);
        }
        const int w = busylevel::mapWidth(m_enemies);
        const int h = busylevel::mapHeight(m_enemies);
        for (int i = 0; i < CoinsOnMap; ++i) {
            engine::Vec2 at(float(100 + lrand48() % (w - 200)), float(100 + lrand48() % (h - 200)));
            m_game->battleLayer->addChild(Coin::create(m_game, TypeCoin, at), 1100);
        }
    }
    GameScene* start(int enemies) {
        build(enemies);
        untilPlaying();
        return m_game;
    }
    /// The touches of the next frame: a charge held for ChargeFrames of every ChargeCycle frames.
    void scriptedTouches() {
        using Phase = engine::EventDispatcher::TouchPhase;
        engine::EventDispatcher* touches = engine::Director::getInstance()->getEventDispatcher();
        const int phase = m_frame++ % ChargeCycle;
        if (phase == 0) touches->dispatchTouch(Phase::Began, 0, engine::Vec2(480, 320));
        if (phase == ChargeFrames) touches->dispatchTouch(Phase::Ended, 0, engine::Vec2(480, 320));
    }
    /// Puts the player's insect on the map's left edge, moving out: it meets the arena's
    /// boundary, and the battle is lost, at the next step.
    void loseNextFrame() {
        if (!m_game->player) return;
        b2Body* body = m_game->player->getBody();
        body->SetTransform(b2Vec2(0.f, body->GetPosition().y), body->GetAngle());
        body->SetLinearVelocity(b2Vec2(-40.f, 0.f));
    }
    GameScene* game() const { return m_game; }
    bool over() const { return m_game->battleState == BattleOver; }

private:
    std::string m_dir;
    bool m_ready = false;
    GameScene* m_game = nullptr;
    int m_frame = 0;
    int m_enemies = 0;
};

}  // namespace bench
