/*
 * Checks which listeners hear a touch, in what order, and for how long. Each listener appends its
 * name and the touch phase to one shared list, which the tests compare with the whole expected
 * sequence, so an extra call fails as surely as a lacking one. Began decides everything: a
 * listener that returns true from it gets the later phases of that touch, and one that also
 * swallows keeps the touch from the listeners after it.
 */
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/Node.h"
#include "engine/Touch.h"

using namespace engine;
using Phase = EventDispatcher::TouchPhase;

namespace {

class EventDispatcherTest : public coretest::CoreTest {
protected:
    /// A listener on `node` that logs "<name>:<phase>" and claims the touch when `claim` is set.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim, bool swallow = true) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The name and the claim flag are captured by value because the callbacks run long after
        // listen has returned.
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            m_calls.push_back(name + ":began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { m_calls.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { m_calls.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { m_calls.push_back(name + ":cancelled"); };
        EventDispatcher* d = m_director->getEventDispatcher();
        // Without a node the listener gets a fixed priority: -1 for the name "fixedFirst", which
        // is asked before the scene graph, and 1 for any other name, which is asked after it.
        if (node)
            d->addEventListenerWithSceneGraphPriority(l, node);
        else
            d->addEventListenerWithFixedPriority(l, name == "fixedFirst" ? -1 : 1);
        return l;
    }
    Node* child(Node* parent, int z) {
        Node* n = Node::create();
        parent->addChild(n, z);
        return n;
    }
    // One full touch with the default id 0, so the three phases belong together.
    void tap() {
        touch(Phase::Began, 10.f, 10.f);
        touch(Phase::Moved, 12.f, 10.f);
        touch(Phase::Ended, 12.f, 10.f);
    }
    std::vector<std::string> m_calls;
};

TEST_F(EventDispatcherTest, TheNodeDrawnOnTopIsAskedFirst) {
    Node* back = child(m_scene, 0);
    Node* front = child(m_scene, 1);
    Node* middle = child(m_scene, 0);    // after `back` at equal z
    Node* under = child(front, -1);      // drawn before its parent
    Node* over = child(back, 5);         // inside `back`, so below `middle`
    listen(back, "back", false);
    listen(front, "front", false);
    listen(middle, "middle", false);
    listen(under, "under", false);
    listen(over, "over", false);
    listen(nullptr, "fixedFirst", false);
    listen(nullptr, "fixedLast", false);
    // No listener claims the touch, so it travels through all seven. The nodes are drawn as back,
    // over, middle, under, front, and are asked in exactly the reverse order.
    touch(Phase::Began, 0.f, 0.f);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"fixedFirst:began", "front:began", "under:began", "middle:began",
                                                 "over:began", "back:began", "fixedLast:began"}));
}

TEST_F(EventDispatcherTest, AClaimedTouchGoesOnlyToItsClaimersAndSwallowingHidesIt) {
    Node* below = child(m_scene, 0);
    Node* above = child(m_scene, 1);
    listen(below, "below", true);
    // It claims and swallows, so the listener on the node below is not even asked, although it
    // would claim as well.
    EventListenerTouchOneByOne* top = listen(above, "above", true, true);
    tap();
    EXPECT_EQ(m_calls, (std::vector<std::string>{"above:began", "above:moved", "above:ended"}));

    m_calls.clear();
    // With swallowing off both claim the touch, and each phase reaches both of them, top first,
    // before the next phase starts.
    top->setSwallowTouches(false);
    tap();
    EXPECT_EQ(m_calls, (std::vector<std::string>{"above:began", "below:began", "above:moved", "below:moved",
                                                 "above:ended", "below:ended"}));

    // Not claimed: the rest of the touch goes nowhere.
    m_calls.clear();
    top->onTouchBegan = [](Touch*, Event*) { return false; };
    top->setSwallowTouches(true);
    listen(below, "spare", false);
    // Takes both listeners of this node along, the claiming one and the spare. Only the top one is
    // left to ask, and its new callback refuses without logging, so the list stays empty.
    below->removeFromParent();
    tap();
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(EventDispatcherTest, HiddenOrStoppedNodesAreSkipped) {
    Node* hiddenParent = child(m_scene, 0);
    Node* inHidden = child(hiddenParent, 0);
    hiddenParent->setVisible(false);
    Node* detached = Node::create();
    // This node is never given a parent, so the test holds its own reference until the release at
    // the end.
    detached->retain();
    Node* visible = child(m_scene, 0);
    listen(inHidden, "inHidden", true);
    listen(detached, "detached", true);
    // It refuses the touch on purpose: a claim here would swallow it and hide whether the other
    // two are skipped.
    listen(visible, "visible", false);
    touch(Phase::Began, 0.f, 0.f);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"visible:began"}));

    // A scene pushed over this one: this one's listeners no longer hear anything.
    m_calls.clear();
    Scene* over = Scene::create();
    listen(child(over, 0), "over", false);
    m_director->pushScene(over);
    // The push takes effect here; only then does the new scene's listener count as running and the
    // old one's as stopped.
    m_director->drawScene();
    touch(Phase::Began, 0.f, 0.f);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"over:began"}));
    detached->release();
}

TEST_F(EventDispatcherTest, ListenersLeaveWithTheirNodeEvenDuringADispatch) {
    Node* a = child(m_scene, 1);
    Node* b = child(m_scene, 0);
    listen(b, "b", true);
    auto* l = EventListenerTouchOneByOne::create();
    // The top node removes itself and the node below from inside its own callback.
    l->onTouchBegan = [&](Touch*, Event*) {
        m_calls.push_back("a:began");
        a->removeFromParent();
        // This node would have been asked next. Its listener is gone before its turn, so "b:began"
        // must not appear.
        b->removeFromParent();
        // The claim is returned by a listener whose node has just left the scene, so neither Moved
        // nor Ended is delivered to it.
        return true;
    };
    l->onTouchEnded = [&](Touch*, Event*) { m_calls.push_back("a:ended"); };
    m_director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, a);
    tap();
    EXPECT_EQ(m_calls, (std::vector<std::string>{"a:began"}));
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);

    // A claimer whose node is cleaned up mid-touch gets nothing more.
    m_calls.clear();
    Node* c = child(m_scene, 0);
    listen(c, "c", true);
    touch(Phase::Began, 0.f, 0.f);
    c->removeFromParent();
    // The touch was claimed at Began, but the claim ends with the node and this phase finds no
    // receiver.
    touch(Phase::Ended, 0.f, 0.f);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"c:began"}));
}

}  // namespace
