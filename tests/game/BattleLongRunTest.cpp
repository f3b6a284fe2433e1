// Long runs of the battle: a lost battle left on its overlay, and many battles in one process.
// Nothing may pile up behind an overlay or from one battle to the next.

#include <algorithm>
#include <chrono>
#include <numeric>
#include <thread>

#include "BattleSeed.h"
#include "BattleSceneFixture.h"
#include "BusyLevel.h"
#include "MemoryInUse.h"
#include "engine/Texture.h"
#include "engine/ActionManager.h"
#include "engine/AudioPlayer.h"
#include "engine/Scheduler.h"


namespace battle {
namespace {

constexpr int BusyLevel = 90;

using testsupport::bytesInUse;

// Behind an overlay a frame is cheap enough for the full run under the sanitizers too.
constexpr int OverlayFrames = 30000;

class BattleLongRunTest : public BattleSceneTest {
protected:
    int nodesUnder(engine::Node* node) const {
        int n = 1;
        for (engine::Node* child : node->getChildren()) n += nodesUnder(child);
        return n;
    }
    // Plays the battle's start and `playFrames` of play, then loses it.
    void playAndLose(int playFrames) {
        untilPlaying();
        frames(playFrames);
        if (game->battleState == BattlePlaying && game->player) throwLeft(game->player);
        whileState(BattlePlaying, 2.f);
    }
    double meanFrameMicros(int count) {
        const auto begin = std::chrono::steady_clock::now();
        frames(count);
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count() / count;
    }
};

// Cannons, bomb droppers, sliders and movers all stop with the loss; what was under way
// (bombs, coins) finishes and goes, so the world and the tree only shrink, and a frame costs
// no more at the end than at the start.
TEST_F(BattleLongRunTest, ALostBattleLeftOnItsOverlayKeepsItsBodiesAndFrameCostFlat) {
    // One fixed run: with the clock's draws the battle could end another way before the loss.
    BattleSeed::fix(3);
    start(BusyLevel, busylevel::text(8));
    playAndLose(300);
    ASSERT_EQ(game->battleState, BattleOver);
    ASSERT_NE(overlay<GameOverScene>(), nullptr);

    const int bodiesAtLoss = game->world->GetBodyCount();
    const int nodesAtLoss = nodesUnder(game->battleLayer);
    const double early = meanFrameMicros(1000);
    int mostBodies = 0, mostNodes = 0;
    for (int done = 1000; done < OverlayFrames - 1000; done += 1000) {
        frames(1000);
        mostBodies = std::max(mostBodies, game->world->GetBodyCount());
        mostNodes = std::max(mostNodes, nodesUnder(game->battleLayer));
    }
    const double late = meanFrameMicros(1000);

    EXPECT_LE(mostBodies, bodiesAtLoss);
    EXPECT_LE(mostNodes, nodesAtLoss);
    // Only the boundary, the player, the enemies and the map objects are left.
    EXPECT_EQ(game->world->GetBodyCount(),
              4 + 1 + int(game->enemies.size()) + int(game->mapObjects.size()));
    // Generous against a busy machine: a pile-up grows the cost many times over.
    EXPECT_LT(late, early * 2.0 + 20.0) << "early " << early << " us, late " << late << " us";
}

// Fifty battles in one process: the engine's tables, the list of played sounds and the memory
// in use are the same after the fiftieth as after the tenth.
TEST_F(BattleLongRunTest, FiftyBattlesInOneProcessLeaveTheTablesAndTheMemoryFlat) {
    engine::Director* director = engine::Director::getInstance();
    struct Tables {
        std::size_t actions, schedules, listeners, sounds, bytes;
    };
    auto measure = [&] {
        return Tables{director->getActionManager()->tableSize(), director->getScheduler()->tableSize(),
                      director->getEventDispatcher()->tableSize(),
                      engine::AudioPlayer::getInstance()->getPlayedEffects().size(), bytesInUse()};
    };
    const std::string level = busylevel::text(2);
    std::ofstream(m_dataDir + std::to_string(BusyLevel) + ".txt") << level;
    Tables tenth{};
    for (int battle = 1; battle <= 50; ++battle) {
        SettingsKeys::setInt(SettingsKeys::CurrentLevel, BusyLevel);
        engine::Scene* scene = GameScene::createScene();
        if (director->getRunningScene())
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
        game = static_cast<GameScene*>(scene->getChildByTag(GameScene::SceneTag));
        playAndLose(60);
        ASSERT_EQ(game->battleState, BattleOver) << "battle " << battle;
        frames(30);
        if (battle == 10) {
            // The battle art decoded in the background fills the picture cache once; on a busy
            // machine it may still be arriving here, and a cache filling is not a leak.
            while (engine::TextureCache::getInstance()->hasPendingPreloads()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                frames(1);
            }
            tenth = measure();
        }
    }
    // The last battle is replaced too, so that the two counts see the same moment.
    director->replaceScene(engine::Scene::create());
    frames(2);
    const Tables fiftieth = measure();
    EXPECT_LE(fiftieth.actions, tenth.actions + 8);
    EXPECT_LE(fiftieth.schedules, tenth.schedules + 2);
    EXPECT_LE(fiftieth.listeners, tenth.listeners + 2);
    EXPECT_LE(fiftieth.sounds, engine::AudioPlayer::HistoryLength);
    // A leak of one battle's pieces is several hundred kilobytes; allow for allocator noise.
    EXPECT_LT(double(fiftieth.bytes), double(tenth.bytes) + 256.0 * 1024.0)
        << "tenth " << tenth.bytes << " bytes, fiftieth " << fiftieth.bytes;
}

}  // namespace
}  // namespace battle
