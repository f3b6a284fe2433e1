// A battle played after another one in the same process plays as it would in a fresh one:
// its own map's arena, and the same moves from the same draws.

#include <algorithm>
#include <fstream>
#include <vector>

#include "BattleSceneFixture.h"
#include "BattleSeed.h"

namespace {

using namespace battle;

constexpr int SmallLevel = 62;
constexpr int LargeLevel = 63;

// Where every body of the world stands and how it moves, and how the battle stands.
struct WorldSnapshot {
    std::vector<float> values;
    int state = 0;
    int enemies = 0;
};

bool operator==(const WorldSnapshot& a, const WorldSnapshot& b) {
    return a.values == b.values && a.state == b.state && a.enemies == b.enemies;
}

class BattleAfterBattleTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        std::ofstream(m_dataDir + std::to_string(SmallLevel) + ".txt")
            << sizedLevel(960, 640, 2, {}, {}, {hero(480, 320), enemy(1, 200, 200)});
        std::ofstream(m_dataDir + std::to_string(LargeLevel) + ".txt")
            << sizedLevel(1920, 1280, 2, {}, {object(7, 1400, 1000, 45)},
                          {hero(960, 640), enemy(1, 1500, 900), enemy(2, 300, 1100), enemy(3, 1700, 200),
                           enemy(4, 600, 300)});
        BattleSeed::fix(7);
    }
    // Replaces the running scene (if any) with a battle of `level`.
    void play(int level) {
        SettingsKeys::setInt(SettingsKeys::CurrentLevel, level);
        engine::Scene* scene = GameScene::createScene();
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene())
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
        frames(1);
        game = static_cast<GameScene*>(scene->getChildByTag(GameScene::SceneTag));
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->levelNumber, level);
    }
    // The large level after its countdown and three seconds of play.
    WorldSnapshot playLarge() {
        play(LargeLevel);
        untilPlaying();
        seconds(3);
        WorldSnapshot snapshot;
        for (b2Body* body = game->world->GetBodyList(); body; body = body->GetNext()) {
            const b2Vec2 p = body->GetPosition(), v = body->GetLinearVelocity();
            snapshot.values.insert(snapshot.values.end(), {p.x, p.y, body->GetAngle(), v.x, v.y});
        }
        snapshot.state = game->battleState;
        snapshot.enemies = int(game->enemies.size());
        return snapshot;
    }
};

TEST_F(BattleAfterBattleTest, ASecondBattlePlaysOnItsOwnMapRectangle) {
    play(SmallLevel);
    play(LargeLevel);
    std::vector<b2Body*> boxes = boundaryBodies();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(MapRect::getMapRect().size, engine::Size(1920.f, 1280.f));
    // The top and right boxes stand beyond a 60 x 40 m map.
    float topY = 0, rightX = 0;
    for (b2Body* box : boxes) {
        topY = std::max(topY, box->GetPosition().y);
        rightX = std::max(rightX, box->GetPosition().x);
    }
    EXPECT_FLOAT_EQ(topY, 42.2f);
    EXPECT_FLOAT_EQ(rightX, 62.2f);
}

// The large level played first in the process, then after the small one (the small one
// opening the rectangle as the first battle of a fresh process would): the same battle.
TEST_F(BattleAfterBattleTest, ALevelPlaysTheSameAfterALevelOfAnotherSize) {
    const WorldSnapshot first = playLarge();
    MapRect::s_MapRect = engine::Rect();
    play(SmallLevel);
    seconds(1);
    const WorldSnapshot later = playLarge();
    ASSERT_EQ(first.values.size(), later.values.size());
    EXPECT_TRUE(first == later);
    EXPECT_EQ(first.state, later.state);
    EXPECT_EQ(first.enemies, later.enemies);
}

}  // namespace
