#pragma once
// EventDispatcher: delivers touches to listeners. Scene-graph listeners are asked in the
// order the tree is drawn from the top down (the node drawn last first); fixed-priority
// listeners with priority < 0 come before them and > 0 after. Only listeners whose node is
// running, visible up its chain and in the running scene are asked. Adding or removing a
// listener during a dispatch takes effect after it.

#include <vector>

#include "engine/Types.h"

namespace engine {

class EventListenerTouchOneByOne;
class Node;
class Touch;

class EventDispatcher {
public:
    enum class TouchPhase { Began, Moved, Ended, Cancelled };

    /// Retains the listener; it is removed with the node (on cleanup or destruction).
    void addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne* listener, Node* node);
    /// Priority must not be 0 (0 is the scene graph's).
    void addEventListenerWithFixedPriority(EventListenerTouchOneByOne* listener, int priority);
    void removeEventListener(EventListenerTouchOneByOne* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();

    /// Feeds one touch event in design coordinates (the host and tests call this).
    void dispatchTouch(TouchPhase phase, int id, const Vec2& location);

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

private:
    struct Entry;
    std::vector<Entry*> m_entries;
    std::vector<Touch*> m_activeTouches;
    int m_dispatching = 0;
    bool m_enabled = true;

public:
    ~EventDispatcher();
};

}  // namespace engine
