/*
 * Starts the engine on one of three backends, drives its frames and takes it down again.
 * Runtime::init creates the backend and gives its renderer to the director. Runtime::run launches
 * the application, draws a first scene and enters the frame loop, where events, scripted touches
 * and one director step follow each other. The functions share one process-wide state, so init
 * must succeed before run, and shutdown or exitProcess ends what init began.
 */
#include "engine/Runtime.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include "PictureDecoder.h"
#include "RuntimeInternal.h"
#include "backend/Backend.h"
#include "backend/headless/HeadlessBackend.h"
#include "backend/sdl/OffscreenBackend.h"
#include "backend/sdl/WindowBackend.h"
#include "engine/Application.h"
#include "engine/AudioPlayer.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/UserDefault.h"

namespace engine {

namespace {

struct RuntimeState {
    bool initialised = false;
    StartFailure failure = StartFailure::None;
    RuntimeOptions options;
    std::unique_ptr<Backend> backend;
};

// Allocated on first use and not deleted, so the backend is not torn down by static destruction;
// Runtime::shutdown destroys it at a chosen moment.
RuntimeState& state() {
    static auto* s = new RuntimeState();
    return *s;
}

const float kFixedFrame = 1.f / 60.f;
// A stalled real-time frame (a dragged window, a debugger) must not become one huge step.
const double kLongestFrame = 0.1;

// A null result means the start failed. `failure` is changed for a missing display alone;
// otherwise the value the caller put there beforehand stands.
std::unique_ptr<Backend> createBackend(const RuntimeOptions& options, StartFailure& failure) {
    switch (options.backend) {
    case BackendKind::Window: {
        bool noDisplay = false;
        std::unique_ptr<Backend> window =
            WindowBackend::create(options.width, options.height, options.windowTitle, noDisplay);
        if (noDisplay) failure = StartFailure::NoDisplay;
        return window;
    }
    case BackendKind::Offscreen:
        return OffscreenBackend::create(options.width, options.height);
    case BackendKind::Headless:
        break;
    }
    return std::make_unique<HeadlessBackend>();
}

// Plays the scripted touches of frame `frame`; `next` walks the list sorted by frame.
void playTouches(const std::vector<ScriptedTouch>& touches, std::size_t& next, int frame) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // `next` persists between frames, so no touch is played twice. With touches at frames 0, 0 and
    // 3, frame 0 plays two, frames 1 and 2 none, and frame 3 the last.
    while (next < touches.size() && touches[next].frame <= frame) {
        const ScriptedTouch& t = touches[next++];
        dispatcher->dispatchTouch(t.phase, 0, Vec2(t.x, t.y));
    }
}

// The sort must be stable: a "down" and an "up" on the same frame have to keep their order from
// the script.
std::vector<ScriptedTouch> sortedByFrame(std::vector<ScriptedTouch> touches) {
    std::stable_sort(touches.begin(), touches.end(),
                     [](const ScriptedTouch& a, const ScriptedTouch& b) { return a.frame < b.frame; });
    return touches;
}

// Runs `run.frames` frames (0: until the window closes or the game ends). In a window each
// frame takes its real time, paced by the director's frame interval; without one every
// frame is a fixed 1/60 s, run as fast as possible.
void runFrames(Application& app, const RunOptions& run, const std::vector<ScriptedTouch>& touches, bool realTime) {
    Backend& backend = *state().backend;
    Director* director = Director::getInstance();
    const double frequency = double(SDL_GetPerformanceFrequency());
    // Set just before the loop, so the first real-time step is close to zero and does not include
    // the launch.
    Uint64 last = SDL_GetPerformanceCounter();
    std::size_t next = 0;
    for (int frame = 0; run.frames == 0 || frame < run.frames; ++frame) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        if (!backend.pumpEvents(app)) break;
        playTouches(touches, next, frame);
        // Checked after events and touches, so a game ended by one of them gets no further step.
        if (director->isEnded()) break;
        // Reading a window's frame back costs; only the last one is saved.
        if (frame + 1 == run.frames && !run.screenshotPath.empty()) backend.keepFrames();
        if (!realTime) {
            Runtime::stepFrame(kFixedFrame);
            continue;
        }
        // Measured from frame start to frame start, so the previous frame's sleep counts too.
        // After a stall of 2 s the game still advances by 0.1 s.
        double dt = std::min(double(frameStart - last) / frequency, kLongestFrame);
        last = frameStart;
        Runtime::stepFrame(float(dt));
        double interval = director->getAnimationInterval();
        // Written as a negation so that NaN falls back to 1/60 s as well as zero and negative
        // intervals.
        if (!(interval > 0.0)) interval = kFixedFrame;
        double spent = double(SDL_GetPerformanceCounter() - frameStart) / frequency;
        // The cast drops the fraction: with an interval of 16.67 ms and 5.2 ms spent, 11.47
        // becomes a delay of 11 ms.
        if (spent < interval) SDL_Delay(Uint32((interval - spent) * 1000.0));
    }
    if (next < touches.size())
        logWarning("touch script: %zu events after the last frame were not played", touches.size() - next);
}

}  // namespace

