#pragma once
// LateRelease: lets go of large memory on a thread of its own. Handing tens of megabytes back
// to the system (a battle's floor picture) takes milliseconds; the frame that drops such a
// picture hands it here and goes on.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::soft {

class LateRelease {
public:
    LateRelease();
    /// Lets go of whatever is still held, then stops the thread.
    ~LateRelease();
    LateRelease(const LateRelease&) = delete;
    LateRelease& operator=(const LateRelease&) = delete;

    /// Takes `owner` and drops it on the thread, soon.
    void release(std::shared_ptr<void> owner);

private:
    void serve();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<std::shared_ptr<void>> m_held;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace engine::soft
