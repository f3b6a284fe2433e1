/*
 * A scene tree in which a parent holds one reference to each child and draws it relative to
 * itself. Entering and leaving the running tree travels from parent to children, resuming and
 * pausing the node's actions and schedules, while cleanup removes them for good. Setters just mark
 * the cached transform or the child order as stale; the work is done when a transform is asked for
 * or visit runs. Callbacks may change the tree, so the enter, exit and cleanup walks go over
 * retained snapshots of the child list.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "CreateUtil.h"
#include "Renderer.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

namespace engine {

namespace {

// Global so that a node moved to a new z-order comes after its new equals.
unsigned s_nextArrival = 0;

constexpr float kDegreesToRadians = 3.14159265358979f / 180.f;

Director& director() { return *Director::getInstance(); }

// A child about to leave its parent: out of the running tree, and with cleanup its actions
// and schedules stopped.
void leaveTree(Node* child, bool cleanup) {
    if (child->isRunning()) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
}

}  // namespace

Node::Node() = default;

Node* Node::create() { return detail::finishCreate(new Node(), true); }

bool Node::init() { return true; }

Node::~Node() {
    // A node released without cleanup may still own actions, schedules and listeners.
    if (m_mayBeInTables) {
        Director& d = director();
        d.getActionManager()->forgetTarget(this);
        d.getScheduler()->unscheduleAllForTarget(this);
        d.getEventDispatcher()->removeEventListenersForTarget(this);
    }
    // The list is emptied and the parent link cut before each release, so a child's destructor
    // cannot reach back into this half-destroyed node. A child that is also held elsewhere lives
    // on without a parent.
    std::vector<Node*> children;
    children.swap(m_children);
    for (Node* child : children) {
        child->m_parent = nullptr;
        child->release();
    }
}

void Node::setPosition(const Vec2& position) {
    m_position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchorPoint = anchor;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    m_contentSize = size;
    markTransformDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    m_scaleX = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    m_scaleY = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    markTransformDirty();
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(Vec2(), m_contentSize));
}

void Node::setLocalZOrder(int z) {
    // An unchanged z keeps the node's place among its equals; a changed one puts it after its new
    // equals at the next sort.
    if (z == m_localZOrder) return;
    m_localZOrder = z;
    if (m_parent) {
        m_orderOfArrival = ++s_nextArrival;
        m_parent->m_childrenDirty = true;
    }
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->m_localZOrder);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) return;
    if (child->m_parent || child == this) {
        log("Node::addChild: the child already has a parent; not added");
        return;
    }
    child->retain();
    child->m_parent = this;
    child->m_localZOrder = localZOrder;
    child->m_orderOfArrival = ++s_nextArrival;
    m_children.push_back(child);
    m_childrenDirty = true;
    // This parent has already been entered, so the child missed that walk and is entered here.
    // Under a parent that is not running, the child waits for the parent's own onEnter.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    // Set before the child is added, since onEnter may run inside addChild and look at the tag.
    child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->setName(name);
    addChild(child, localZOrder);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    // The exit callbacks may drop the parent's reference; this one keeps the child alive until the
    // function returns.
    RefPtr<Node> keep(child);
    leaveTree(child, cleanup);
    // onExit may already have taken the child out.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end() || child->m_parent != this) return;
    m_children.erase(it);
    child->m_parent = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Detaching the whole list first means that a child added by an exit callback lands in the
    // fresh list and stays. A child that removes itself on the way out is not found there, so the
    // parent's reference is dropped just once, by the last loop.
    std::vector<Node*> children;
    children.swap(m_children);
    for (Node* child : children) {
        leaveTree(child, cleanup);
        if (child->m_parent == this) child->m_parent = nullptr;
    }
    for (Node* child : children) child->release();
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : getChildren())
        if (child->m_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : getChildren())
        if (child->m_name == name) return child;
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->m_parent) root = root->m_parent;
    // Null when the topmost ancestor is not a Scene, as for a subtree that has not been added to
    // one yet.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// Works on a retained copy of the list, since fn may add or remove children. If the call for A
// removes B, the parent check skips B, yet B stays alive until the final loop; a child added
// meanwhile is not visited.
void Node::forEachChildSafely(void (*fn)(Node*)) {
    if (m_children.empty()) return;
    std::vector<Node*> snapshot = m_children;
    for (Node* child : snapshot) child->retain();
    for (Node* child : snapshot)
        if (child->m_parent == this) fn(child);
    for (Node* child : snapshot) child->release();
}

void Node::onEnter() {
    m_running = true;
    if (m_mayBeInTables) {
        Director& d = director();
        d.getScheduler()->resumeTarget(this);
        d.getActionManager()->resumeTarget(this);
    }
    forEachChildSafely([](Node* child) {
        // If an earlier sibling's onEnter took this child out and added it again, addChild has
        // already entered it.
        if (!child->m_running) child->onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    forEachChildSafely([](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    forEachChildSafely([](Node* child) { child->onExitTransitionDidStart(); });
}

void Node::onExit() {
    if (m_mayBeInTables) {
        Director& d = director();
        // Paused, not removed: a node taken out without cleanup picks up its actions and schedules
        // when onEnter runs again.
        d.getScheduler()->pauseTarget(this);
        d.getActionManager()->pauseTarget(this);
    }
    m_running = false;
    forEachChildSafely([](Node* child) {
        if (child->m_running) child->onExit();
    });
}

void Node::cleanup() {
    if (m_mayBeInTables) {
        // Cleared first: what the removals' destructors register anew sets it again.
        m_mayBeInTables = false;
        stopAllActions();
        unscheduleAllCallbacks();
        director().getEventDispatcher()->removeEventListenersForTarget(this);
    }
    forEachChildSafely([](Node* child) { child->cleanup(); });
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // A node outside the running tree gets its action paused; resumeTarget in onEnter sets it
    // going.
    director().getActionManager()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() { director().getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
    if (action) director().getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) { director().getActionManager()->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { director().getActionManager()->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return director().getActionManager()->getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const {
    return director().getActionManager()->getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate() { director().getScheduler()->scheduleUpdate(this, 0, !m_running); }

void Node::unscheduleUpdate() { director().getScheduler()->unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key, float interval,
                    unsigned repeat, float delay) {
    director().getScheduler()->schedule(callback, this, interval, repeat, delay, !m_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    schedule(callback, key, 0.f, 0, delay);
}

void Node::unschedule(const std::string& key) { director().getScheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return director().getScheduler()->isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { director().getScheduler()->unscheduleAllForTarget(this); }

// Rebuilds the matrix only when a setter has marked it dirty; otherwise the cached one is
// returned. Scale applies first, then rotation, then the move to the position.
const AffineTransform& Node::getNodeToParentTransform() const {
    if (m_transformDirty) {
        // Clockwise degrees on a y-up screen: a negative angle in the usual sense.
        float radians = m_rotation * kDegreesToRadians;
        // At 90 degrees c is 0 and s is 1, so with scale 1 the point (1, 0) turns to (0, -1),
        // which is clockwise.
        float c = std::cos(radians), s = std::sin(radians);
        AffineTransform t;
        t.a = c * m_scaleX;
        t.b = -s * m_scaleX;
        t.c = s * m_scaleY;
        t.d = c * m_scaleY;
        // The position says where the anchor lands, so the transformed anchor is subtracted from
        // it. For a 100x50 node with anchor (0.5, 0.5), scale 2, no rotation and position (200,
        // 100), the anchor is (50, 25) and the offset (100, 50).
        Vec2 anchor(m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height);
        t.tx = m_position.x - (t.a * anchor.x + t.c * anchor.y);
        t.ty = m_position.y - (t.b * anchor.x + t.d * anchor.y);
        m_transform = t;
        m_transformDirty = false;
    }
    return m_transform;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor goes on the left, so the node's own transform applies first and the root's
    // last, the same order as in visit.
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->getNodeToParentTransform().concat(t);
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getNodeToWorldTransform().inverted().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

void Node::sortChildrenIfNeeded() {
    if (!m_childrenDirty) return;
    // The arrival number breaks ties, so siblings with equal z keep a definite order even though
    // std::sort is not stable.
    std::sort(m_children.begin(), m_children.end(), [](const Node* l, const Node* r) {
        if (l->m_localZOrder != r->m_localZOrder) return l->m_localZOrder < r->m_localZOrder;
        return l->m_orderOfArrival < r->m_orderOfArrival;
    });
    m_childrenDirty = false;
}

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) {
    if (!m_visible) return;
    // The split below needs the children in z-order: with z of -1, 0 and 3, the first is drawn
    // behind this node and the other two in front of it.
    sortChildrenIfNeeded();
    AffineTransform world = parentTransform.concat(getNodeToParentTransform());
    uint8_t opacity = multiplyOpacity(parentOpacity, m_opacity);
    std::size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_localZOrder < 0; ++i)
        m_children[i]->visit(renderer, world, opacity);
    draw(renderer, world, opacity);
    for (; i < m_children.size(); ++i) m_children[i]->visit(renderer, world, opacity);
}

void Node::draw(Renderer&, const AffineTransform&, uint8_t) {}

void Node::appendDrawState(std::vector<std::uint64_t>& out) const {
    out.push_back(m_visible ? 1u : 0u);
    // A hidden node adds a single 0, so changes inside its subtree leave the output as it is.
    if (!m_visible) return;
    const AffineTransform& t = getNodeToParentTransform();
    appendBits(out, {t.a, t.b, t.c, t.d, t.tx, t.ty, m_contentSize.width, m_contentSize.height});
    out.push_back((std::uint64_t(m_opacity) << 32) | (std::uint64_t(m_color.r) << 16) | (std::uint64_t(m_color.g) << 8) |
                  m_color.b);
    // The z-order goes in the upper half and the child count in the lower: z 1 with 2 children
    // gives 0x0000000100000002. The count tells how many child records follow, which keeps trees
    // of different shape apart.
    out.push_back((std::uint64_t(std::uint32_t(m_localZOrder)) << 32) | m_children.size());
    for (const Node* child : m_children) child->appendDrawState(out);
}

}  // namespace engine
