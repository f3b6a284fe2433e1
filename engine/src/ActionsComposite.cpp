/*
 * Builds actions out of other actions: run in order, run together, repeated, or eased. A composite
 * retains its inner actions, starts and stops them, and passes time a finished one did not use to
 * the next. Any inner step may run a callback that stops the composite, which clears m_target, so
 * the step loops test it before they go on. The update() methods that call advanceTo() let a
 * composite be driven by a fraction, as the ease does with its inner action.
 */
#include <algorithm>
#include <cmath>

#include "ActionTiming.h"
#include "CreateUtil.h"
#include "engine/Actions.h"
#include "engine/Node.h"

namespace engine {

namespace {

// Retains the non-null actions of `list` into `out`; returns their total or longest duration.
template <class List>
float adopt(const List& list, std::vector<FiniteTimeAction*>& out, bool longest) {
    // Null entries are dropped here, so the other methods need no null checks. Durations 1, 0.5
    // and 2 give 3.5 for a sequence and 2 for a spawn.
    float duration = 0.f;
    for (FiniteTimeAction* action : list) {
        if (!action) continue;
        action->retain();
        out.push_back(action);
        duration = longest ? std::max(duration, action->getDuration()) : duration + action->getDuration();
    }
    return duration;
}

// Takes no references to the copies; create() retains them through adopt().
std::vector<FiniteTimeAction*> cloneAll(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(actions.size());
    for (FiniteTimeAction* action : actions) copies.push_back(action->clone());
    return copies;
}

void releaseAll(std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* action : actions) action->release();
    actions.clear();
}

}  // namespace

// ---- Sequence ----

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new Sequence();
    sequence->initWithDuration(adopt(actions, sequence->m_actions, false));
    return detail::autoreleased(sequence);
}

Sequence::~Sequence() { releaseAll(m_actions); }

Sequence* Sequence::clone() const { return create(cloneAll(m_actions)); }

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_index = 0;
    // Later actions start only when their turn comes, so they see the node as the earlier ones
    // left it.
    if (!m_actions.empty()) m_actions[0]->startWithTarget(target);
}

void Sequence::stop() {
    // Only the current action is running: earlier ones were stopped in step() and later ones have
    // not started.
    if (m_index < m_actions.size()) m_actions[m_index]->stop();
    ActionInterval::stop();
}

// Goes by position, not elapsed time: a sequence of instants has duration 0 and would otherwise
// count as done before it ran.
bool Sequence::isDone() const { return m_index >= m_actions.size(); }

// One step may pass through several actions. With actions of 0.5 s and 1 s, a step of 0.7 finishes
// the first, which returns 0.2, and then starts the second and steps it by 0.2.
float Sequence::step(float dt) {
    const float given = dt;
    while (m_index < m_actions.size()) {
        FiniteTimeAction* current = m_actions[m_index];
        dt = current->step(dt);
        // A callback inside may have stopped this sequence (or removed its node).
        if (!m_target) return 0.f;
        if (!current->isDone()) {
            m_elapsed += given;
            return 0.f;
        }
        current->stop();
        if (++m_index < m_actions.size()) m_actions[m_index]->startWithTarget(m_target);
    }
    // Counts only the time used; advanceTo() measures from m_elapsed, so it must stay exact
    // although isDone() ignores it.
    m_elapsed += given - dt;
    return dt;
}

void Sequence::update(float t) { advanceTo(t); }

// ---- Spawn ----

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = new Spawn();
    spawn->initWithDuration(adopt(actions, spawn->m_actions, true));
    return detail::autoreleased(spawn);
}

Spawn::~Spawn() { releaseAll(m_actions); }

Spawn* Spawn::clone() const { return create(cloneAll(m_actions)); }

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (FiniteTimeAction* action : m_actions) action->startWithTarget(target);
}

void Spawn::stop() {
    // Finished members were stopped when they finished.
    for (FiniteTimeAction* action : m_actions)
        if (!action->isDone()) action->stop();
    ActionInterval::stop();
}

bool Spawn::isDone() const {
    return std::all_of(m_actions.begin(), m_actions.end(), [](const FiniteTimeAction* a) { return a->isDone(); });
}

