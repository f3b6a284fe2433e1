#pragma once
// EventDispatcher: delivers touches to listeners. Scene-graph listeners are asked in the
// order the tree is drawn from the top down (the node drawn last first); fixed-priority
// listeners with priority < 0 come before them and > 0 after. Only listeners whose node is
// running, visible up its chain and in the running scene are asked. A listener added during
// a dispatch is first asked in the next one; a removed listener is never called again.

#include <memory>
#include <vector>

#include "engine/Types.h"

namespace engine {

class EventListenerTouchOneByOne;
class Node;
class Touch;

class EventDispatcher {
public:
    enum class TouchPhase { Began, Moved, Ended, Cancelled };

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    /// Retains the listener; it is removed with the node (on cleanup or destruction).
    void addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne* listener, Node* node);
    /// Priority must not be 0 (0 is the scene graph's).
    void addEventListenerWithFixedPriority(EventListenerTouchOneByOne* listener, int priority);
    void removeEventListener(EventListenerTouchOneByOne* listener);
    void removeEventListenersForTarget(Node* node);
    /// Also forgets every touch in progress.
    void removeAllEventListeners();

    /// Feeds one touch event in design coordinates (the host and tests call this).
    void dispatchTouch(TouchPhase phase, int id, const Vec2& location);

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    /// Registered listeners, removed ones not yet compacted included (for tests of growth).
    std::size_t tableSize() const { return m_entries.size(); }

private:
    struct Entry {
        EventListenerTouchOneByOne* listener;
        Node* node;         // nullptr for a fixed-priority listener
        int fixedPriority;  // 0 for a scene-graph listener
        unsigned order;     // order of registration
        bool removed;
    };
    struct ActiveTouch {
        Touch* touch;
        std::vector<EventListenerTouchOneByOne*> claimers;  // retained
    };
    void addEntry(EventListenerTouchOneByOne* listener, Node* node, int fixedPriority);
    Entry* liveEntry(const EventListenerTouchOneByOne* listener) const;
    void collectInOrder(std::vector<Entry*>& out) const;
    void dispatchBegan(int id, const Vec2& location);
    void dispatchFollowUp(TouchPhase phase, int id, const Vec2& location);
    void dropTouch(const Touch* touch);
    void markRemoved(Entry& entry);
    void compact();

    std::vector<std::unique_ptr<Entry>> m_entries;
    std::vector<ActiveTouch> m_touches;
    unsigned m_nextOrder = 0;
    int m_dispatching = 0;
    bool m_needsCompaction = false;
    bool m_enabled = true;
};

}  // namespace engine
