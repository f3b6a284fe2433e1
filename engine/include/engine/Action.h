#pragma once
// Action: something a node does over time. Time is handed in by step(dt), which consumes
// what it needs and returns the time left over once the action is done, so that a sequence
// passes that rest to its next step: a delay followed by a callback fires on exactly the
// frame where the delay's time is reached, and an instant action never costs a frame.

#include "engine/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    /// A fresh copy that has not started (inner actions are copied too).
    virtual Action* clone() const = 0;
    /// Binds the action to its node and resets its progress; called again by Repeat.
    virtual void startWithTarget(Node* target);
    /// Called once when the action ends or is removed. Clears the target, which is how a
    /// composite notices that a callback inside it stopped it.
    virtual void stop();
    virtual bool isDone() const = 0;
    /// Advances by `dt` seconds; returns the part of `dt` not used (0 while still running).
    virtual float step(float dt) = 0;

    Node* getTarget() const { return m_target; }
    /// The node given to runAction (a Spawn's children share their parent's).
    Node* getOriginalTarget() const { return m_originalTarget; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

protected:
    Action() = default;
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = INVALID_TAG;
};

/// An action with a known duration (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    FiniteTimeAction* clone() const override = 0;

protected:
    float m_duration = 0.f;
};

/// An action spread over its duration: subclasses implement update(t) for t in [0, 1].
class ActionInterval : public FiniteTimeAction {
public:
    ActionInterval* clone() const override = 0;
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    float step(float dt) override;
    /// Sets the state at progress t (0 start, 1 end).
    virtual void update(float t) = 0;
    float getElapsed() const { return m_elapsed; }

protected:
    void initWithDuration(float duration);
    /// For actions that override step(): moves forward to progress t (never back), so that
    /// an ease can drive them.
    void advanceTo(float t);
    float m_elapsed = 0.f;
    bool m_firstTick = true;
};

/// An action that happens at once, when first stepped.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;
    void startWithTarget(Node* target) override;
    bool isDone() const override { return m_done; }
    float step(float dt) override;
    /// The instant effect.
    virtual void execute() = 0;

protected:
    bool m_done = false;
};

}  // namespace engine
