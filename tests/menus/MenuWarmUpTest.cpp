// While the home screen idles, the pictures of every menu screen are decoded ahead: opening a
// screen for the first time then decodes none on the frame of the press.

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "MenuFixture.h"
#include "engine/Texture.h"

namespace {

using namespace menus;

// A tap on widget `name`, looked for under the first widget named `within` when one is given.
struct Press {
    const char* within;
    const char* name;
};

struct ScreenPath {
    const char* screen;
    std::vector<Press> presses;
};

class MenuWarmUpTest : public MenuTest {
protected:
    // Home frames until nothing decoded ahead waits to be taken in, at most about 10 s.
    void idleUntilWarm() {
        engine::TextureCache* pictures = engine::TextureCache::getInstance();
        for (int i = 0; i < 600 && (i < 60 || pictures->hasPendingPreloads()); ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_FALSE(pictures->hasPendingPreloads());
    }
};

TEST_F(MenuWarmUpTest, OpeningAnyMenuScreenAfterTheHomeScreenIdledDecodesNoPicture) {
    const ScreenPath paths[] = {
        {"level map", {{nullptr, "copyBtn"}}},
        {"pre-game panel", {{nullptr, "copyBtn"}, {"level1", "btn"}}},
        {"roster", {{nullptr, "roleBtn"}}},
        {"skill panel", {{nullptr, "roleBtn"}, {nullptr, "toSkillDesc"}}},
        {"shop", {{nullptr, "shopBtn"}}},
        {"lucky wheel", {{nullptr, "copyBtn"}, {nullptr, "lotteryBtn"}}},
        {"achievements", {{nullptr, "copyBtn"}, {nullptr, "achieveBtn"}}},
        {"settings", {{nullptr, "copyBtn"}, {nullptr, "settingBtn"}}},
    };
    for (const ScreenPath& path : paths) {
        SCOPED_TRACE(path.screen);
        launch();
        data()->setTeachingMode(2);
        idleUntilWarm();
        const std::size_t warmed = engine::TextureCache::getInstance()->textureCount();
        for (const Press& press : path.presses) {
            engine::ui::Widget* widget = press.within ? testenv::findIn(testenv::findInScene(press.within), press.name)
                                                      : testenv::findInScene(press.name);
            ASSERT_TRUE(tapAndSettle(widget, press.name));
        }
        EXPECT_EQ(engine::TextureCache::getInstance()->textureCount(), warmed);
    }
}

}  // namespace
