#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "EngineTestEnv.h"
#include "engine/Application.h"
#include "engine/AudioPlayer.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

using namespace engine;
using Phase = EventDispatcher::TouchPhase;

namespace {

class LifeCycleApp : public Application {
public:
    std::vector<std::string> calls;
    std::vector<Vec2> touches;

    bool applicationDidFinishLaunching() override {
        Director* director = Director::getInstance();
        GLView* view = GLView::create("Insect window");
        view->setDesignResolutionSize(960, 640, ResolutionPolicy::FIXED_HEIGHT);
        director->setOpenGLView(view);
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        scene->addChild(layer);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch* t, Event*) {
            calls.push_back("began");
            touches.push_back(t->getLocation());
            return true;
        };
        listener->onTouchMoved = [this](Touch* t, Event*) {
            calls.push_back("moved");
            touches.push_back(t->getLocation());
        };
        listener->onTouchEnded = [this](Touch* t, Event*) {
            calls.push_back("ended");
            touches.push_back(t->getLocation());
        };
        listener->onTouchCancelled = [this](Touch*, Event*) { calls.push_back("cancelled"); };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
};

// SDL's dummy video driver gives a real window backend without a display.
class WindowBackendTest : public testenv::EngineTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        testenv::EngineTest::SetUp();
    }
    BackendKind backendKind() const override { return BackendKind::Window; }

    static SDL_Window* theWindow() {
        SDL_Window* window = nullptr;
        for (Uint32 id = 1; id < 16 && !window; ++id) window = SDL_GetWindowFromID(id);
        return window;
    }
    // Events name their window, as real ones do (SDL maps the mouse into the frame by it).
    static void pushMouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = SDL_GetWindowID(theWindow());
            event.motion.x = x;
            event.motion.y = y;
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.windowID = SDL_GetWindowID(theWindow());
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        SDL_PushEvent(&event);
    }
    static void pushWindow(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        event.window.windowID = SDL_GetWindowID(theWindow());
        SDL_PushEvent(&event);
    }
    static void pushQuit() {
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }
};

TEST_F(WindowBackendTest, MouseIsTheFingerMinimiseIsTheBackgroundAndQuitEndsTheLoop) {
    LifeCycleApp app;
    // A mouse move without a held button is no touch; the frame (960x640) is the design area.
    pushMouse(SDL_MOUSEMOTION, 5, 5);
    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 40);
    pushMouse(SDL_MOUSEMOTION, 110, 50);
    pushMouse(SDL_MOUSEBUTTONUP, 120, 60);
    pushMouse(SDL_MOUSEBUTTONDOWN, 300, 300);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    pushWindow(SDL_WINDOWEVENT_RESTORED);  // an un-maximise: not a return from the background
    pushQuit();

    RunOptions run;
    run.screenshotPath = m_dataDir + "window.png";
    EXPECT_EQ(Runtime::run(app, run), 0);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"began", "moved", "ended", "began", "cancelled", "background",
                                                   "foreground"}));
    ASSERT_GE(app.touches.size(), 3u);
    EXPECT_EQ(app.touches[0], Vec2(100, 600));
    EXPECT_EQ(app.touches[1], Vec2(110, 590));
    EXPECT_EQ(app.touches[2], Vec2(120, 580));
    EXPECT_TRUE(std::filesystem::exists(run.screenshotPath));

    SDL_Window* window = theWindow();
    ASSERT_NE(window, nullptr);
    // The view's name is not the window's title.
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Insect Arena");
}

TEST_F(WindowBackendTest, AFrameCountRunsThatManyFramesInRealTimeThenSavesTheLast) {
    LifeCycleApp app;
    RunOptions run;
    run.frames = 30;
    run.screenshotPath = m_dataDir + "last.png";
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Runtime::run(app, run), 0);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 30u);
    // Paced by the 1/60 s frame interval, as a player's window is.
    EXPECT_GE(seconds, 0.45);
    EXPECT_TRUE(std::filesystem::exists(run.screenshotPath));
}

// A resized window shows the whole frame at its own shape: bars beside a wider window, above
// and below a squarer one; the mouse maps back into frame pixels either way.
TEST_F(WindowBackendTest, AResizedWindowKeepsTheWholeFrameCentredAndTheMouseMapsIntoIt) {
    struct Case {
        int width, height;
        // Where the frame's top-left corner lands in the window (the frame keeps scale 1).
        int left, top;
    };
    for (const Case& c : {Case{1920, 640, 480, 0}, Case{960, 960, 0, 160}}) {
        LifeCycleApp app;
        SDL_Window* window = theWindow();
        ASSERT_NE(window, nullptr);
        SDL_SetWindowSize(window, c.width, c.height);
        SDL_Event resized{};
        resized.type = SDL_WINDOWEVENT;
        resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        resized.window.windowID = SDL_GetWindowID(window);
        resized.window.data1 = c.width;
        resized.window.data2 = c.height;
        SDL_PushEvent(&resized);
        SDL_PumpEvents();
        pushMouse(SDL_MOUSEBUTTONDOWN, c.left + 100, c.top + 40);
        pushMouse(SDL_MOUSEBUTTONUP, c.left + 900, c.top + 600);
        pushQuit();
        EXPECT_EQ(Runtime::run(app, RunOptions{}), 0);
        ASSERT_EQ(app.touches.size(), 2u) << c.width << "x" << c.height;
        EXPECT_EQ(app.touches[0], Vec2(100, 600)) << c.width << "x" << c.height;
        EXPECT_EQ(app.touches[1], Vec2(900, 40)) << c.width << "x" << c.height;
        // The view keeps the design it was given at the start.
        EXPECT_EQ(Director::getInstance()->getVisibleSize(), Size(960, 640));
        Director::getInstance()->reset();
    }
}

// The window loads the mixer when it opens the sound device; an effect and music then play.
TEST_F(WindowBackendTest, TheWindowOpensTheSoundDeviceAndPlaysEffectsAndMusic) {
    AudioPlayer* audio = AudioPlayer::getInstance();
    audio->playEffect("height_960/music/button.mp3");
    audio->playBackgroundMusic("height_960/music/main.mp3");
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    audio->closeDevice();
    EXPECT_TRUE(audio->openDevice());
    audio->playEffect("height_960/music/button.mp3");
    EXPECT_FALSE(logContains("sound"));
    EXPECT_FALSE(logContains("music"));
}

}  // namespace
