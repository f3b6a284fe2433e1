/*
 * Formats printf-style messages and hands each to up to three readers: the terminal, a
 * size-limited file and a sink. The three level functions meet in emit, which drops a line before
 * formatting it when no reader wants it. The functions in Log change the one shared state that
 * emit reads, so a new setting applies from the next line on.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

namespace engine {

namespace {

struct LogState {
    bool echo = true;
    bool verbose = false;
    std::FILE* terminal = nullptr;
    std::FILE* file = nullptr;
    std::string filePath;
    std::size_t fileBytes = 0;
    std::size_t fileLimit = Log::kDefaultFileLimit;
    std::function<void(const std::string&)> sink;
};

// Built on first use, so a log call made while other globals are still being constructed finds it
// ready.
LogState& state() {
    static LogState s;
    return s;
}

std::string formatLine(const char* format, va_list args) {
    // Measuring the length uses up a va_list, so that pass works on a copy and args stays fresh
    // for the second vsnprintf.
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

const char* prefixOf(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    case LogLevel::Debug:
        break;
    }
    return "";
}

std::string rotatedPath(const std::string& path) { return path + ".1"; }

// Opens `path` for appending and starts a fresh file when the old one reached the limit.
bool openAppending(LogState& s) {
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(s.filePath, ec);
    // With a limit of 1000, a file of 1000 bytes becomes the .1 file and replaces an earlier one,
    // so old logs do not pile up. When the file does not exist yet, ec is set and the size is
    // ignored.
    if (!ec && size >= s.fileLimit) {
        std::filesystem::rename(s.filePath, rotatedPath(s.filePath), ec);
        if (ec) std::filesystem::remove(s.filePath, ec);
        size = 0;
    }
    s.file = std::fopen(s.filePath.c_str(), "a");
    if (!s.file) return false;
    // Line-buffered: the lines before a crash are in the file.
    std::setvbuf(s.file, nullptr, _IOLBF, BUFSIZ);
    s.fileBytes = ec ? 0 : std::size_t(size);
    return true;
}

void writeToFile(LogState& s, const char* prefix, const std::string& line) {
    if (!s.file) return;
    // Checked before the write, so the last line may carry the file past the limit: with a limit
    // of 1000, a 60-byte line written at 990 leaves 1050, and the next line rotates.
    if (s.fileBytes >= s.fileLimit) {
        std::fclose(s.file);
        s.file = nullptr;
        // On failure the file pointer stays null, and later lines skip the file until openFile
        // succeeds.
        if (!openAppending(s)) return;
    }
    int written = std::fprintf(s.file, "%s%s\n", prefix, line.c_str());
    if (written > 0) s.fileBytes += std::size_t(written);
}

void emit(LogLevel level, const char* format, va_list args) {
    if (!format) return;
    LogState& s = state();
    bool toTerminal = s.echo && (level != LogLevel::Debug || s.verbose);
    // Nobody reads the line: it is not even formatted (the battle logs every frame).
    if (!toTerminal && !s.file && !s.sink) return;
    std::string line = formatLine(format, args);
    const char* prefix = prefixOf(level);
    if (toTerminal)
        std::fprintf(s.terminal ? s.terminal : stderr, "%s%s\n", prefix, line.c_str());
    writeToFile(s, prefix, line);
    // The sink gets the bare text, without the level prefix or the newline.
    if (s.sink) s.sink(line);
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(LogLevel::Debug, format, args);
    va_end(args);
}

void logWarning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(LogLevel::Warning, format, args);
    va_end(args);
}

void logError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(LogLevel::Error, format, args);
    va_end(args);
}

namespace Log {

void setEchoEnabled(bool enabled) { state().echo = enabled; }

void setVerbose(bool verbose) { state().verbose = verbose; }

void setTerminal(std::FILE* stream) { state().terminal = stream; }

bool openFile(const std::string& path, std::size_t limitBytes) {
    closeFile();
    LogState& s = state();
    s.filePath = path;
    s.fileLimit = limitBytes > 0 ? limitBytes : kDefaultFileLimit;
    if (!openAppending(s)) {
        // No file is open at this point, so the warning can reach just the terminal and the sink.
        logWarning("cannot write the log file %s", path.c_str());
        return false;
    }
    char stamp[32] = "";
    std::time_t now = std::time(nullptr);
    if (std::tm* local = std::localtime(&now)) std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", local);
    writeToFile(s, "", std::string("--- log opened ") + stamp);
    return true;
}

void closeFile() {
    LogState& s = state();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.fileBytes = 0;
}

void setSink(std::function<void(const std::string&)> sink) { state().sink = std::move(sink); }

}  // namespace Log

}  // namespace engine
