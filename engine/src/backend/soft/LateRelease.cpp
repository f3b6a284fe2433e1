/*
 * Queues owners under a mutex for one thread, which swaps the whole queue out and destroys it
 * unlocked.
 */
#include "backend/soft/LateRelease.h"

namespace engine::soft {

LateRelease::LateRelease() : m_thread([this] { serve(); }) {}

LateRelease::~LateRelease() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void LateRelease::release(std::shared_ptr<void> owner) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held.push_back(std::move(owner));
    }
    m_wake.notify_one();
}

void LateRelease::serve() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_held.empty(); });
        std::vector<std::shared_ptr<void>> dropping;
        dropping.swap(m_held);
        const bool stopping = m_stopping;
        lock.unlock();
        // Freed without the lock, so a release() meanwhile waits for no destructor.
        dropping.clear();
        lock.lock();
        // An owner queued during the unlocked clear gets another pass before the thread ends.
        if (stopping && m_held.empty()) return;
    }
}

}  // namespace engine::soft