float Spawn::step(float dt) {
    float leftover = dt;
    bool allDone = true;
    for (FiniteTimeAction* action : m_actions) {
        // A finished member has already been stopped and must not be stepped again while the
        // longer ones run on.
        if (action->isDone()) continue;
        float left = action->step(dt);
        if (!m_target) return 0.f;
        if (action->isDone()) {
            action->stop();
            leftover = std::min(leftover, left);
        } else {
            allDone = false;
        }
    }
    if (!allDone) {
        m_elapsed += dt;
        return 0.f;
    }
    m_elapsed += dt - leftover;
    return leftover;
}

void Spawn::update(float t) { advanceTo(t); }

// ---- Repeat ----

Repeat* Repeat::create(FiniteTimeAction* inner, unsigned times) {
    auto* repeat = new Repeat();
    repeat->m_inner = inner;
    if (inner) inner->retain();
    // Without an inner action the count is 0, so isDone() holds at once and step() returns before
    // it touches m_inner.
    repeat->m_times = inner ? times : 0;
    repeat->initWithDuration(inner ? inner->getDuration() * float(times) : 0.f);
    return detail::autoreleased(repeat);
}

Repeat::~Repeat() {
    if (m_inner) m_inner->release();
}

Repeat* Repeat::clone() const { return create(m_inner ? m_inner->clone() : nullptr, m_times); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_done = 0;
    if (m_inner && m_times > 0) m_inner->startWithTarget(target);
}

void Repeat::stop() {
    // After the last pass the inner action has already been stopped by step().
    if (m_inner && m_done < m_times) m_inner->stop();
    ActionInterval::stop();
}

bool Repeat::isDone() const { return m_done >= m_times; }

float Repeat::step(float dt) {
    if (isDone()) return dt;
    const float given = dt;
    for (;;) {
        dt = m_inner->step(dt);
        if (!m_target) return 0.f;
        if (!m_inner->isDone()) {
            m_elapsed += given;
            return 0.f;
        }
        m_inner->stop();
        if (++m_done >= m_times) {
            m_elapsed += given - dt;
            return dt;
        }
        m_inner->startWithTarget(m_target);
    }
}

void Repeat::update(float t) { advanceTo(t); }

// ---- RepeatForever ----

RepeatForever* RepeatForever::create(ActionInterval* inner) {
    // Gives null for a null inner action, so the methods below use m_inner unchecked.
    if (!inner) return nullptr;
    auto* repeat = new RepeatForever();
    repeat->m_inner = inner;
    inner->retain();
    return detail::autoreleased(repeat);
}

RepeatForever::~RepeatForever() {
    if (m_inner) m_inner->release();
}

RepeatForever* RepeatForever::clone() const { return create(m_inner->clone()); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_inner->stop();
    Action::stop();
}

// With a cycle of 0.5 s, a step of 1.2 completes two cycles and leaves the third 0.2 s in.
float RepeatForever::step(float dt) {
    dt = m_inner->step(dt);
    // The rest of a finished cycle flows into the next one, so the period never drifts.
    while (m_target && m_inner->isDone()) {
        m_inner->stop();
        m_inner->startWithTarget(m_target);
        // A cycle that takes no time runs once per frame rather than without end.
        if (m_inner->getDuration() <= detail::kTimeEpsilon) break;
        dt = m_inner->step(dt);
    }
    return 0.f;
}

// ---- EaseExponentialOut ----

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* inner) {
    if (!inner) return nullptr;
    auto* ease = new EaseExponentialOut();
    ease->m_inner = inner;
    inner->retain();
    ease->initWithDuration(inner->getDuration());
    return detail::autoreleased(ease);
}

EaseExponentialOut::~EaseExponentialOut() {
    if (m_inner) m_inner->release();
}

EaseExponentialOut* EaseExponentialOut::clone() const { return create(m_inner->clone()); }

void EaseExponentialOut::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The inner action is started but never stepped: the ease's own clock calls update(), which
    // sets the inner action's progress.
    m_inner->startWithTarget(target);
}

void EaseExponentialOut::stop() {
    // Stopped even at the end of its run, because nothing else here stops the inner action.
    m_inner->stop();
    ActionInterval::stop();
}

// Fast at first, then slowing: t = 0.1 gives 0.5 and t = 0.5 gives about 0.969. At t = 1 the
// formula reaches only about 0.999, so the end is set to exactly 1 and the inner action can
// finish.
void EaseExponentialOut::update(float t) { m_inner->update(t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t)); }

}  // namespace engine
