// One of each piece in a world, and insects wearing each overlay, drawn offscreen to a PNG
// in the test's working folder (pieces-screenshot.png) for a person to look at.

#include "PieceTestFixture.h"

#include "engine/Layer.h"
#include "engine/Runtime.h"

#include "Bomb.h"
#include "Coin.h"
#include "FloatZone.h"
#include "HardShield.h"
#include "SkillNode.h"
#include "b2Box.h"
#include "shield.h"

#include <filesystem>

using engine::Vec2;

namespace {

class PiecesScreenshotTest : public piecetest::PieceTest {
protected:
    engine::BackendKind backendKind() const override { return engine::BackendKind::Offscreen; }
};

}  // namespace

TEST_F(PiecesScreenshotTest, OneOfEachPieceAndEveryOverlay) {
    battle->addChild(engine::LayerColor::create(engine::Color4B(70, 120, 60, 255), 960.f, 640.f), 0);

    // Top row: the obstacles, walls and pickups.
    add(HardShield::create(battle, TypeHardObstacle, Vec2(80.f, 560.f), "a_objects2.png"));
    add(b2Box::create(battle, TypeHardObstacle, Vec2(220.f, 560.f), "a_objects4.png"));
    add(Shield::create(battle, TypeBreakableWall, Vec2(360.f, 560.f), "a_objects1.png"));
    add(Shield::create(battle, TypeBreakableWall, Vec2(460.f, 560.f), "a_objects1.png"))->updateWall();
    add(Bomb::create(battle, TypeBomb, Vec2(560.f, 560.f)));
    add(FloatZone::create(battle, TypeBomb, Vec2(630.f, 560.f)));
    add(Coin::create(battle, TypeCoin, Vec2(700.f, 560.f)));
    add(SkillNode::create(battle, TypeFreezingPickup, Vec2(780.f, 560.f)));
    add(SkillNode::create(battle, TypeBombPickup, Vec2(870.f, 560.f)));

    // Middle row: the player's insect and plain enemies of several kinds and looks.
    player(Vec2(80.f, 400.f));
    insect(TypeEnemy, Vec2(220.f, 400.f), 2, 1);
    insect(TypeEnemy, Vec2(360.f, 400.f), 5, 16);
    insect(TypeEnemy, Vec2(500.f, 400.f), 8, 1)->showStoneZone();

    // Bottom rows: one overlay each.
    const float x0 = 80.f, dx = 140.f;
    insect(TypeEnemy, Vec2(x0, 240.f))->addDizzyEffect();
    insect(TypeEnemy, Vec2(x0 + dx, 240.f))->addFreezingEffect();
    insect(TypeEnemy, Vec2(x0 + 2 * dx, 240.f))->addSlimeOn();
    insect(TypeEnemy, Vec2(x0 + 3 * dx, 240.f))->addDefyCircle();
    insect(TypeEnemy, Vec2(x0 + 4 * dx, 240.f))->addSupersonicEffect();
    insect(TypeEnemy, Vec2(x0 + 5 * dx, 240.f))->massLevelUp();
    insect(TypeEnemy, Vec2(x0, 90.f))->addSlimeEffect();
    insect(TypeEnemy, Vec2(x0 + dx, 90.f))->showFreezingEffect();
    insect(TypeEnemy, Vec2(x0 + 2 * dx, 90.f))->addFloatEffect();
    insect(TypeEnemy, Vec2(x0 + 3 * dx, 90.f))->bombBoom();
    insect(TypeEnemy, Vec2(x0 + 4 * dx, 90.f))->addStormEffect();

    frames(15);
    const std::string path = (std::filesystem::current_path() / "pieces-screenshot.png").string();
    ASSERT_TRUE(engine::Runtime::saveScreenshot(path));
    EXPECT_TRUE(std::filesystem::exists(path));
}
