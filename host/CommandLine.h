#pragma once
// The desktop host's command line: parsed into HostOptions so that it can be tested
// without starting anything.

#include <string>
#include <vector>

#include "engine/Runtime.h"

struct HostOptions {
    bool help = false;
    /// Debug lines on the terminal too.
    bool verbose = false;
    engine::BackendKind backend = engine::BackendKind::Window;
    /// 0 runs until the window closes or the game ends.
    int frames = 0;
    std::string screenshotPath;
    int width = 960;
    int height = 640;
    /// Empty keeps the engine's defaults.
    std::string dataDir;
    std::string resourceDir;
    std::string touchesPath;
    std::vector<engine::ScriptedTouch> touches;
    /// Above 0: a testing start straight in the battle of this level instead of the home screen.
    int battleLevel = 0;
    /// True with --seed: every battle's random draws start from `seed` instead of the clock.
    bool seedGiven = false;
    long seed = 0;
};

/// Parses argv (argv[0] is the program). Checks values and files (the resource folder and the
/// touch script must exist; the touch script must parse). False with a one-line `error`.
bool parseCommandLine(int argc, const char* const* argv, HostOptions& options, std::string& error);

/// The --help text.
std::string commandLineUsage();

engine::RuntimeOptions toRuntimeOptions(const HostOptions& options);
engine::RunOptions toRunOptions(const HostOptions& options);
