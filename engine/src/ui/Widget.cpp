/*
 * Turns touches from the event dispatcher into a pressed state and BEGAN, MOVED, ENDED and
 * CANCELED callbacks. The listener is registered while the widget is running with touch enabled,
 * and is dropped on exit, on disabling and on destruction. When a drag that began here runs along
 * an enclosing scroll view, the widget cancels its own press and forwards the rest of the touch to
 * that view. The searches at the end walk a node tree for a widget by name or tag.
 */
#include "engine/ui/Widget.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Touch.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "ui/ImageDraw.h"

namespace engine::ui {

namespace {

// Hands back the scroll view that took over a drag, kept alive for its last call.
RefPtr<ScrollView> takeDragTarget(ScrollView*& target) {
    // The new reference is taken before the one held through target is released, so the view
    // survives the exchange.
    RefPtr<ScrollView> view(target);
    target->release();
    target = nullptr;
    return view;
}

}  // namespace

Widget::Widget() = default;

Widget::~Widget() {
    unregisterListener();
}

Widget* Widget::create() {
    return detail::finishCreate(new Widget());
}

bool Widget::init() {
    return Node::init();
}

void Widget::setTouchEnabled(bool enabled) {
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    // Outside a running scene only the flag changes, and onEnter registers the listener later.
    if (enabled && isRunning())
        registerListener();
    else if (!enabled)
        unregisterListener();
}

void Widget::setSwallowTouches(bool swallow) {
    m_swallow = swallow;
    if (m_listener) m_listener->setSwallowTouches(swallow);
}

void Widget::onEnter() {
    Node::onEnter();
    if (m_touchEnabled) registerListener();
}

void Widget::onExit() {
    unregisterListener();
    m_highlighted = false;
    Node::onExit();
}

// A fresh listener per registration, so that a removal still pending inside a dispatch can
// never be confused with the new registration.
void Widget::registerListener() {
    if (m_listener) return;
    // The handlers share this cell and do not hold the widget itself. Unregistering empties it, so
    // a handler called after that finds null and does nothing, even if the widget is gone.
    m_listenerTarget = std::make_shared<Widget*>(this);
    std::shared_ptr<Widget*> target = m_listenerTarget;
    m_listener = EventListenerTouchOneByOne::create();
    // This reference is given back at the end of unregisterListener.
    m_listener->retain();
    m_listener->setSwallowTouches(m_swallow);
    m_listener->onTouchBegan = [target](Touch* touch, Event* event) {
        return *target && (*target)->onTouchBegan(touch, event);
    };
    m_listener->onTouchMoved = [target](Touch* touch, Event* event) {
        if (*target) (*target)->onTouchMoved(touch, event);
    };
    m_listener->onTouchEnded = [target](Touch* touch, Event* event) {
        if (*target) (*target)->onTouchEnded(touch, event);
    };
    m_listener->onTouchCancelled = [target](Touch* touch, Event* event) {
        if (*target) (*target)->onTouchCancelled(touch, event);
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener, this);
}

void Widget::unregisterListener() {
    dropDragTarget();
    if (!m_listener) return;
    *m_listenerTarget = nullptr;
    m_listenerTarget.reset();
    // The member is cleared before the dispatcher is called, so registerListener can make a new
    // listener at once; the local pointer keeps the old one for its release.
    EventListenerTouchOneByOne* listener = m_listener;
    m_listener = nullptr;
    Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    listener->release();
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(Vec2(), m_contentSize).containsPoint(local);
}

// Being inside the widget is not enough: it and its ancestors must be visible, and each clipping
// layout above it must contain the point. A button scrolled out of its view's window therefore
// takes no touch there.
bool Widget::isTouchable(const Vec2& worldPoint) const {
    if (!hitTest(worldPoint)) return false;
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
        if (node == this) continue;
        auto* layout = dynamic_cast<const Layout*>(node);
        if (layout && layout->isClippingEnabled() && !layout->hitTest(worldPoint)) return false;
    }
    return true;
}

