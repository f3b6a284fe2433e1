#pragma once
// Scheduler: per-frame updates and interval callbacks, by target node and key. The action
// manager is ticked first in every frame, then the updates (by priority, then order of
// scheduling), then the interval callbacks. Unscheduling during a tick is safe; what is
// scheduled during a tick first runs in the next frame.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class ActionManager;
class Node;

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    /// Calls target->update(dt) every frame; a lower priority runs earlier. A target already
    /// scheduled keeps its place.
    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(Node* target);
    /// `interval` 0 runs every frame. `repeat` counts the extra runs (Node::REPEAT_FOREVER).
    /// With an interval > 0 a callback fires on the frame where its time is reached and is
    /// handed the elapsed time since its last call; several intervals in one frame fire once each.
    /// A `delay` > 0 makes the first call come after `delay` instead of after one interval.
    /// A key already scheduled for the target is replaced.
    void schedule(const Callback& callback, Node* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void unschedule(const std::string& key, Node* target);
    bool isScheduled(const std::string& key, const Node* target) const;
    void unscheduleAllForTarget(Node* target);
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    void unscheduleAll();

    /// The action manager ticked at the start of every update (the director sets it).
    void setActionManager(ActionManager* actionManager) { m_actionManager = actionManager; }
    /// Advances time: actions, updates, then callbacks. `dt` is multiplied by the time scale.
    void update(float dt);
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

    /// Entries in the tables, removed ones not yet compacted included (for tests of growth).
    std::size_t tableSize() const { return m_updates.size() + m_pendingUpdates.size() + m_timers.size(); }

private:
    struct UpdateEntry {
        Node* target;
        int priority;
        bool paused;
        bool removed;
    };
    struct Timer {
        Callback callback;
        Node* target;
        std::string key;
        float interval;
        unsigned repeat;
        float delay;
        float elapsed;
        float sinceLastCall;
        unsigned timesExecuted;
        bool delayDone;
        bool paused;
        bool removed;
    };
    void insertUpdate(const UpdateEntry& entry);
    void runTimer(Timer& timer, float dt);
    void fire(Timer& timer);
    void markRemoved(Timer& timer);
    void markRemoved(UpdateEntry& entry);
    /// Counts one update or timer of `target` as gone.
    void forgetOne(const Node* target);
    void setPaused(const Node* target, bool paused);
    bool hasAnything(const Node* target) const;
    void compact();

    ActionManager* m_actionManager = nullptr;
    std::vector<UpdateEntry> m_updates;         // sorted by priority, then order of scheduling
    std::vector<UpdateEntry> m_pendingUpdates;  // scheduled during a tick, merged after it
    // Owned one by one so that a callback may schedule more while it runs.
    std::vector<std::unique_ptr<Timer>> m_timers;
    // Live updates and timers per target: pausing a node with nothing scheduled costs nothing.
    std::unordered_map<const Node*, unsigned> m_targetCounts;
    float m_timeScale = 1.f;
    bool m_updating = false;
    bool m_needsCompaction = false;
};

}  // namespace engine
