/*
 * Keeps the clock of timed and instant actions: a step returns the time it did not need, so that a
 * caller can hand the rest to a following action.
 */
#include "engine/Action.h"

#include <algorithm>

#include "ActionTiming.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    m_target = target;
    m_originalTarget = target;
}

// Leaves m_originalTarget set, since removeAction() looks the action up by it.
void Action::stop() { m_target = nullptr; }

void ActionInterval::initWithDuration(float duration) { m_duration = std::max(duration, 0.f); }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0.f;
    m_firstTick = true;
}

bool ActionInterval::isDone() const { return m_elapsed >= m_duration; }

float ActionInterval::step(float dt) {
    if (m_firstTick) {
        m_firstTick = false;
        m_elapsed = 0.f;
    }
    float remaining = m_duration - m_elapsed;
    if (detail::reaches(dt, remaining)) {
        m_elapsed = m_duration;
        update(1.f);
        return std::max(dt - remaining, 0.f);
    }
    m_elapsed += dt;
    update(m_elapsed / m_duration);
    return 0.f;
}

// Only moves forward: a smaller t does nothing. At t = 1 an unfinished action is stepped even by
// 0, so a sequence of instants, whose duration is 0, still runs.
void ActionInterval::advanceTo(float t) {
    float delta = t * m_duration - m_elapsed;
    if (delta > 0.f || (t >= 1.f && !isDone())) step(std::max(delta, 0.f));
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_done = false;
}

float ActionInstant::step(float dt) {
    if (!m_done) {
        m_done = true;
        execute();
    }
    return dt;
}

}  // namespace engine
