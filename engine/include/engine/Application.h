#pragma once
// Application: the game's entry object. The runtime calls the launch handler once, and the
// background and foreground handlers when the window is minimised and restored.

namespace engine {

class Application {
public:
    enum class Platform { Linux, Windows, Mac, Android, IPhone, IPad };

    Application();
    virtual ~Application();
    /// The one application object, or nullptr.
    static Application* getInstance();

    /// Called once the engine is ready; returns false to stop the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    /// Called once just before the process ends (Runtime::exitProcess): closes what must be
    /// closed, such as a database. Nothing by default.
    virtual void applicationWillTerminate() {}

    Platform getTargetPlatform() const;
};

}  // namespace engine
