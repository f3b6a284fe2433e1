/*
 * Steps the running actions of each node once per update, from a table with one entry per node and
 * an index from node to table position. The table owns one reference to each action in it.
 * Callbacks may add or remove actions in the middle of a step, so removal only empties slots and
 * marks entries dead by a null target. Positions therefore hold during an update, and compact()
 * closes the gaps before the next one.
 */
#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::find(const Node* target) {
    auto it = m_index.find(target);
    return it == m_index.end() ? nullptr : &m_entries[it->second];
}

const ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = m_index.find(target);
    return it == m_index.end() ? nullptr : &m_entries[it->second];
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    // One action object drives one node at a time; a finished one may be run again.
    if (const Entry* running = find(action->getOriginalTarget())) {
        if (std::find(running->actions.begin(), running->actions.end(), action) != running->actions.end()) {
            log("runAction: this action is already running; run a clone() instead");
            return;
        }
    }
    // `paused` counts only when the node gets a new entry; an existing entry keeps its own state.
    Entry* entry = find(target);
    if (!entry) {
        // The size before the push is the new entry's position. The push may move the table, so
        // entry pointers found earlier are invalid after it.
        m_index[target] = m_entries.size();
        m_entries.push_back(Entry{target, {}, paused});
        entry = &m_entries.back();
    }
    target->m_mayBeInTables = true;
    action->retain();
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

template <class Match>
void ActionManager::takeActions(Entry& entry, Match match, bool onlyFirst, std::vector<Action*>& out) {
    // Slots are nulled, not erased, because update() may be walking this list by position. The
    // table's reference passes to `out`, and finishRemoval() releases it.
    for (Action*& slot : entry.actions) {
        if (slot && match(slot)) {
            out.push_back(slot);
            slot = nullptr;
            m_needsCompaction = true;
            if (onlyFirst) break;
        }
    }
    dropEntryIfEmpty(entry);
}

// Once dropped, an entry is never reused: a node that gets a new action before compaction gets a
// fresh entry at the end of the table.
void ActionManager::dropEntryIfEmpty(Entry& entry) {
    for (Action* a : entry.actions)
        if (a) return;
    if (!entry.target) return;
    m_index.erase(entry.target);
    entry.target = nullptr;
    m_needsCompaction = true;
}

void ActionManager::finishRemoval(std::vector<Action*>& removed, bool stop) {
    // Stopping or releasing may run arbitrary destructors that come back here, so the
    // actions were taken out of the tables first.
    // The emptied slots stay until the next frame compacts the table once: compacting here
    // would make removing many nodes quadratic.
    for (Action* a : removed) {
        if (stop) a->stop();
        a->release();
    }
}

template <class Match>
void ActionManager::removeMatching(const Node* target, Match match, bool onlyFirst, bool stop) {
    Entry* entry = find(target);
    if (!entry) return;
    std::vector<Action*> removed;
    takeActions(*entry, match, onlyFirst, removed);
    finishRemoval(removed, stop);
}

void ActionManager::removeEverything(const Node* target, bool stop) {
    Entry* entry = find(target);
    if (!entry) return;
    // The entry's own list is taken whole: removing a node's actions allocates nothing,
    // which matters when a whole scene's nodes are cleaned up in one frame.
    std::vector<Action*> removed;
    removed.swap(entry->actions);
    dropEntryIfEmpty(*entry);
    // Slots emptied by earlier removals came along with the swap, and finishRemoval() calls
    // through each pointer.
    removed.erase(std::remove(removed.begin(), removed.end(), nullptr), removed.end());
    finishRemoval(removed, stop);
}

void ActionManager::removeAllActionsFromTarget(Node* target) { removeEverything(target, true); }

void ActionManager::forgetTarget(const Node* target) { removeEverything(target, false); }

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // Searched by the original target because stop() clears the current one. An action that is no
    // longer in the table is simply not found.
    removeMatching(action->getOriginalTarget(), [action](Action* a) { return a == action; }, true, true);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    removeMatching(target, [tag](Action* a) { return a->getTag() == tag; }, true, true);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    removeMatching(target, [tag](Action* a) { return a->getTag() == tag; }, false, true);
}

void ActionManager::removeAllActions() {
    std::vector<Action*> removed;
    for (Entry& entry : m_entries)
        if (entry.target) takeActions(entry, [](Action*) { return true; }, false, removed);
    finishRemoval(removed, true);
    // During an update the table must keep its size, as the loop there still indexes it; the next
    // update compacts instead.
    if (!m_updating) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Entry* entry = find(target))
        for (Action* a : entry->actions)
            if (a && a->getTag() == tag) return a;
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Entry* entry = find(target);
    if (!entry) return 0;
    // Emptied slots stay in the list until compaction, so the list's size would count too many.
    return std::size_t(std::count_if(entry->actions.begin(), entry->actions.end(), [](Action* a) { return a; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = false;
}

void ActionManager::update(float dt) {
    // Done before any position is taken; from here to the end of the loop entries may be added but
    // not moved to another index.
    if (m_needsCompaction) compact();
    m_updating = true;
    // Entries and actions added meanwhile lie beyond these counts and wait for the next frame.
    const std::size_t entryCount = m_entries.size();
    for (std::size_t i = 0; i < entryCount; ++i) {
        Node* target = m_entries[i].target;
        if (!target || m_entries[i].paused) continue;
        // Kept alive even if a callback removes it from the tree.
        target->retain();
        const std::size_t actionCount = m_entries[i].actions.size();
        for (std::size_t j = 0; j < actionCount; ++j) {
            Action* action = m_entries[i].actions[j];
            if (!action) continue;
            // The step may remove this action and drop the table's reference; this one keeps it
            // alive for the checks that follow.
            action->retain();
            action->step(dt);
            Entry& entry = m_entries[i];  // the table may have grown during the step
            // The target is tested first: removeEverything() leaves a dead entry with an empty
            // list, where actions[j] would be out of range. The slot is compared because the
            // action may have been removed during its own step, and then its stop and release are
            // already done.
            if (entry.target && entry.actions[j] == action && action->isDone()) {
                entry.actions[j] = nullptr;
                m_needsCompaction = true;
                action->stop();
                action->release();
                dropEntryIfEmpty(entry);
            }
            action->release();
            // A callback that removed the node's last action or paused the node also ends this
            // frame for its remaining actions.
            if (!m_entries[i].target || m_entries[i].paused) break;
        }
        target->release();
    }
    m_updating = false;
}

// Keeps the order of the entries and reindexes those that move. With entries A, dead, C, A stays
// at 0, C goes from 2 to 1 with its index set to 1, and the table shrinks to 2.
void ActionManager::compact() {
    m_needsCompaction = false;
    std::size_t out = 0;
    bool moved = false;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry& entry = m_entries[i];
        if (!entry.target) {
            moved = true;
            continue;
        }
        entry.actions.erase(std::remove(entry.actions.begin(), entry.actions.end(), nullptr), entry.actions.end());
        // Until the first dead entry, `out` equals `i`, and moving would assign an entry to
        // itself.
        if (moved) {
            m_entries[out] = std::move(entry);
            m_index[m_entries[out].target] = out;
        }
        ++out;
    }
    m_entries.resize(out);
}

}  // namespace engine
