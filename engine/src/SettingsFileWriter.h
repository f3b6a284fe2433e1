#pragma once
// Writes whole settings documents on a thread of its own, so that a frame never waits for the
// disk. Each write is atomic (temporary file, fsync, rename); a document handed over while an
// older one still waits replaces it, so writes never go out of order and the file on disk is
// always a whole document, the newest written.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class SettingsFileWriter {
public:
    SettingsFileWriter() = default;
    /// Waits for the document handed over last, then ends the thread.
    ~SettingsFileWriter();
    SettingsFileWriter(const SettingsFileWriter&) = delete;
    SettingsFileWriter& operator=(const SettingsFileWriter&) = delete;

    /// Hands `text` over to be written to `path`, without waiting; the thread starts on first use.
    void write(std::string path, std::string text);
    /// Blocks until everything handed over is written or has failed.
    void waitUntilWritten();
    /// The path of a write that failed since the last call, else empty. Failures are told on
    /// the caller's thread, never the writer's, so that logging stays on the main thread.
    std::string takeFailedPath();
    /// Whether the newest write done so far failed (false before the first one).
    bool lastWriteFailed();

private:
    struct Document {
        std::string path;
        std::string text;
    };
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_written;
    std::optional<Document> m_pending;
    bool m_writing = false;
    bool m_stopping = false;
    std::string m_failedPath;
    std::atomic<bool> m_failed{false};
    bool m_lastFailed = false;
    std::thread m_thread;
};

}  // namespace engine
