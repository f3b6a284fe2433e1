/*
 * Scrolls an inner layout behind a clipped view by moving that layout's position, which in bounds
 * runs from view size minus inner size up to zero on each axis. Children added to the view land in
 * the inner layout. A finger drag, a timed scroll and coasting at m_velocity take turns in that
 * order of precedence in update. Starting a drag stops the other two, and endDrag picks what
 * follows it. The inner layout is made in init, so the methods that forward to it need init to
 * have succeeded.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Touch.h"
#include "ui/ImageDraw.h"

namespace engine::ui {

namespace {

// A released view coasts from this speed (design pixels per second) down to the stop speed.
constexpr float kMinFlingSpeed = 60.f;
// The loss while coasting is a share of the present speed, which so only nears zero; this cut-off
// is what ends the motion.
constexpr float kStopSpeed = 8.f;
// Fraction of the speed lost per second while coasting.
constexpr float kDeceleration = 4.f;
// A finger that rested this long before lifting does not fling.
constexpr float kFlingWindow = 0.1f;
constexpr float kBounceBackTime = 0.3f;
// How far a finger on a widget inside the view moves before the view takes the drag.
constexpr float kDragHandOverDistance = 12.f;

// Cubic ease-out for t from 0 to 1: at half the time, 1 - 0.5 * 0.5 * 0.5 = 0.875 of the way is
// already covered.
float easeOut(float t) {
    float u = 1.f - t;
    return 1.f - u * u * u;
}

}  // namespace

ScrollView* ScrollView::create() {
    return detail::finishCreate(new ScrollView());
}

bool ScrollView::init() {
    if (!Layout::init()) return false;
    m_clipping = true;
    setTouchEnabled(true);
    m_inner = Layout::create();
    if (!m_inner) return false;
    // Straight to the base: every other addChild of a scroll view goes into the container.
    Layout::addChild(m_inner, 0);
    return true;
}

void ScrollView::onEnter() {
    Layout::onEnter();
    // Timed scrolls, coasting and the measure of a resting finger all advance in update.
    scheduleUpdate();
}

void ScrollView::addChild(Node* child) {
    m_inner->addChild(child);
}

void ScrollView::addChild(Node* child, int localZOrder) {
    m_inner->addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    m_inner->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    m_inner->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // The container itself stays: the scrolling code relies on m_inner being in place.
    if (child == m_inner) return;
    m_inner->removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    m_inner->removeAllChildrenWithCleanup(cleanup);
}

const std::vector<Node*>& ScrollView::getChildren() const {
    return m_inner->getChildren();
}

void ScrollView::setContentSize(const Size& size) {
    Layout::setContentSize(size);
    // Sends the container through its size rule again, since it may not be smaller than the new
    // view and its position must fit the new limits.
    setInnerContainerSize(m_inner->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& size) {
    Size view = m_contentSize;
    Size inner(std::max(size.width, view.width), std::max(size.height, view.height));
    // Keep the gap between the container's top and the view's top, so a list stays at its top.
    Vec2 position = m_inner->getPosition();
    // Example: a view 100 high shows the top of a 300 high container at y -200, so the gap is 0.
    // Growing the container to 500 puts it at 100 - 500 - 0 = -400, which is its top again.
    float topGap = view.height - (position.y + m_inner->getContentSize().height);
    // The size goes first, because clampedPosition reads it back from the container.
    m_inner->setContentSize(inner);
    m_inner->setPosition(clampedPosition(Vec2(position.x, view.height - inner.height - topGap)));
}

const Size& ScrollView::getInnerContainerSize() const {
    return m_inner->getContentSize();
}

Vec2 ScrollView::getInnerContainerPosition() const {
    return m_inner->getPosition();
}

// Takes the position as given, without clamping it and without stopping a timed scroll, which sets
// its own position again on the next update.
void ScrollView::setInnerContainerPosition(const Vec2& position) {
    m_inner->setPosition(position);
}

// Limits a position so that the container covers the view: for a view 100 high and a container 300
// high, y stays within -200 to 0. The std::min keeps the lower limit from passing the upper one,
// which std::clamp requires.
Vec2 ScrollView::clampedPosition(const Vec2& p) const {
    const Size& inner = m_inner->getContentSize();
    float minX = std::min(0.f, m_contentSize.width - inner.width);
    float minY = std::min(0.f, m_contentSize.height - inner.height);
    return Vec2(std::clamp(p.x, minX, 0.f), std::clamp(p.y, minY, 0.f));
}

float ScrollView::positionXForPercent(float percent) const {
    float range = m_inner->getContentSize().width - m_contentSize.width;
    return -range * std::clamp(percent, 0.f, 100.f) / 100.f;
}

// The y axis points up, so the percentage runs against it: with a view 100 high and a container
// 300 high, 0 percent (top) is -200, 25 percent is -150 and 100 percent (bottom) is 0.
float ScrollView::positionYForPercent(float percent) const {
    float range = m_inner->getContentSize().height - m_contentSize.height;
    return -range * (1.f - std::clamp(percent, 0.f, 100.f) / 100.f);
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    startAutoScroll(Vec2(positionXForPercent(percent), m_inner->getPositionY()), 0.f, false);
}

void ScrollView::jumpToPercentVertical(float percent) {
    startAutoScroll(Vec2(m_inner->getPositionX(), positionYForPercent(percent)), 0.f, false);
}

void ScrollView::jumpToLeft() {
    jumpToPercentHorizontal(0.f);
}

void ScrollView::jumpToRight() {
    jumpToPercentHorizontal(100.f);
}

void ScrollView::jumpToTop() {
    jumpToPercentVertical(0.f);
}

void ScrollView::jumpToBottom() {
    jumpToPercentVertical(100.f);
}

// The target holds both axes, so a new scroll replaces a running one and the other axis stops
// where it is now.
void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
    startAutoScroll(Vec2(positionXForPercent(percent), m_inner->getPositionY()), time, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
    startAutoScroll(Vec2(m_inner->getPositionX(), positionYForPercent(percent)), time, attenuated);
}

void ScrollView::scrollToLeft(float time, bool attenuated) {
    scrollToPercentHorizontal(0.f, time, attenuated);
}

void ScrollView::scrollToRight(float time, bool attenuated) {
    scrollToPercentHorizontal(100.f, time, attenuated);
}

void ScrollView::scrollToTop(float time, bool attenuated) {
    scrollToPercentVertical(0.f, time, attenuated);
}

void ScrollView::scrollToBottom(float time, bool attenuated) {
    scrollToPercentVertical(100.f, time, attenuated);
}

void ScrollView::startAutoScroll(const Vec2& target, float time, bool attenuated) {
    // Speed left from coasting would otherwise take effect again once the timed scroll is over.
    m_velocity = Vec2();
    if (time <= 0.f) {
        m_autoScrolling = false;
        m_inner->setPosition(target);
        return;
    }
    m_autoScrolling = true;
    m_attenuated = attenuated;
    m_autoTime = time;
    m_autoElapsed = 0.f;
    m_autoStart = m_inner->getPosition();
    m_autoTarget = target;
}

void ScrollView::update(float dt) {
    // During a drag the container is left to onTouchMoved. Only the pause since the last move is
    // counted here, for the speed estimate and for the fling test in endDrag.
    if (m_dragging) {
        m_sinceLastMove += dt;
        return;
    }
    if (m_autoScrolling) {
        m_autoElapsed += dt;
        // A little slack so that a scroll of n frames ends on the n-th frame despite rounding.
        if (m_autoElapsed >= m_autoTime - 1e-4f) {
            m_autoScrolling = false;
            m_inner->setPosition(m_autoTarget);
            return;
        }
        float t = m_autoElapsed / m_autoTime;
        float f = m_attenuated ? easeOut(t) : t;
        m_inner->setPosition(m_autoStart + (m_autoTarget - m_autoStart) * f);
        return;
    }
    if (m_velocity.length() < kStopSpeed) {
        m_velocity = Vec2();
        return;
    }
    Vec2 moved = m_inner->getPosition() + m_velocity * dt;
    Vec2 clamped = clampedPosition(moved);
    // Hitting an end stops that axis alone, so a diagonal fling keeps sliding along the edge.
    if (clamped.x != moved.x) m_velocity.x = 0.f;
    if (clamped.y != moved.y) m_velocity.y = 0.f;
    m_inner->setPosition(clamped);
    // The floor of zero matters for long frames: at dt 0.5 the factor would be 1 - 4 * 0.5 = -1,
    // which would turn the motion round.
    m_velocity *= std::max(0.f, 1.f - kDeceleration * dt);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    // The press callback run by the base class may drop the last other reference to this view,
    // whose members are still used afterwards.
    RefPtr<ScrollView> keepAlive(this);
    bool taken = Layout::onTouchBegan(touch, event);
    if (taken) takeOverDrag();
    return taken;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    RefPtr<ScrollView> keepAlive(this);
    // The drag in the view's own space, so that a scaled view follows the finger.
    Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    if (m_direction == Direction::HORIZONTAL || m_direction == Direction::NONE) delta.y = 0.f;
    if (m_direction == Direction::VERTICAL || m_direction == Direction::NONE) delta.x = 0.f;
    Vec2 moved = m_inner->getPosition() + delta;
    Vec2 clamped = clampedPosition(moved);
    // With bounce the container follows the finger past its ends, at half speed.
    m_inner->setPosition(m_bounce ? clamped + (moved - clamped) * 0.5f : clamped);
    // Several moves can arrive between two updates, leaving no measured time. Counting at least
    // one 60th of a second avoids a division by zero: a step of 5 then gives a speed of 300.
    m_velocity = delta / std::max(m_sinceLastMove, 1.f / 60.f);
    m_sinceLastMove = 0.f;
    Layout::onTouchMoved(touch, event);
}

// Asked by a widget inside the view that holds the touch. Travel counts from the start of the
// touch and only along the axis this view scrolls, so a vertical view leaves a sideways swipe of
// any length to the widget.
bool ScrollView::isDragAlongView(const Vec2& startWorld, const Vec2& nowWorld) const {
    if (!m_touchEnabled || !m_enabled || m_direction == Direction::NONE) return false;
    Vec2 moved = convertToNodeSpace(nowWorld) - convertToNodeSpace(startWorld);
    if (m_direction == Direction::HORIZONTAL) return std::fabs(moved.x) > kDragHandOverDistance;
    if (m_direction == Direction::VERTICAL) return std::fabs(moved.y) > kDragHandOverDistance;
    return moved.length() > kDragHandOverDistance;
}

// Reached from the view's own onTouchBegan, or from Widget::handOverDrag when the touch began on a
// widget inside. A matching endDrag must follow, as update moves nothing while m_dragging is set.
void ScrollView::takeOverDrag() {
    m_dragging = true;
    m_autoScrolling = false;
    m_velocity = Vec2();
    m_sinceLastMove = 0.f;
}

void ScrollView::endDrag() {
    m_dragging = false;
    Vec2 position = m_inner->getPosition();
    Vec2 inBounds = clampedPosition(position);
    // Past an end, the return to the limits takes precedence over a fling.
    if (inBounds != position) {
        startAutoScroll(inBounds, kBounceBackTime, true);
        return;
    }
    // Kept speed is what makes update coast. A release at 50 does not fling, although 50 is above
    // the stop speed, because starting takes at least 60.
    bool fling = m_inertia && m_sinceLastMove < kFlingWindow && m_velocity.length() >= kMinFlingSpeed;
    if (!fling) m_velocity = Vec2();
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    RefPtr<ScrollView> keepAlive(this);
    // Comes before the base class runs the callback, so that a jump or scroll started there is not
    // overridden by the end of the drag.
    endDrag();
    Layout::onTouchEnded(touch, event);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    RefPtr<ScrollView> keepAlive(this);
    endDrag();
    // A cancelled touch does not fling, but a return to the limits started by endDrag still runs.
    m_velocity = Vec2();
    Layout::onTouchCancelled(touch, event);
}

}  // namespace engine::ui
