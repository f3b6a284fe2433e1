/*
 * Parses touch scripts from a table of good and bad texts, then runs whole applications through
 * Runtime::run and inspects what they leave behind. The run launches the app, whose launch builds
 * the view, the scene and a touch listener, and the listener notes the director's frame count with
 * each touch. Afterwards the tests compare those notes, the exit code, the log and the director's
 * final count with what RunOptions asked for. The director and the audio player are reached as
 * singletons, so their state can be read once the run has returned.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "EngineTestEnv.h"
#include "engine/Application.h"
#include "engine/AudioPlayer.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

using namespace engine;
using Phase = EventDispatcher::TouchPhase;

namespace {

// touches is compared only when ok is true and errorMentions only when it is false, so a row
// leaves the one it does not use empty.
struct ScriptCase {
    const char* text;
    bool ok;
    std::vector<ScriptedTouch> touches;
    const char* errorMentions;
};

TEST(ParseTouchScriptTest, ReadsGoodScriptsAndNamesTheBadLine) {
    const ScriptCase cases[] = {
        {"", true, {}, ""},
        {"# a comment\n\n   \n", true, {}, ""},
        {"0 down 10 20\n3 move 11.5 -2\n3 up 12 0\n", true,
         {{0, Phase::Began, 10, 20}, {3, Phase::Moved, 11.5f, -2}, {3, Phase::Ended, 12, 0}}, ""},
        {"  # indented comment\r\n5 down 1 2\r\n", true, {{5, Phase::Began, 1, 2}}, ""},
        {"0 down 1 2\n1 press 3 4\n", false, {}, "line 2"},
        {"-1 down 1 2\n", false, {}, "line 1"},
        {"1.5 down 1 2\n", false, {}, "line 1"},
        {"x down 1 2\n", false, {}, "line 1"},
        {"1 down 1\n", false, {}, "line 1"},
        {"1 down 1 2 3\n", false, {}, "line 1"},
        {"1 down 1 nan\n", false, {}, "line 1"},
        {"1 down 1px 2\n", false, {}, "line 1"},
        {"99999999999 down 1 2\n", false, {}, "line 1"},
    };
    for (const ScriptCase& c : cases) {
        // The list starts with a stale entry so that both outcomes show: a good script must
        // replace it, even with nothing for an empty text, and a bad one must leave it.
        std::vector<ScriptedTouch> touches{{7, Phase::Ended, 1, 1}};
        std::string error;
        EXPECT_EQ(parseTouchScript(c.text, touches, error), c.ok) << c.text;
        if (c.ok) {
            ASSERT_EQ(touches.size(), c.touches.size()) << c.text;
            for (std::size_t i = 0; i < touches.size(); ++i) {
                EXPECT_EQ(touches[i].frame, c.touches[i].frame) << c.text;
                EXPECT_EQ(touches[i].phase, c.touches[i].phase) << c.text;
                EXPECT_EQ(touches[i].x, c.touches[i].x) << c.text;
                EXPECT_EQ(touches[i].y, c.touches[i].y) << c.text;
            }
        } else {
            EXPECT_NE(error.find(c.errorMentions), std::string::npos) << c.text << " -> " << error;
            EXPECT_EQ(touches.size(), 1u) << "a bad script leaves the list as it was";
        }
    }
}

// An application whose launch runs a scene that records touches with the frame they came in.
class RecordingApp : public Application {
public:
    bool launchResult = true;
    bool endOnTouch = false;
    std::vector<std::pair<unsigned, Phase>> seen;
    std::vector<Vec2> where;

    bool applicationDidFinishLaunching() override {
        if (!launchResult) return false;
        Director* director = Director::getInstance();
        GLView* view = GLView::create("Runtime test");
        view->setDesignResolutionSize(960, 640, ResolutionPolicy::FIXED_HEIGHT);
        director->setOpenGLView(view);
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        scene->addChild(layer);
        auto* listener = EventListenerTouchOneByOne::create();
        // Each listener callback holds its own copy of record, because they run after this
        // function has returned. The copies keep the app's address, so the app must outlive the
        // touches.
        auto record = [this](Touch* touch, Phase phase) {
            // The total counts the frames already finished, so a touch played before frame 4 is
            // noted with 4.
            seen.emplace_back(Director::getInstance()->getTotalFrames(), phase);
            where.push_back(touch->getLocation());
        };
        listener->onTouchBegan = [this, record](Touch* t, Event*) {
            record(t, Phase::Began);
            // The touch is recorded before the end is asked for, and the true below claims it, so
            // that its later moves and release come to this listener too.
            if (endOnTouch) Director::getInstance()->end();
            return true;
        };
        listener->onTouchMoved = [record](Touch* t, Event*) { record(t, Phase::Moved); };
        listener->onTouchEnded = [record](Touch* t, Event*) { record(t, Phase::Ended); };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

class RuntimeTest : public testenv::EngineTest {};

TEST_F(RuntimeTest, RunsExactlyTheAskedFramesAndPlaysTouchesBeforeTheirFrame) {
    RecordingApp app;
    RunOptions run;
    run.frames = 10;
    // Out of order on purpose: the runtime plays them by frame, file order within a frame.
    run.touches = {{4, Phase::Moved, 110, 210}, {0, Phase::Began, 100, 200}, {4, Phase::Ended, 120, 220}};
    EXPECT_EQ(Runtime::run(app, run), 0);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 10u);
    ASSERT_EQ(app.seen.size(), 3u);
    EXPECT_EQ(app.seen[0], std::make_pair(0u, Phase::Began));
    // Frames 0 to 3 are finished when this touch arrives. The move stands before the release
    // because the script lists them in that order for the same frame.
    EXPECT_EQ(app.seen[1], std::make_pair(4u, Phase::Moved));
    EXPECT_EQ(app.seen[2], std::make_pair(4u, Phase::Ended));
    EXPECT_EQ(app.where[0], Vec2(100, 200));
    EXPECT_EQ(app.where[2], Vec2(120, 220));
    EXPECT_EQ(Application::getInstance(), &app);
    EXPECT_EQ(app.getTargetPlatform(), Application::Platform::Linux);
}

TEST_F(RuntimeTest, AFailedLaunchExitsWithOneAndRunsNoFrame) {
    RecordingApp app;
    app.launchResult = false;
    RunOptions run;
    run.frames = 5;
    EXPECT_EQ(Runtime::run(app, run), 1);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 0u);
}

TEST_F(RuntimeTest, HeadlessCannotTakeAScreenshotAndSaysSo) {
    RecordingApp app;
    RunOptions run;
    run.frames = 1;
    run.screenshotPath = m_dataDir + "shot.png";
    // The missing picture alone turns the exit code to 1, although the launch succeeded.
    EXPECT_EQ(Runtime::run(app, run), 1);
    EXPECT_TRUE(logContains("shot.png"));
    EXPECT_FALSE(std::filesystem::exists(run.screenshotPath));
}

TEST_F(RuntimeTest, WithoutAFrameCountTheLoopEndsWhenTheGameEnds) {
    RecordingApp app;
    app.endOnTouch = true;
    RunOptions run;
    run.touches = {{3, Phase::Began, 1, 1}};
    EXPECT_EQ(Runtime::run(app, run), 0);
    // Frames 0, 1 and 2 finish; the touch due before frame 3 then ends the game, so frame 3 is not
    // counted.
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 3u);
}

TEST_F(RuntimeTest, TheSilentAudioPlayerRecordsEffectsAndLogsAMissingFileOnce) {
    AudioPlayer* audio = AudioPlayer::getInstance();
    audio->playEffect("music/none.mp3");
    audio->playEffect("music/none.mp3");
    EXPECT_EQ(audio->getPlayedEffects(), (std::vector<std::string>{"music/none.mp3", "music/none.mp3"}));
    // Both requests are in the history, but the missing file is logged once. The count is checked
    // before the music call below, so nothing that call logs can change it.
    EXPECT_EQ(m_log.size(), 1u);
    EXPECT_TRUE(logContains("music/none.mp3"));
    audio->playBackgroundMusic("music/none.mp3");
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->clearHistory();
    EXPECT_TRUE(audio->getPlayedEffects().empty());
}

}  // namespace
