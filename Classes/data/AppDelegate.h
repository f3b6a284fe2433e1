#pragma once
// The game's application object: start-up and the background / foreground handlers.

#include "engine/Application.h"

class AppDelegate : public engine::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // A testing start: above 0, the launch chooses this level and runs its battle in place
    // of the home screen.
    void setStartLevel(int level) { m_startLevel = level; }

private:
    int m_startLevel = 0;
};
