#pragma once
// Scheduler: per-frame updates and interval callbacks, by target node and key. The action
// manager is ticked first in every frame, then the updates (by priority, then order of
// scheduling), then the interval callbacks. Unscheduling during a tick is safe.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    /// Calls target->update(dt) every frame; a lower priority runs earlier.
    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(Node* target);
    /// `interval` 0 runs every frame. `repeat` counts the extra runs (Node::REPEAT_FOREVER).
    /// With an interval > 0 a callback fires on the frame where its time is reached and is
    /// handed the elapsed time since its last call; several intervals in one frame fire once each.
    void schedule(const Callback& callback, Node* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void unschedule(const std::string& key, Node* target);
    bool isScheduled(const std::string& key, const Node* target) const;
    void unscheduleAllForTarget(Node* target);
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    void unscheduleAll();

    /// Advances time: actions, updates, then callbacks. `dt` is multiplied by the time scale.
    void update(float dt);
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

private:
    struct UpdateEntry {
        Node* target;
        int priority;
        bool paused;
        bool removed;
    };
    struct TimerEntry {
        Callback callback;
        Node* target;
        std::string key;
        float interval;
        unsigned repeat;
        float delay;
        float elapsed;
        unsigned timesExecuted;
        bool useDelay;
        bool paused;
        bool removed;
    };
    std::vector<UpdateEntry> m_updates;
    std::vector<TimerEntry> m_timers;
    float m_timeScale = 1.f;
    bool m_updating = false;
};

}  // namespace engine
