// The desktop start-up: reads the command line, starts the engine's runtime with the chosen
// backend and runs the game's application object.

#include <cstdio>
#include <filesystem>
#include <string>

#include "AppDelegate.h"
#include "CommandLine.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {

// Bad command lines exit with 2, distinct from a game that fails to start (1); so does a
// window asked for where there is no display, which other options would fix.
const int kUsageError = 2;
const int kNoDisplay = 2;

int usageError(const std::string& message) {
    std::fprintf(stderr, "insect-arena: %s (see --help)\n", message.c_str());
    return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    if (!parseCommandLine(argc, argv, options, error)) return usageError(error);
    if (options.help) {
        std::fputs(commandLineUsage().c_str(), stdout);
        return 0;
    }
    if (!options.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.dataDir, ec);
        if (!std::filesystem::is_directory(options.dataDir, ec))
            return usageError("--data-dir: cannot create \"" + options.dataDir + "\"");
    }

    engine::Log::setVerbose(options.verbose);
    if (!engine::Runtime::init(toRuntimeOptions(options))) {
        if (engine::Runtime::startFailure() != engine::StartFailure::NoDisplay) return 1;
        std::fputs("insect-arena: no display could be opened; --offscreen or --headless run without one\n", stderr);
        return kNoDisplay;
    }
    engine::log("insect-arena starting");
    AppDelegate app;
    if (options.battleLevel > 0) app.setStartLevel(options.battleLevel);
    if (options.seedGiven) app.setBattleSeed(options.seed);
    engine::Runtime::exitProcess(app, engine::Runtime::run(app, toRunOptions(options)));
}
