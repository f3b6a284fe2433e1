#pragma once
// Backend: what the runtime starts to show frames: an SDL window, an offscreen surface or
// nothing at all (headless). Private to the engine.

#include <string>

namespace engine {

class Application;
class Renderer;

class Backend {
public:
    virtual ~Backend() = default;

    /// The renderer frames are drawn with; nullptr when nothing is drawn.
    virtual Renderer* renderer() = 0;
    /// Shows the window, if there is one (the real-time loop starts).
    virtual void show() {}
    /// Delivers pending window events: touches to the director, minimise and restore to
    /// `app`. Returns false once the window was closed.
    virtual bool pumpEvents(Application& app) { return true; }
    /// Asks the backend to keep every finished frame so that a screenshot can be taken later.
    virtual void keepFrames() {}
    /// Writes the last finished frame as a PNG; false (with a log line) when impossible.
    virtual bool saveScreenshot(const std::string& path) = 0;
};

}  // namespace engine
