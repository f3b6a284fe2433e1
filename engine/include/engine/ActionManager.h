#pragma once
// ActionManager: runs every node's actions once per frame. Actions of a node that is not
// running (not in the running scene) are paused. Removing an action during a step is safe,
// and so is removing or destroying its node from one of its callbacks. An action added
// during an update is first stepped in the next frame. A removal only empties the action's
// slot; the table is compacted once, at the start of the next update.

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    /// Retains the action and starts it on `target`.
    void addAction(Action* action, Node* target, bool paused);
    /// Stops and releases every action of `target`.
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    /// Steps every unpaused action by dt; finished actions are stopped and released.
    void update(float dt);
    void removeAllActions();
    /// Releases the target's actions without stopping them: for a node being destroyed,
    /// which must not be touched any more.
    void forgetTarget(const Node* target);
    /// Slots in the table, emptied ones included (for tests of the table's growth).
    std::size_t tableSize() const { return m_entries.size(); }

private:
    struct Entry {
        Node* target = nullptr;         // nullptr once the entry is dropped
        std::vector<Action*> actions;   // nullptr where an action was removed
        bool paused = false;
    };
    Entry* find(const Node* target);
    const Entry* find(const Node* target) const;
    /// Takes the matching actions out of `entry` (their slots become empty).
    template <class Match>
    void takeActions(Entry& entry, Match match, bool onlyFirst, std::vector<Action*>& out);
    /// Takes the matching actions of `target` out, then (with `stop`, stops and) releases them.
    template <class Match>
    void removeMatching(const Node* target, Match match, bool onlyFirst, bool stop);
    /// Takes every action of `target` out at once, then (with `stop`, stops and) releases them.
    void removeEverything(const Node* target, bool stop);
    void dropEntryIfEmpty(Entry& entry);
    void finishRemoval(std::vector<Action*>& removed, bool stop);
    void compact();

    std::vector<Entry> m_entries;  // in order of first action, for a stable frame order
    std::unordered_map<const Node*, std::size_t> m_index;
    bool m_updating = false;
    bool m_needsCompaction = false;
};

}  // namespace engine