bool Widget::onTouchBegan(Touch* touch, Event* event) {
    if (!m_touchEnabled || !m_enabled) return false;
    Vec2 location = touch->getLocation();
    if (!isTouchable(location)) return false;
    m_touchBegan = location;
    m_touchMoved = location;
    m_highlighted = true;
    onPressStateChanged();
    // The callback comes last because it may remove the widget; the state is complete by then and
    // no member is read afterwards.
    emit(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event* event) {
    if (m_dragTarget) {
        static_cast<Widget*>(m_dragTarget)->onTouchMoved(touch, event);
        return;
    }
    // Checked before anything else, so that the move which starts a scroll is reported as CANCELED
    // and not as MOVED.
    if (handOverDrag(touch, event)) return;
    m_touchMoved = touch->getLocation();
    bool inside = hitTest(m_touchMoved);
    if (inside != m_highlighted) {
        m_highlighted = inside;
        onPressStateChanged();
    }
    emit(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event* event) {
    if (m_dragTarget) {
        // The view finishes the drag itself.
        RefPtr<ScrollView> view = takeDragTarget(m_dragTarget);
        // The widget has already let go of the view, so if the view's callback destroys this
        // widget, the drag is not ended a second time.
        static_cast<Widget*>(view.get())->onTouchEnded(touch, event);
        return;
    }
    m_touchEnded = touch->getLocation();
    // Stricter than the test during moves: a finger lifted over a part that a clipping parent cuts
    // off, or after the widget was hidden, gives CANCELED.
    bool inside = isTouchable(m_touchEnded);
    m_highlighted = false;
    onPressStateChanged();
    emit(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch* touch, Event* event) {
    if (m_dragTarget) {
        // The view finishes the drag itself.
        RefPtr<ScrollView> view = takeDragTarget(m_dragTarget);
        static_cast<Widget*>(view.get())->onTouchCancelled(touch, event);
        return;
    }
    m_touchEnded = touch->getLocation();
    m_highlighted = false;
    onPressStateChanged();
    emit(TouchEventType::CANCELED);
}

bool Widget::handOverDrag(Touch* touch, Event* event) {
    // A scroll view inside another one keeps its own drags.
    if (dynamic_cast<ScrollView*>(this)) return false;
    ScrollView* view = nullptr;
    // Only the nearest scroll view is asked; if it declines, those further out are not tried.
    for (Node* node = getParent(); node && !view; node = node->getParent()) view = dynamic_cast<ScrollView*>(node);
    if (!view || !view->isDragAlongView(touch->getStartLocation(), touch->getLocation())) return false;
    // Held until takeDragTarget or dropDragTarget releases it, since the view could leave the
    // scene in mid-drag.
    view->retain();
    m_dragTarget = view;
    view->takeOverDrag();
    // The view gets the current move as its first step. It measures from the previous location, so
    // it does not leap by the distance travelled before the handover.
    static_cast<Widget*>(view)->onTouchMoved(touch, event);
    m_highlighted = false;
    onPressStateChanged();
    emit(TouchEventType::CANCELED);
    return true;
}

// A widget that goes away while its touch drags a scroll view lets the view go too.
void Widget::dropDragTarget() {
    if (!m_dragTarget) return;
    ScrollView* view = m_dragTarget;
    m_dragTarget = nullptr;
    // The view may have finished this drag by itself, and ending it again could disturb the motion
    // that followed.
    if (view->m_dragging) view->endDrag();
    view->release();
}

void Widget::emit(TouchEventType type) {
    if (!m_touchCallback) return;
    // The callback may remove this widget or replace the scene: keep both alive until it returns.
    RefPtr<Widget> keepAlive(this);
    // Runs from a copy, so the callback may replace the widget's callback without destroying the
    // function being executed.
    TouchCallback callback = m_touchCallback;
    callback(this, type);
}

Color4B Widget::displayColor(uint8_t displayedOpacity) const {
    return detail::displayColor(m_color, m_bright, displayedOpacity);
}

namespace {

// Depth-first search that skips the root itself and passes through nodes that are not widgets.
// With duplicate names, a match deep under the first child wins over the second child.
template <class Match>
Widget* findInSubtree(const Node* root, const Match& match) {
    if (!root) return nullptr;
    for (Node* child : root->getChildren()) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (widget && match(*widget)) return widget;
        if (Widget* found = findInSubtree(child, match)) return found;
    }
    return nullptr;
}

}  // namespace

Widget* Widget::findWidget(const std::string& name) const {
    return findInSubtree(this, [&](const Widget& w) { return w.getName() == name; });
}

Widget* Widget::findWidgetByTag(int tag) const {
    return findInSubtree(this, [&](const Widget& w) { return w.getTag() == tag; });
}

// Can start from any node, such as a scene, and gives null for a null root or when nothing
// matches.
Widget* findWidgetByName(Node* root, const std::string& name) {
    return findInSubtree(root, [&](const Widget& w) { return w.getName() == name; });
}

Widget* findWidgetByTag(Node* root, int tag) {
    return findInSubtree(root, [&](const Widget& w) { return w.getTag() == tag; });
}

}  // namespace engine::ui
