// Drawn offscreen for a person to look at: map-<size>-first.png, map-<size>-last.png and
// pregame-<size>.png in the test's working folder.

#include <filesystem>

#include "LevelScene.h"
#include "MenuFixture.h"

namespace {

using namespace menus;

// Takes three pictures of the level map at each of three screen sizes: the first page, the
// pre-game panel of node 3 and the last page. The size goes to launch and into the file names, so
// the runs do not overwrite each other. Apart from the presses and the saving, nothing about the
// pictures is checked.
struct Shape {
    int width, height;
};

class LevelScreenshotTest : public MenuTest, public ::testing::WithParamInterface<Shape> {
protected:
    engine::BackendKind backendKind() const override { return engine::BackendKind::Offscreen; }
    void shoot(const std::string& name) {
        // Draws the current state first, so the saved picture shows the result of the last press.
        engine::Director::getInstance()->drawScene();
        const std::string path = (std::filesystem::current_path() / name).string();
        ASSERT_TRUE(engine::Runtime::saveScreenshot(path));
    }
};

TEST_P(LevelScreenshotTest, MapPagesAndThePreGamePanel) {
    const Shape shape = GetParam();
    const std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
    launch(shape.width, shape.height);
    data()->setTeachingMode(2);
    SettingsKeys::setInt(SettingsKeys::LevelNum, 2);
    SettingsKeys::setLevelStars(1, 3);
    SettingsKeys::setLevelStars(2, 2);
    ASSERT_TRUE(tapAndSettle("copyBtn"));
    LevelScene* map = screen<LevelScene>();
    ASSERT_NE(map, nullptr);
    shoot("map-" + size + "-first.png");
    ASSERT_TRUE(tapAndSettle(testenv::findIn(testenv::findIn(map->mapPanel, "level3"), "btn"), "node 3"));
    shoot("pregame-" + size + ".png");
    ASSERT_TRUE(tapAndSettle(testenv::findIn(map->preGamePanel, "closeBtn"), "close"));
    // Seven presses lead from page 0 to page 7, the last one.
    for (int page = 0; page < 7; ++page) ASSERT_TRUE(tapAndSettle("toRight"));
    shoot("map-" + size + "-last.png");
}

INSTANTIATE_TEST_SUITE_P(Shapes, LevelScreenshotTest, ::testing::Values(Shape{960, 640}, Shape{1136, 640}, Shape{960, 720}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
