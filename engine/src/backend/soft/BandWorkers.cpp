/*
 * Splits a job into bands: the calling thread draws band 0 and a standing thread draws each
 * further one. A call publishes the job, a countdown and a new generation under the mutex, wakes
 * the threads, then waits for the countdown. One run at a time, since all three are shared.
 */
#include "backend/soft/BandWorkers.h"

#include <algorithm>

namespace engine::soft {

BandWorkers::BandWorkers(int bands) : m_bands(std::max(1, bands)) {
    for (int band = 1; band < m_bands; ++band) m_threads.emplace_back([this, band] { serve(band); });
}

BandWorkers::~BandWorkers() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_start.notify_all();
    for (std::thread& thread : m_threads) thread.join();
}

int BandWorkers::bandsFor(unsigned processors) {
    // Past four bands the frame's memory traffic, not the processors, sets the pace.
    return int(std::clamp(processors, 1u, 4u));
}

void BandWorkers::run(const std::function<void(int)>& job) {
    if (m_threads.empty()) {
        job(0);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_job = &job;
        m_running = int(m_threads.size());
        // A thread that finishes early finds its `seen` equal to this and sleeps, so no band runs
        // twice.
        ++m_generation;
    }
    m_start.notify_all();
    job(0);
    std::unique_lock<std::mutex> lock(m_mutex);
    // The threads borrow `job` by pointer, so it must outlive their last call.
    m_done.wait(lock, [this] { return m_running == 0; });
    m_job = nullptr;
}

void BandWorkers::serve(int band) {
    uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_start.wait(lock, [&] { return m_stopping || m_generation != seen; });
        if (m_stopping) return;
        seen = m_generation;
        const std::function<void(int)>* job = m_job;
        lock.unlock();
        (*job)(band);
        lock.lock();
        if (--m_running == 0) m_done.notify_one();
    }
}

}  // namespace engine::soft
