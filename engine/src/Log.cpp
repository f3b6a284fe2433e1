#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {

namespace {

struct LogState {
    bool echo = true;
    std::function<void(const std::string&)> sink;
};

LogState& state() {
    static LogState s;
    return s;
}

std::string formatLine(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) return std::string();
    std::vector<char> buffer(std::size_t(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    std::string line(buffer.data(), std::size_t(length));
    // The line's own newline is added here; a format that brings one would double it.
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

}  // namespace

void log(const char* format, ...) {
    LogState& s = state();
    // Nobody reads the line: it is not even formatted (the battle logs every frame).
    if (!format || (!s.echo && !s.sink)) return;
    va_list args;
    va_start(args, format);
    std::string line = formatLine(format, args);
    va_end(args);

    if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
    if (s.sink) s.sink(line);
}

namespace Log {

void setEchoEnabled(bool enabled) { state().echo = enabled; }

void setSink(std::function<void(const std::string&)> sink) { state().sink = std::move(sink); }

}  // namespace Log

}  // namespace engine
