#pragma once
// BandWorkers: a few threads that each take one horizontal band of a frame. Every band is
// drawn by one thread with all of the frame's draws in their order, so the picture is the
// same as drawn on one thread, and no two threads touch the same pixel.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::soft {

class BandWorkers {
public:
    /// `bands` bands (at least 1); the calling thread draws the first, a thread each the rest.
    explicit BandWorkers(int bands);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    int bands() const { return m_bands; }
    /// Runs `job(band)` for every band at once; returns when all are done.
    void run(const std::function<void(int band)>& job);
    /// The bands a machine of this many processors is worth.
    static int bandsFor(unsigned processors);

private:
    void serve(int band);

    int m_bands = 1;
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_start;
    std::condition_variable m_done;
    const std::function<void(int)>* m_job = nullptr;
    uint64_t m_generation = 0;
    int m_running = 0;
    bool m_stopping = false;
};

}  // namespace engine::soft
