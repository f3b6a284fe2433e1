/*
 * Implements actions that do their work in one execute() call: running a callback, or showing,
 * hiding, removing or placing the target. create() fills in the members and returns an
 * autoreleased object, so a caller that keeps it must retain it. clone() goes back through
 * create() with the same arguments and does not carry the target over.
 */
#include "CreateUtil.h"
#include "engine/Actions.h"
#include "engine/Node.h"

namespace engine {

CallFunc* CallFunc::create(const std::function<void()>& callback) {
    auto* action = new CallFunc();
    action->m_callback = callback;
    return detail::autoreleased(action);
}

CallFunc* CallFunc::clone() const { return create(m_callback); }

void CallFunc::execute() {
    // Calling an empty std::function throws, so an action created without a callback does nothing
    // here.
    if (m_callback) m_callback();
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& callback) {
    auto* action = new CallFuncN();
    action->m_callback = callback;
    return detail::autoreleased(action);
}

CallFuncN* CallFuncN::clone() const { return create(m_callback); }

void CallFuncN::execute() {
    if (m_callback) m_callback(m_target);
}

CallFuncND* CallFuncND::create(const std::function<void(Node*, void*)>& callback, void* data) {
    auto* action = new CallFuncND();
    action->m_callback = callback;
    // The pointer is stored as it is and not freed here. Clones share it, so whoever passes data
    // keeps it valid until they have all run.
    action->m_data = data;
    return detail::autoreleased(action);
}

CallFuncND* CallFuncND::clone() const { return create(m_callback, m_data); }

void CallFuncND::execute() {
    if (m_callback) m_callback(m_target, m_data);
}

Show* Show::create() { return detail::autoreleased(new Show()); }

Show* Show::clone() const { return create(); }

void Show::execute() {
    if (m_target) m_target->setVisible(true);
}

Hide* Hide::create() { return detail::autoreleased(new Hide()); }

Hide* Hide::clone() const { return create(); }

void Hide::execute() {
    if (m_target) m_target->setVisible(false);
}

RemoveSelf* RemoveSelf::create() { return detail::autoreleased(new RemoveSelf()); }

RemoveSelf* RemoveSelf::clone() const { return create(); }

void RemoveSelf::execute() {
    // The action manager keeps the node and this action alive until the step returns.
    if (m_target) m_target->removeFromParentAndCleanup(true);
}

Place* Place::create(const Vec2& position) {
    auto* action = new Place();
    action->m_position = position;
    return detail::autoreleased(action);
}

Place* Place::clone() const { return create(m_position); }

void Place::execute() {
    if (m_target) m_target->setPosition(m_position);
}

}  // namespace engine
