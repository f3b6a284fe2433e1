#pragma once
// ActionManager: runs every node's actions once per frame. Actions of a node that is not
// running (not in the running scene) are paused. Removing an action during a step is safe.

#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    /// Retains the action and starts it on `target`.
    void addAction(Action* action, Node* target, bool paused);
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

private:
    struct Entry {
        std::vector<Action*> actions;
        bool paused = false;
    };
    std::unordered_map<const Node*, Entry> m_targets;
    std::vector<const Node*> m_order;  // targets in order of first action, for a stable frame order
    bool m_updating = false;
};

}  // namespace engine
