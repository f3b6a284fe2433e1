// The packaged levels 4 to 9 and a skill fight drawn offscreen, each to a PNG in the test's
// working folder (battle2-*.png) for a person to look at.

#include <filesystem>

#include "Battle2Fixture.h"

using namespace battle2;

namespace {

class Battle2ScreenshotTest : public BattleTest {
protected:
    engine::BackendKind backendKind() const override { return engine::BackendKind::Offscreen; }
    // Draws the map with (x, y) at the screen's middle and saves it.
    void shoot(float x, float y, const std::string& name) {
        game->battleLayer->setPosition(480 - x, 320 - y);
        engine::Director::getInstance()->drawScene();
        const std::string path = (std::filesystem::current_path() / name).string();
        ASSERT_TRUE(engine::Runtime::saveScreenshot(path));
        EXPECT_TRUE(std::filesystem::exists(path));
    }
};

struct Shot {
    int level;
    float seconds;
    float x, y;
};
void PrintTo(const Shot& s, std::ostream* os) { *os << "level " << s.level << " at " << s.seconds << " s"; }

class LevelShotTest : public Battle2ScreenshotTest, public ::testing::WithParamInterface<Shot> {};

TEST_P(LevelShotTest, HazardsOnThePackagedLevel) {
    const Shot shot = GetParam();
    startPackaged(shot.level);
    // Nobody charges the player, who stands still and is not carried off by its stream (the
    // rivers still show): the pictures show the hazards alone.
    for (Ball* enemy : game->enemies) enemy->thinkFunction = nullptr;
    game->rivers.clear();
    seconds(shot.seconds);
    // The bombs' levels: wait until a bomb lies in the picture.
    const engine::Rect view(shot.x - 480, shot.y - 320, 960, 640);
    auto bombInView = [&] {
        for (b2Sprite* bomb : pieces<b2Sprite>(TypeBomb))
            if (view.containsPoint(bomb->getPosition())) return true;
        return false;
    };
    for (int f = 0; (shot.level == 4 || shot.level == 9) && f < 20 * 60 && !bombInView(); ++f) frames(1);
    shoot(shot.x, shot.y, "battle2-level" + std::to_string(shot.level) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelShotTest,
                         ::testing::Values(Shot{4, 4.5f, 480, 320}, Shot{5, 3.f, 600, 500}, Shot{6, 5.f, 960, 640},
                                           Shot{7, 5.f, 960, 640}, Shot{8, 6.6f, 960, 640}, Shot{9, 7.5f, 1440, 640}));

// A grass floor over the whole map.
std::vector<std::string> grass() {
    std::vector<std::string> tiles;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) tiles.push_back(floorTile(1, 240.f + 480 * i, 160.f + 320 * j));
    return tiles;
}

TEST_F(Battle2ScreenshotTest, SkillLooksAndTheirMarks) {
    start(5, levelText(grass(), {},
                       {hero(900, 640), enemy(3, 1080, 660), enemy(6, 780, 520), enemy(2, 1250, 860),
                        enemy(7, 700, 800)}));
    untilPlaying();
    for (Ball* enemy : game->enemies) enemy->thinkFunction = nullptr;
    game->castSkill(game->player, 205);             // freezing look, ice on the enemies around
    game->castSkill(game->enemies.at(2), 210);      // reaction look on an enemy
    game->castSkill(game->enemies.at(3), 206);      // slime look, slime coats
    seconds(0.4f);
    shoot(960, 660, "battle2-skills.png");
}

TEST_F(Battle2ScreenshotTest, TapOverlayOverAStonedPlayer) {
    start(5, levelText(grass(), {}, {hero(900, 640), enemy(3, 1060, 640), enemy(2, 1500, 1000)}));
    untilPlaying();
    for (Ball* enemy : game->enemies) enemy->thinkFunction = nullptr;
    game->castSkill(game->enemies.at(0), 208);
    seconds(0.5f);
    shoot(960, 640, "battle2-tap.png");
}

}  // namespace
