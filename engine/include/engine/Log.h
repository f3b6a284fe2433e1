#pragma once
// The debug log: printf-style lines, one per call, with a trailing newline added.

#include <functional>
#include <string>

namespace engine {

/// Writes one formatted line to the log (stderr unless disabled) and to the sink, if any.
void log(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

namespace Log {
/// Echo lines to stderr (default on).
void setEchoEnabled(bool enabled);
/// Receives every line (without newline); pass nullptr to remove. Tests use it to read the log.
void setSink(std::function<void(const std::string&)> sink);
}  // namespace Log

}  // namespace engine