namespace runtime {

Size frameSize() {
    const RuntimeOptions& options = state().options;
    return Size(float(options.width), float(options.height));
}

}  // namespace runtime

// All or nothing: `touches` is replaced after the last line has parsed and is left alone on an
// error. Blank lines and lines starting with # are skipped but still counted, so the number in
// `error` matches the text. "12 down 100 50.5" gives frame 12, Began, at (100, 50.5).
bool parseTouchScript(const std::string& text, std::vector<ScriptedTouch>& touches, std::string& error) {
    std::vector<ScriptedTouch> parsed;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#') continue;

        std::string phase, x, y, extra;
        words >> phase >> x >> y;
        // A filled `y` proves that all four words were there; a fifth word makes the line invalid.
        const bool complete = !y.empty() && !(words >> extra);
        ScriptedTouch touch;
        char* end = nullptr;
        errno = 0;
        long frame = std::strtol(first.c_str(), &end, 10);
        // strtol alone would accept "+5" or "-0", which the digit test refuses. `end` catches
        // "12x", errno a number too big for long, and the upper bound one too big for int.
        const bool frameOk = complete && *end == '\0' && errno == 0 && frame >= 0 && frame <= 0x7fffffff &&
                             std::isdigit(static_cast<unsigned char>(first[0]));
        touch.frame = int(frame);
        bool phaseOk = true;
        if (phase == "down")
            touch.phase = EventDispatcher::TouchPhase::Began;
        else if (phase == "move")
            touch.phase = EventDispatcher::TouchPhase::Moved;
        else if (phase == "up")
            touch.phase = EventDispatcher::TouchPhase::Ended;
        else
            phaseOk = false;
        // The whole word must be a number. isfinite refuses "inf" and "nan", and also "1e99",
        // which overflows a float to infinity.
        auto readCoordinate = [](const std::string& word, float& out) {
            char* stop = nullptr;
            out = std::strtof(word.c_str(), &stop);
            return !word.empty() && *stop == '\0' && std::isfinite(out);
        };
        const bool coordinatesOk = complete && readCoordinate(x, touch.x) && readCoordinate(y, touch.y);
        if (!frameOk || !phaseOk || !coordinatesOk) {
            error = "line " + std::to_string(number) + ": expected \"frame down|move|up x y\", got \"" + line + "\"";
            return false;
        }
        parsed.push_back(touch);
    }
    touches = std::move(parsed);
    return true;
}

// Starting while already running shuts the old run down first. The failure is preset to Other, so
// each early return reports one.
bool Runtime::init(const RuntimeOptions& options) {
    RuntimeState& s = state();
    if (s.initialised) shutdown();
    s.failure = StartFailure::Other;
    if (options.width <= 0 || options.height <= 0) {
        logError("cannot start: frame size %dx%d", options.width, options.height);
        return false;
    }
    FileUtils* files = FileUtils::getInstance();
    // The writable folder has to be set first, because the log file's path is built from it.
    if (!options.writablePath.empty()) files->setWritablePath(options.writablePath);
    if (!options.logFileName.empty()) Log::openFile(files->getWritablePath() + options.logFileName);
    if (!options.resourceRoot.empty()) files->setResourceRoot(options.resourceRoot);
    std::error_code ec;
    if (!std::filesystem::is_directory(files->getResourceRoot(), ec))
        logWarning("resource folder %s not found: pictures, sounds and levels will be missing",
                   files->getResourceRoot().c_str());
    // Settings read before now came from another folder.
    UserDefault::destroyInstance();

    // Stored before the backend exists, so after a failed creation Runtime::backend() names the
    // kind that was tried.
    s.options = options;
    s.backend = createBackend(options, s.failure);
    if (!s.backend) return false;
    s.failure = StartFailure::None;
    Director::getInstance()->setRenderer(s.backend->renderer());
    if (options.backend == BackendKind::Window) AudioPlayer::getInstance()->openDevice();
    s.initialised = true;
    return true;
}

