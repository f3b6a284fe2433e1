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
    // Closes the database, writes the settings and lets the data folder go.
    void applicationWillTerminate() override;

    // A testing start: above 0, the launch chooses this level and runs its battle in place
    // of the home screen.
    void setStartLevel(int level) { m_startLevel = level; }
    // A testing start: every battle's random draws start from `seed` instead of the clock.
    void setBattleSeed(long seed) {
        m_seedFixed = true;
        m_battleSeed = seed;
    }

private:
    int m_startLevel = 0;
    bool m_seedFixed = false;
    long m_battleSeed = 0;
};
