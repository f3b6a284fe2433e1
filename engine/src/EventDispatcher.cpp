/*
 * Delivers touches to registered listeners. A touch that begins is offered to the listeners in
 * priority order, and those that return true claim it; only claimers get its later moves and its
 * end or cancellation. Callbacks may add or remove listeners or start another dispatch, so removal
 * only marks an entry while m_dispatching is above 0, and compact() deletes marked entries once
 * the outermost dispatch is over. Entries and active touches hold references to their listeners,
 * and further ones are taken around the callbacks.
 */
#include "engine/EventDispatcher.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

namespace engine {

namespace {

using Phase = EventDispatcher::TouchPhase;

// Keeps listeners and nodes alive while their callbacks run.
template <class T>
void retainAll(const std::vector<T*>& items) {
    for (T* item : items)
        if (item) item->retain();
}

template <class T>
void releaseAll(const std::vector<T*>& items) {
    for (T* item : items)
        if (item) item->release();
}

}  // namespace

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

// Takes a reference to the listener but not to the node, so the node's entries must be removed
// before it is destroyed. Priority 0 marks a listener ordered by the scene graph.
void EventDispatcher::addEntry(EventListenerTouchOneByOne* listener, Node* node, int fixedPriority) {
    if (!listener) return;
    // A listener removed during the current dispatch no longer counts as registered, so it can be
    // added again at once as a new entry.
    if (liveEntry(listener)) {
        log("EventDispatcher: the listener is already registered; not added again");
        return;
    }
    listener->retain();
    if (node) node->m_mayBeInTables = true;
    m_entries.push_back(std::unique_ptr<Entry>(new Entry{listener, node, fixedPriority, m_nextOrder++, false}));
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne* listener, Node* node) {
    if (node) addEntry(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListenerTouchOneByOne* listener, int priority) {
    if (priority == 0) {
        log("EventDispatcher: fixed priority 0 is reserved for the scene graph; not added");
        return;
    }
    addEntry(listener, nullptr, priority);
}

EventDispatcher::Entry* EventDispatcher::liveEntry(const EventListenerTouchOneByOne* listener) const {
    for (const auto& entry : m_entries)
        if (!entry->removed && entry->listener == listener) return entry.get();
    return nullptr;
}

void EventDispatcher::markRemoved(Entry& entry) {
    entry.removed = true;
    m_needsCompaction = true;
}

void EventDispatcher::removeEventListener(EventListenerTouchOneByOne* listener) {
    if (Entry* entry = liveEntry(listener)) markRemoved(*entry);
    if (m_dispatching == 0 && m_needsCompaction) compact();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    if (!node) return;
    for (auto& entry : m_entries)
        if (!entry->removed && entry->node == node) markRemoved(*entry);
    if (m_dispatching == 0 && m_needsCompaction) compact();
}

// Forgets the active touches as well, without calling onTouchCancelled for them.
void EventDispatcher::removeAllEventListeners() {
    for (auto& entry : m_entries)
        if (!entry->removed) markRemoved(*entry);
    while (!m_touches.empty()) dropTouch(m_touches.back().touch);
    if (m_dispatching == 0 && m_needsCompaction) compact();
}

void EventDispatcher::compact() {
    // Cleared first, so a removal triggered by the releases below can set it again and compact on
    // its own.
    m_needsCompaction = false;
    std::vector<EventListenerTouchOneByOne*> released;
    auto keep = std::remove_if(m_entries.begin(), m_entries.end(), [&released](const std::unique_ptr<Entry>& e) {
        if (e->removed) released.push_back(e->listener);
        return e->removed;
    });
    m_entries.erase(keep, m_entries.end());
    // Last: a listener's callbacks may own objects whose destructors come back here.
    releaseAll(released);
}

void EventDispatcher::dropTouch(const Touch* touch) {
    for (auto it = m_touches.begin(); it != m_touches.end(); ++it) {
        if (it->touch != touch) continue;
        // Moved out and erased before anything is released, because a release can run destructors
        // that call back into this class and change m_touches.
        ActiveTouch gone = std::move(*it);
        m_touches.erase(it);
        releaseAll(gone.claimers);
        gone.touch->release();
        return;
    }
}

// Gives negative priorities first, then the scene graph from front to back, then positive ones.
// Priorities 3, -1, 0 and -5 are asked in the order -5, -1, 0, 3; equal fixed ones keep their
// registration order. Nodes outside the running scene are not reached.
void EventDispatcher::collectInOrder(std::vector<Entry*>& out) const {
    std::vector<Entry*> before, after;
    std::unordered_map<const Node*, std::vector<Entry*>> byNode;
    for (const auto& entry : m_entries) {
        if (entry->removed) continue;
        if (entry->fixedPriority < 0)
            before.push_back(entry.get());
        else if (entry->fixedPriority > 0)
            after.push_back(entry.get());
        else
            byNode[entry->node].push_back(entry.get());
    }
    auto byPriority = [](const Entry* l, const Entry* r) {
        return l->fixedPriority != r->fixedPriority ? l->fixedPriority < r->fixedPriority : l->order < r->order;
    };
    std::sort(before.begin(), before.end(), byPriority);
    std::sort(after.begin(), after.end(), byPriority);
    out.insert(out.end(), before.begin(), before.end());

    Scene* scene = Director::getInstance()->getRunningScene();
    if (scene && !byNode.empty()) {
        // Walk in draw order, then reverse: the node drawn last is asked first. A node's
        // own listeners go in backwards so that, reversed, they keep their registration order.
        std::vector<Entry*> drawOrder;
        struct Walker {
            const std::unordered_map<const Node*, std::vector<Entry*>>& byNode;
            std::vector<Entry*>& drawOrder;
            void addOwn(const Node* node) {
                auto it = byNode.find(node);
                if (it == byNode.end() || !node->isRunning()) return;
                drawOrder.insert(drawOrder.end(), it->second.rbegin(), it->second.rend());
            }
            void walk(Node* node) {
                // An invisible node hides its whole subtree from touches, whatever the children's
                // own flags say.
                if (!node->isVisible()) return;
                node->sortChildrenIfNeeded();
                const std::vector<Node*>& children = node->m_children;
                std::size_t i = 0;
                // Relies on the sort above: children below z-order 0 count as drawn behind their
                // parent, and the loop stops at the first that is not.
                for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) walk(children[i]);
                addOwn(node);
                for (; i < children.size(); ++i) walk(children[i]);
            }
        };
        Walker{byNode, drawOrder}.walk(scene);
        out.insert(out.end(), drawOrder.rbegin(), drawOrder.rend());
    }
    out.insert(out.end(), after.begin(), after.end());
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, const Vec2& location) {
    if (!m_enabled) return;
    // A counter and not a flag, because a callback may dispatch again. Only the outermost call may
    // compact, as outer calls still hold raw Entry pointers.
    ++m_dispatching;
    if (phase == Phase::Began)
        dispatchBegan(id, location);
    else
        dispatchFollowUp(phase, id, location);
    if (--m_dispatching == 0 && m_needsCompaction) compact();
}

void EventDispatcher::dispatchBegan(int id, const Vec2& location) {
    // A finger that starts again without having been lifted: the old touch is over.
    for (const ActiveTouch& active : m_touches) {
        if (active.touch->getId() == id) {
            // Takes the old touch out of m_touches, which invalidates this loop, hence the break.
            dispatchFollowUp(Phase::Cancelled, id, active.touch->getLocation());
            break;
        }
    }
    Touch* touch = Touch::create(id, location);
    touch->retain();
    m_touches.push_back(ActiveTouch{touch, {}});

    std::vector<Entry*> candidates;
    collectInOrder(candidates);
    std::vector<EventListenerTouchOneByOne*> listeners;
    std::vector<Node*> nodes;
    for (Entry* entry : candidates) {
        listeners.push_back(entry->listener);
        nodes.push_back(entry->node);
    }
    retainAll(listeners);
    retainAll(nodes);
    // Keeps the touch alive for the pointer comparison below even if a callback has it dropped.
    touch->retain();

    std::vector<EventListenerTouchOneByOne*> claimers;
    Event event;
    for (Entry* entry : candidates) {
        // Entries stay allocated during a dispatch; removed ones are skipped.
        EventListenerTouchOneByOne* listener = entry->listener;
        // Checked here and not while collecting, because an earlier callback may have removed or
        // disabled the listener.
        if (entry->removed || !listener->isEnabled() || !listener->onTouchBegan) continue;
        event.setCurrentTarget(entry->node);
        std::function<bool(Touch*, Event*)> began = listener->onTouchBegan;
        if (began(touch, &event)) {
            claimers.push_back(listener);
            // Swallowing ends the offer: listeners further back do not learn of this touch at all.
            if (listener->isSwallowTouches()) break;
        }
        if (event.isStopped()) break;
    }

    // Looked up again, since callbacks may have changed m_touches. If the touch is gone, the
    // claims are not stored.
    auto it = std::find_if(m_touches.begin(), m_touches.end(), [touch](const ActiveTouch& a) { return a.touch == touch; });
    if (it != m_touches.end()) {
        if (claimers.empty()) {
            dropTouch(touch);
        } else {
            // These references belong to m_touches and are given back by dropTouch().
            retainAll(claimers);
            it->claimers = claimers;
        }
    }
    touch->release();
    releaseAll(nodes);
    releaseAll(listeners);
}

void EventDispatcher::dispatchFollowUp(TouchPhase phase, int id, const Vec2& location) {
    auto it = std::find_if(m_touches.begin(), m_touches.end(), [id](const ActiveTouch& a) { return a.touch->getId() == id; });
    if (it == m_touches.end()) return;
    Touch* touch = it->touch;
    touch->setLocation(location);
    // Copied, because a callback may drop the touch and its claimer list with it.
    std::vector<EventListenerTouchOneByOne*> claimers = it->claimers;
    touch->retain();
    retainAll(claimers);
    Event event;
    for (EventListenerTouchOneByOne* listener : claimers) {
        // A claimer removed since it claimed the touch has no live entry and is left out; the
        // others still hear of it.
        Entry* entry = liveEntry(listener);
        if (!entry || !listener->isEnabled()) continue;
        // A copy: the callback may replace itself on the listener.
        std::function<void(Touch*, Event*)> callback = phase == Phase::Moved   ? listener->onTouchMoved
                               : phase == Phase::Ended ? listener->onTouchEnded
                                                       : listener->onTouchCancelled;
        if (!callback) continue;
        event.setCurrentTarget(entry->node);
        callback(touch, &event);
        if (event.isStopped()) break;
    }
    // An ended or cancelled touch is forgotten even if a callback stopped the event early.
    if (phase != Phase::Moved) dropTouch(touch);
    releaseAll(claimers);
    touch->release();
}

}  // namespace engine
