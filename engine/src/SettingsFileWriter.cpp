/*
 * Writes settings text on a background thread, so that the caller need not wait for the disk.
 * write puts a document in a single pending slot and wakes the thread, which takes it out and
 * saves it; failures are kept for the caller to collect. One mutex guards the shared fields.
 */
#include "SettingsFileWriter.h"

#include "engine/FileUtils.h"

namespace engine {

// The lock must be released before join, because the thread needs it to see `m_stopping`.
SettingsFileWriter::~SettingsFileWriter() {
    if (!m_thread.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void SettingsFileWriter::write(std::string path, std::string text) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Replaces a document not yet taken, so quick successive writes may save just the newest.
        m_pending = Document{std::move(path), std::move(text)};
        if (!m_thread.joinable()) m_thread = std::thread(&SettingsFileWriter::run, this);
    }
    m_wake.notify_one();
}

void SettingsFileWriter::waitUntilWritten() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_written.wait(lock, [this] { return !m_pending && !m_writing; });
}

std::string SettingsFileWriter::takeFailedPath() {
    // Asked every frame: no lock while nothing failed.
    if (!m_failed.load(std::memory_order_acquire)) return std::string();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failed.store(false, std::memory_order_relaxed);
    std::string path;
    path.swap(m_failedPath);
    return path;
}

bool SettingsFileWriter::lastWriteFailed() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastFailed;
}

void SettingsFileWriter::run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_stopping; });
        // A document still pending is written before the thread ends.
        if (!m_pending) return;
        Document document = std::move(*m_pending);
        m_pending.reset();
        m_writing = true;
        // Unlocked during the disk access, so that write can queue the next document meanwhile.
        lock.unlock();
        const bool written = FileUtils::getInstance()->writeStringToFile(document.text, document.path);
        lock.lock();
        m_writing = false;
        m_lastFailed = !written;
        if (!written) {
            m_failedPath = document.path;
            m_failed.store(true, std::memory_order_release);
        }
        if (!m_pending) m_written.notify_all();
    }
}

}  // namespace engine
