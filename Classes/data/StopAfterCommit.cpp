/*
 * Kills the process on request with a signal that cannot be caught, so no exit handlers run.
 */
#include "StopAfterCommit.h"

#include <csignal>
#include <cstdlib>

#include "engine/Log.h"

namespace StopAfterCommit {

void here() {
    // Looked up once per process; even an empty value counts as asked.
    static const bool asked = std::getenv(EnvironmentVariable) != nullptr;
    if (!asked) return;
    engine::log("stopping right after the commit (%s)", EnvironmentVariable);
    std::raise(SIGKILL);
}

}  // namespace StopAfterCommit