// Does not return. The application is told first, while the engine still works. Only a window gets
// the full shutdown; the other backends just stop the decoder, drop the settings object and close
// the log.
void Runtime::exitProcess(Application& app, int code) {
    app.applicationWillTerminate();
    RuntimeState& s = state();
    if (s.initialised && s.options.backend == BackendKind::Window) {
        shutdown();
    } else if (s.initialised) {
        PictureDecoder::instance().stop();
        UserDefault::destroyInstance();
        if (!s.options.logFileName.empty()) Log::closeFile();
    }
    // _Exit neither flushes stdio buffers nor runs static destructors, so pending output must be
    // flushed here.
    std::fflush(nullptr);
    std::_Exit(code);
}

// Does nothing unless init succeeded, so a second call is harmless. Scenes, frames and textures
// are let go while the backend still exists.
void Runtime::shutdown() {
    RuntimeState& s = state();
    if (!s.initialised) return;
    Director* director = Director::getInstance();
    director->reset();
    director->setRenderer(nullptr);
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    UserDefault::destroyInstance();
    AudioPlayer::getInstance()->closeDevice();
    AudioPlayer::getInstance()->clearHistory();
    // Search paths are the game's; the next start sets its own.
    FileUtils::getInstance()->setSearchPaths({});
    s.backend.reset();
    // SDL must outlast the window backend, hence after the reset. The log closes last so that the
    // steps above can still write to it.
    if (s.options.backend == BackendKind::Window) SDL_Quit();
    if (!s.options.logFileName.empty()) Log::closeFile();
    s.initialised = false;
}

// Returns 0 on success and 1 when the run could not start, the application refused to launch or
// the screenshot failed.
int Runtime::run(Application& app, const RunOptions& run) {
    RuntimeState& s = state();
    if (!s.initialised) {
        logError("Runtime::run called before Runtime::init");
        return 1;
    }
    if (run.frames < 0) {
        logError("cannot run %d frames", run.frames);
        return 1;
    }
    // Without a last frame known, a window keeps every frame for the screenshot.
    if (!run.screenshotPath.empty() && run.frames == 0) s.backend->keepFrames();
    if (!app.applicationDidFinishLaunching()) return 1;
    Director* director = Director::getInstance();
    // The renderer and the mouse need a view even when the game made none.
    if (!director->getOpenGLView()) director->setOpenGLView(GLView::create(""));
    // The first scene runs before any event, so that a touch of frame 0 finds it.
    director->drawScene();

    std::vector<ScriptedTouch> touches = sortedByFrame(run.touches);
    s.backend->show();
    runFrames(app, run, touches, s.options.backend == BackendKind::Window);

    if (!run.screenshotPath.empty() && !saveScreenshot(run.screenshotPath)) return 1;
    return 0;
}

// Advances the director by `dt` seconds without pumping events or playing touches; runFrames does
// those itself.
void Runtime::stepFrame(float dt) { Director::getInstance()->mainLoop(dt); }

bool Runtime::saveScreenshot(const std::string& path) {
    RuntimeState& s = state();
    if (!s.backend) {
        logError("no screenshot %s: the engine is not running", path.c_str());
        return false;
    }
    return s.backend->saveScreenshot(path);
}

BackendKind Runtime::backend() { return state().options.backend; }

// Describes the latest init and survives shutdown; before any init it is None.
StartFailure Runtime::startFailure() { return state().failure; }

}  // namespace engine
