// What the levels look like, drawn offscreen: every level's ready view (which must show the
// player's insect), its far corner with the rim at the map's edge, the trap tiles cracking
// and the pits they leave; and a floor without seams at any fractional camera offset (the
// knock-out shake). The pictures (level-*.png) stay in the test's working folder.

#include <SDL_image.h>

#include <filesystem>

#include "Battle2Fixture.h"
#include "BattleSeed.h"

using namespace battle2;

namespace {

class LevelArtTest : public BattleTest {
protected:
    engine::BackendKind backendKind() const override { return engine::BackendKind::Offscreen; }
    void SetUp() override {
        BattleTest::SetUp();
        BattleSeed::fix(1);
    }
    // Draws the frame as the player sees it and saves it under `name`.
    std::string shoot(const std::string& name) {
        engine::Director::getInstance()->drawScene();
        const std::string path = (std::filesystem::current_path() / name).string();
        EXPECT_TRUE(engine::Runtime::saveScreenshot(path));
        return path;
    }
    // The same with the map's point (x, y) at the screen's middle.
    std::string shootAt(float x, float y, const std::string& name) {
        game->battleLayer->setPosition(480 - x, 320 - y);
        return shoot(name);
    }
};

class EveryLevel : public LevelArtTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryLevel, TheReadyViewShowsThePlayerAndTheFarCornerShowsTheRim) {
    const std::string level = "level-" + std::to_string(GetParam());
    startPackaged(GetParam());
    ASSERT_NE(game->player, nullptr);
    seconds(1.0f);
    ASSERT_EQ(game->battleState, BattleReady);
    // The camera has not moved yet: the player's whole insect is on the first screen.
    engine::Vec2 onScreen = game->player->getPosition() + game->battleLayer->getPosition();
    EXPECT_TRUE(engine::Rect(45, 45, 960 - 90, 640 - 90).containsPoint(onScreen))
        << onScreen.x << "," << onScreen.y;
    shoot(level + "-start.png");
    shootAt(1440, 960, level + "-edge.png");
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::Range(0, 20));

TEST_F(LevelArtTest, TrapTilesCrackThenLeavePits) {
    startPackaged(8);
    // Nobody moves, and the player's insect leaves its stream: the pictures show the tiles.
    for (Ball* enemy : game->enemies) enemy->thinkFunction = nullptr;
    game->rivers.clear();
    // The warning blinks five times a second: one of two frames a tenth apart shows it.
    seconds(1.5f);
    shootAt(960, 640, "level-8-cracking-a.png");
    seconds(0.1f);
    shootAt(960, 640, "level-8-cracking-b.png");
    seconds(6.4f);
    shootAt(960, 640, "level-8-pits.png");
}

// Near-black pixels on the line of `count` pixels from (x, y) in steps of (dx, dy): a seam
// shows the black behind the map.
int darkPixels(SDL_Surface* s, int x, int y, int dx, int dy, int count) {
    int n = 0;
    for (int i = 0; i < count; ++i, x += dx, y += dy) {
        const auto* p = static_cast<const unsigned char*>(s->pixels) + y * s->pitch + x * 4;
        n += p[0] + p[1] + p[2] < 60;
    }
    return n;
}

TEST_F(LevelArtTest, TheFloorShowsNoSeamAtFractionalOffsets) {
    startPackaged(1);
    for (Ball* enemy : game->enemies) enemy->thinkFunction = nullptr;
    // The middle of the map, where tiles meet at x = 960 and y = 640; the scene moved by
    // fractions of a pixel as during the shake.
    game->battleLayer->setPosition(-480, -320);
    for (float offset : {-4.9f, -3.5f, -2.25f, -0.5f, 0.f, 0.4f, 1.75f, 3.3f, 4.6f}) {
        SCOPED_TRACE(offset);
        game->getParent()->setPosition(offset, offset);
        SDL_Surface* loaded = IMG_Load(shoot("level-seam.png").c_str());
        ASSERT_NE(loaded, nullptr);
        SDL_Surface* frame = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(frame, nullptr);
        // Away from the screen's border, which the moved scene uncovers.
        for (int x = 8; x < frame->w - 8; ++x) {
            EXPECT_LT(darkPixels(frame, x, 0, 0, 1, frame->h), frame->h / 4) << "column " << x;
        }
        for (int y = 8; y < frame->h - 8; ++y) {
            EXPECT_LT(darkPixels(frame, 0, y, 1, 0, frame->w), frame->w / 4) << "row " << y;
        }
        SDL_FreeSurface(frame);
    }
}

}  // namespace
