#pragma once
// Runtime: picks a backend (window, offscreen or headless), wires it to the director and
// runs the frame loop. The host's main() and the tests start the engine through it.

#include <string>
#include <vector>

#include "engine/EventDispatcher.h"

namespace engine {

class Application;

enum class BackendKind { Window, Offscreen, Headless };

/// Why the last Runtime::init failed.
enum class StartFailure {
    None,
    /// A window was asked for and no display answered (the reason is in the log file only).
    NoDisplay,
    /// Anything else, told in an error line.
    Other,
};

struct RuntimeOptions {
    BackendKind backend = BackendKind::Headless;
    int width = 960;
    int height = 640;
    /// The window's title (the game view's name is its own).
    std::string windowTitle = "Insect Arena";
    /// Folder of the packaged resources; empty keeps the FileUtils default.
    std::string resourceRoot;
    /// The player's writable folder; empty uses $XDG_DATA_HOME/insect-arena/ (else ~/.local/share/insect-arena/).
    std::string writablePath;
    /// A log file in the writable folder that every log line is appended to; empty writes none.
    std::string logFileName;
};

/// One scripted touch: at frame `frame` (0-based, applied before that frame runs).
struct ScriptedTouch {
    int frame = 0;
    EventDispatcher::TouchPhase phase = EventDispatcher::TouchPhase::Began;
    float x = 0.f;
    float y = 0.f;
};

/// Parses a touch script: one event per line, "frame down|move|up x y" in design pixels;
/// blank lines and lines starting with '#' are skipped. On a bad line returns false and
/// sets `error` to a message naming the line.
bool parseTouchScript(const std::string& text, std::vector<ScriptedTouch>& touches, std::string& error);

struct RunOptions {
    /// Frames to run, then stop: at a fixed 1/60 s without a window, in real time in a window.
    /// 0 runs until the window closes or the game ends.
    int frames = 0;
    /// Written after the last frame (offscreen and window backends).
    std::string screenshotPath;
    std::vector<ScriptedTouch> touches;
};

class Runtime {
public:
    /// Sets up files, the backend and the director. False (with a log line) when the backend cannot start.
    static bool init(const RuntimeOptions& options);
    /// Tears down the director, caches and the backend. Safe to call twice.
    static void shutdown();
    /// Calls the launch handler, then runs frames as `run` says. Returns the process exit code.
    static int run(Application& app, const RunOptions& run);
    /// Ends the process with `code` after its run: the application's terminate handler runs,
    /// the settings and the log reach the disk and the decoding threads stop, while the scenes,
    /// pictures and renderer are left to the system, which frees them at once rather than one
    /// by one. A window is shut down in full first.
    [[noreturn]] static void exitProcess(Application& app, int code);
    /// One fixed frame of `dt` seconds (tests drive the engine with it).
    static void stepFrame(float dt = 1.f / 60.f);
    /// Saves what the last frame drew as a PNG. False without a drawing backend.
    static bool saveScreenshot(const std::string& path);
    static BackendKind backend();
    static StartFailure startFailure();
};

}  // namespace engine
