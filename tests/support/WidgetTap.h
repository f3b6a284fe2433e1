#pragma once
// Pressing widgets the way a player does: find the widget in the running scene and tap its
// centre through the engine's touch dispatch (began, then ended at the same point). What the
// dispatch decides is what happens: a widget that is hidden, disabled, covered by a panel that
// takes the touch, clipped away or outside the visible area is not pressed, and the tap fails
// the test with the reason.
//
//     ASSERT_TRUE(testenv::tap("copyBtn"));            // first widget of that name
//     ASSERT_TRUE(testenv::tap(testenv::findIn(panel, "buyBtn")));

#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "engine/ui/Widget.h"

namespace testenv {

// The first widget named `name` under `root` (depth first, in child order), or null.
inline engine::ui::Widget* findIn(engine::Node* root, const std::string& name) {
    return root ? engine::ui::findWidgetByName(root, name) : nullptr;
}

// The first widget named `name` in the running scene, or null.
inline engine::ui::Widget* findInScene(const std::string& name) {
    return findIn(engine::Director::getInstance()->getRunningScene(), name);
}

// The widget's centre in world (visible-area) coordinates.
inline engine::Vec2 centreOf(const engine::ui::Widget* widget) {
    engine::Size size = widget->getContentSize();
    return widget->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
}

inline ::testing::AssertionResult tap(engine::ui::Widget* widget, const std::string& what = "widget") {
    if (!widget) return ::testing::AssertionFailure() << what << " not found in the running scene";
    engine::Director* director = engine::Director::getInstance();
    if (dynamic_cast<engine::TransitionScene*>(director->getRunningScene()))
        return ::testing::AssertionFailure() << what << ": a scene transition is running, touches are not delivered";
    engine::Vec2 at = centreOf(widget);
    engine::Size visible = director->getVisibleSize();
    if (at.x < 0 || at.y < 0 || at.x > visible.width || at.y > visible.height)
        return ::testing::AssertionFailure() << what << " \"" << widget->getName() << "\" is off screen at (" << at.x
                                             << ", " << at.y << ")";
    engine::EventDispatcher* dispatcher = director->getEventDispatcher();
    dispatcher->dispatchTouch(engine::EventDispatcher::TouchPhase::Began, 0, at);
    // A widget that took the touch shows itself pressed.
    bool taken = widget->isHighlighted();
    dispatcher->dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, 0, at);
    if (!taken)
        return ::testing::AssertionFailure() << what << " \"" << widget->getName() << "\" at (" << at.x << ", "
                                             << at.y << ") did not take the touch (hidden, disabled or covered)";
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult tap(const std::string& name) { return tap(findInScene(name), "\"" + name + "\""); }

}  // namespace testenv
