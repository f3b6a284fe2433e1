/*
 * Calls nodes' per-frame updates and keyed timers once per tick, after the action manager has run.
 * Callbacks may schedule and unschedule freely, because the tables keep their shape during a tick:
 * removed entries are only marked, new updates wait in a pending list, and compact sweeps up
 * afterwards. A count of live entries per node lets calls for nodes with nothing scheduled return
 * at once.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "ActionTiming.h"
#include "engine/ActionManager.h"
#include "engine/Node.h"

namespace engine {

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() { unscheduleAll(); }

bool Scheduler::hasAnything(const Node* target) const { return m_targetCounts.count(target) != 0; }

// Keeps the list sorted with lower priorities first. upper_bound places an entry behind its
// equals: a new 0 in 0, 0, 5 lands at index 2, so equal priorities run in the order they were
// added.
void Scheduler::insertUpdate(const UpdateEntry& entry) {
    auto at = std::upper_bound(m_updates.begin(), m_updates.end(), entry.priority,
                               [](int priority, const UpdateEntry& e) { return priority < e.priority; });
    m_updates.insert(at, entry);
}

// A node has at most one live update. A second call is ignored, even with another priority or
// pause flag; unschedule first to change them.
void Scheduler::scheduleUpdate(Node* target, int priority, bool paused) {
    if (!target) return;
    for (const auto* list : {&m_updates, &m_pendingUpdates})
        for (const UpdateEntry& e : *list)
            if (e.target == target && !e.removed) return;
    ++m_targetCounts[target];
    target->m_mayBeInTables = true;
    UpdateEntry entry{target, priority, paused, false};
    if (m_updating)
        m_pendingUpdates.push_back(entry);
    else
        insertUpdate(entry);
}

// Must run once for each entry removed, which the `removed` checks in markRemoved ensure. Timers
// without a target have no count but still need the compaction.
void Scheduler::forgetOne(const Node* target) {
    auto it = m_targetCounts.find(target);
    if (it != m_targetCounts.end() && --it->second == 0) m_targetCounts.erase(it);
    m_needsCompaction = true;
}

void Scheduler::markRemoved(UpdateEntry& entry) {
    if (entry.removed) return;
    entry.removed = true;
    forgetOne(entry.target);
}

void Scheduler::markRemoved(Timer& timer) {
    if (timer.removed) return;
    timer.removed = true;
    forgetOne(timer.target);
}

void Scheduler::unscheduleUpdate(Node* target) {
    if (!hasAnything(target)) return;
    for (auto* list : {&m_updates, &m_pendingUpdates})
        for (UpdateEntry& e : *list)
            if (e.target == target) markRemoved(e);
    if (!m_updating) compact();
}

// A live timer with the same target and key is replaced, not joined. `repeat` counts the calls
// after the first, so 2 means three calls. A timer without a target cannot start paused.
void Scheduler::schedule(const Callback& callback, Node* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    if (!callback) return;
    for (auto& timer : m_timers)
        if (!timer->removed && timer->target == target && timer->key == key) markRemoved(*timer);
    m_timers.push_back(std::unique_ptr<Timer>(new Timer{callback, target, key, std::max(interval, 0.f), repeat,
                                                        delay, 0.f, 0.f, 0, delay <= 0.f, target && paused, false}));
    if (target) {
        ++m_targetCounts[target];
        target->m_mayBeInTables = true;
    }
    if (!m_updating && m_needsCompaction) compact();
}

void Scheduler::unschedule(const std::string& key, Node* target) {
    for (auto& timer : m_timers)
        if (!timer->removed && timer->target == target && timer->key == key) markRemoved(*timer);
    if (!m_updating && m_needsCompaction) compact();
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
    for (const auto& timer : m_timers)
        if (!timer->removed && timer->target == target && timer->key == key) return true;
    return false;
}

// Timers without a target are not reached from here; they go through unschedule with a null target
// or through unscheduleAll.
void Scheduler::unscheduleAllForTarget(Node* target) {
    if (!target || !hasAnything(target)) return;
    for (auto* list : {&m_updates, &m_pendingUpdates})
        for (UpdateEntry& e : *list)
            if (e.target == target) markRemoved(e);
    for (auto& timer : m_timers)
        if (timer->target == target) markRemoved(*timer);
    if (!m_updating) compact();
}

// Affects existing entries only; anything scheduled later brings its own pause flag.
void Scheduler::setPaused(const Node* target, bool paused) {
    if (!hasAnything(target)) return;
    for (auto* list : {&m_updates, &m_pendingUpdates})
        for (UpdateEntry& e : *list)
            if (e.target == target) e.paused = paused;
    for (auto& timer : m_timers)
        if (timer->target == target) timer->paused = paused;
}

void Scheduler::pauseTarget(Node* target) { setPaused(target, true); }

void Scheduler::resumeTarget(Node* target) { setPaused(target, false); }

void Scheduler::unscheduleAll() {
    for (auto* list : {&m_updates, &m_pendingUpdates})
        for (UpdateEntry& e : *list) markRemoved(e);
    for (auto& timer : m_timers) markRemoved(*timer);
    if (!m_updating) compact();
}

void Scheduler::update(float dt) {
    dt *= m_timeScale;
    if (m_actionManager) m_actionManager->update(dt);

    m_updating = true;
    // m_updates does not grow during the tick: new entries wait in m_pendingUpdates.
    for (std::size_t i = 0; i < m_updates.size(); ++i) {
        if (m_updates[i].removed || m_updates[i].paused) continue;
        Node* target = m_updates[i].target;
        // The update may drop the last other reference to its own node, so it is held until the
        // call returns.
        target->retain();
        target->update(dt);
        target->release();
    }
    // The count is fixed beforehand, so timers added by callbacks first run in the next tick. The
    // vector may still grow: the Timer objects are on the heap and do not move.
    const std::size_t timerCount = m_timers.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        Timer& timer = *m_timers[i];
        if (!timer.removed && !timer.paused) runTimer(timer, dt);
    }
    m_updating = false;

    // An update both scheduled and unscheduled within this tick never reaches the main list.
    for (const UpdateEntry& e : m_pendingUpdates)
        if (!e.removed) insertUpdate(e);
    m_pendingUpdates.clear();
    if (m_needsCompaction) compact();
}

void Scheduler::runTimer(Timer& timer, float dt) {
    timer.elapsed += dt;
    timer.sinceLastCall += dt;
    if (!timer.delayDone) {
        if (!detail::reaches(timer.elapsed, timer.delay)) return;
        // Time beyond the delay counts towards the first interval, so a late tick does not shift
        // the timer.
        timer.elapsed -= timer.delay;
        timer.delayDone = true;
        fire(timer);
        if (timer.interval <= 0.f) return;
    } else if (timer.interval <= 0.f) {
        fire(timer);
        return;
    }
    // Tested again before each call, since the callback may have removed or paused this timer.
    while (!timer.removed && !timer.paused && detail::reaches(timer.elapsed, timer.interval)) {
        timer.elapsed -= timer.interval;
        fire(timer);
    }
}

// The last call marks the timer removed before the callback runs, so the callback can schedule the
// same key again without losing the new timer.
void Scheduler::fire(Timer& timer) {
    ++timer.timesExecuted;
    if (timer.repeat != Node::REPEAT_FOREVER && timer.timesExecuted > timer.repeat) markRemoved(timer);
    float passed = timer.sinceLastCall;
    timer.sinceLastCall = 0.f;
    // The timer object lives until the compaction after the tick, so the callback may
    // unschedule itself; its node is kept alive through the call.
    Node* target = timer.target;
    if (target) target->retain();
    timer.callback(passed);
    if (target) target->release();
}

void Scheduler::compact() {
    m_needsCompaction = false;
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(), [](const UpdateEntry& e) { return e.removed; }),
                    m_updates.end());
    // Destroyed last, once the table is whole: their callbacks may release nodes whose
    // destructors come back here.
    std::vector<std::unique_ptr<Timer>> dead;
    // Survivors slide forward in order: A, removed B, C becomes A, C.
    std::size_t out = 0;
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        if (m_timers[i]->removed)
            dead.push_back(std::move(m_timers[i]));
        else
            m_timers[out++] = std::move(m_timers[i]);
    }
    m_timers.resize(out);
}

}  // namespace engine
