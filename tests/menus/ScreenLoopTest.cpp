// Going round every loop the buttons allow, many times: the scene stack stays at most 3 deep
// and the memory in use stays flat.

#include <malloc.h>

#include "LevelScene.h"
#include "MenuFixture.h"
#include "UIScene.h"

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's own count of the heap in use (its allocator replaces malloc's).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using namespace menus;

std::size_t bytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

class ScreenLoopTest : public MenuTest {
protected:
    void checkDepth() {
        EXPECT_LE(stackDepth(), 3u);
        maxDepth = std::max(maxDepth, stackDepth());
    }
    LevelScene* map() const { return screen<LevelScene>(); }
    engine::ui::Widget* node(const char* place) const { return testenv::findIn(testenv::findIn(map()->mapPanel, place), "btn"); }

    // home -> map -> pre-game -> battle -> win -> map -> home
    void winLoop() {
        ASSERT_TRUE(tapAndSettle("copyBtn"));
        checkDepth();
        ASSERT_TRUE(tapAndSettle(node("level1"), "node 1"));
        ASSERT_TRUE(tapAndSettle(testenv::findIn(map()->preGamePanel, "startBtn"), "start"));
        checkDepth();
        ASSERT_TRUE(winBattleByScript());
        ASSERT_TRUE(tapAndSettle(testenv::findIn(winOverlay(), "backBtn"), "win overlay's back"));
        checkDepth();
        ASSERT_NE(map(), nullptr);
        ASSERT_TRUE(tapAndSettle("homeBtn"));
        ASSERT_NE(screen<UIScene>(), nullptr);
    }
    // home -> map -> pre-game (buy, close) -> pages -> the buttons of screens not built yet -> home
    void menuLoop() {
        ASSERT_TRUE(tapAndSettle("copyBtn"));
        ASSERT_TRUE(tapAndSettle(node("special1"), "special node"));
        ASSERT_TRUE(tapAndSettle(testenv::findIn(map()->preGamePanel, "changeRole"), "change insect"));
        checkDepth();
        ASSERT_TRUE(tapAndSettle(testenv::findIn(map()->preGamePanel, "closeBtn"), "close"));
        ASSERT_TRUE(tapAndSettle("toRight"));
        ASSERT_TRUE(tapAndSettle("toLeft"));
        for (const char* name : {"lotteryBtn", "achieveBtn", "settingBtn", "roleBtn", "shopBtn"}) {
            ASSERT_TRUE(tapAndSettle(name));
            checkDepth();
        }
        ASSERT_TRUE(tapAndSettle("homeBtn"));
        ASSERT_NE(screen<UIScene>(), nullptr);
    }

    std::size_t maxDepth = 0;
};

TEST_F(ScreenLoopTest, TwoHundredRoundsKeepTheStackBoundedAndTheMemoryFlat) {
    launch();
    data()->setTeachingMode(2);
    engine::Log::setSink(nullptr);
    // Warm-up: pictures, fonts and layouts are cached once.
    winLoop();
    menuLoop();
    frames(2);
    const std::size_t before = bytesInUse();
    for (int round = 0; round < 200 && !HasFatalFailure(); ++round) {
        // A whole battle every tenth round keeps the run short; the menus go round every time.
        if (round % 10 == 0) winLoop();
        menuLoop();
    }
    frames(2);
    const std::size_t after = bytesInUse();
    EXPECT_LE(maxDepth, 3u);
    // Flat: well under what 200 rounds would leave behind if one map or battle leaked.
    EXPECT_LT(after, before + 1024 * 1024) << "before " << before << " after " << after;
}

}  // namespace
