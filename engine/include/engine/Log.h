#pragma once
// The log: printf-style lines, one per call, with a trailing newline added. Every line goes to
// the log file (when one is open) and to the sink; the terminal (stderr) shows warnings and
// errors, and debug lines only when verbose.

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>

#if defined(__GNUC__)
#define IA_LOG_FORMAT __attribute__((format(printf, 1, 2)))
#else
#define IA_LOG_FORMAT
#endif

namespace engine {

enum class LogLevel { Debug, Warning, Error };

/// A debug line: for whoever reads the log file; on the terminal only when verbose.
void log(const char* format, ...) IA_LOG_FORMAT;
/// Something the player should know while the game goes on (a missing resource, a damaged file):
/// always shown.
void logWarning(const char* format, ...) IA_LOG_FORMAT;
/// Something failed (no window, progress not saved, a battle that cannot start): always shown.
void logError(const char* format, ...) IA_LOG_FORMAT;

#undef IA_LOG_FORMAT

namespace Log {
/// Log files larger than this are moved to "<path>.1" (one old file kept) and started afresh.
constexpr std::size_t kDefaultFileLimit = 1024 * 1024;

/// Terminal output at all (default on); tests turn it off and read the sink.
void setEchoEnabled(bool enabled);
/// Debug lines on the terminal too (default off).
void setVerbose(bool verbose);
/// Where terminal lines go (default stderr); nullptr restores stderr.
void setTerminal(std::FILE* stream);
/// Appends every later line to `path`. False (with a warning) when it cannot be written.
bool openFile(const std::string& path, std::size_t limitBytes = kDefaultFileLimit);
void closeFile();
/// Receives every line (without newline or level); pass nullptr to remove. Tests use it to read the log.
void setSink(std::function<void(const std::string&)> sink);
}  // namespace Log

}  // namespace engine
