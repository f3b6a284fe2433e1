#pragma once
// Touches: the finger's position in design coordinates, and the one-by-one listener.

#include <functional>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Node;

class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);
    int getId() const { return m_id; }
    /// Where the finger is now, in design coordinates (y up, origin at the visible bottom-left).
    Vec2 getLocation() const { return m_location; }
    Vec2 getPreviousLocation() const { return m_previous; }
    Vec2 getStartLocation() const { return m_start; }
    Vec2 getDelta() const { return m_location - m_previous; }
    void setLocation(const Vec2& location);

private:
    Touch() = default;
    int m_id = 0;
    Vec2 m_location, m_previous, m_start;
};

/// Event object handed to listeners; stopPropagation keeps later listeners from seeing it.
class Event {
public:
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }
    Node* getCurrentTarget() const { return m_currentTarget; }
    void setCurrentTarget(Node* node) { m_currentTarget = node; }

private:
    bool m_stopped = false;
    Node* m_currentTarget = nullptr;
};

/// Gets each touch on its own. A listener that returns true from onTouchBegan claims the
/// touch: it alone gets that touch's moved, ended and cancelled calls, and with swallowing
/// on, listeners below it never see the touch.
class EventListenerTouchOneByOne : public Ref {
public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    bool isSwallowTouches() const { return m_swallow; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

private:
    EventListenerTouchOneByOne() = default;
    bool m_swallow = false;
    bool m_enabled = true;
};

}  // namespace engine
