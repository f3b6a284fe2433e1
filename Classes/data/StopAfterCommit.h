#pragma once
// A hook for the kill test: with IA_STOP_AFTER_COMMIT in the environment, the game kills
// itself right after a database commit that settings must follow and before they are written,
// the one moment at which the two files disagree.

namespace StopAfterCommit {

inline constexpr const char* EnvironmentVariable = "IA_STOP_AFTER_COMMIT";

// Ends the process with SIGKILL when the hook is asked for; else nothing.
void here();

}  // namespace StopAfterCommit
