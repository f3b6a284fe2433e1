/*
 * Checks on which frame timed actions fire, and what becomes of them when nodes or actions are
 * removed, even in the middle of a step. The tests start actions on nodes in the fixture's scene,
 * advance time with frames() and compare what the mark() callbacks wrote into m_fired. The
 * expected numbers rest on 60 frames to the second, so a delay of 0.5 s ends on frame 30.
 */
#include <memory>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/Actions.h"
#include "engine/Node.h"

using namespace engine;

namespace {

class ActionTimingTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        // The base set-up has to come first: m_scene is used right after it.
        CoreTest::SetUp();
        m_node = Node::create();
        m_scene->addChild(m_node);
    }
    /// A callback that records the frame it runs on under `label`.
    CallFunc* mark(int label) {
        return CallFunc::create([this, label] { m_fired.push_back({label, currentFrame()}); });
    }
    // Comparing both fields lets one EXPECT_EQ on the whole list check labels, frames and order
    // together.
    struct Fired {
        int label;
        int frame;
        bool operator==(const Fired& o) const { return label == o.label && frame == o.frame; }
    };
    // Not an owning pointer: a test that removes the node and goes on using it must hold its own
    // reference.
    Node* m_node = nullptr;
    std::vector<Fired> m_fired;
};

TEST_F(ActionTimingTest, DelayThenCallbackFiresOnTheFrameItsTimeIsReached) {
    const struct {
        float delay;
        // Counted from the start of the action: 2.5 s * 60 = 150. A delay of 0 still needs one
        // frame, because the action is first stepped on the frame after it was started.
        int frame;
    } cases[] = {{5.f, 300}, {1.f, 60}, {0.5f, 30}, {2.5f, 150}, {0.f, 1}};
    for (const auto& c : cases) {
        m_fired.clear();
        // The frame counter runs on from case to case, so the second case starts at 300 and is
        // expected at 360.
        int start = int(m_director->getTotalFrames());
        m_node->runAction(Sequence::create({DelayTime::create(c.delay), mark(0)}));
        // Stops one frame short, so that firing early and firing late show up as different
        // failures.
        frames(c.frame - 1);
        EXPECT_TRUE(m_fired.empty()) << c.delay << " s fired early";
        frames(1);
        EXPECT_EQ(m_fired, (std::vector<Fired>{{0, start + c.frame}})) << c.delay << " s";
        EXPECT_EQ(m_node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTimingTest, InstantActionsInASequenceCostNoFrame) {
    m_node->runAction(Sequence::create({mark(1), DelayTime::create(0.5f), mark(2), mark(3), DelayTime::create(0.5f),
                                        mark(4), mark(5)}));
    frames(70);
    // The first delay ends on frame 30 and the second on frame 60. If an instant action cost a
    // frame, label 3 would come on 31 and everything after it would shift.
    EXPECT_EQ(m_fired, (std::vector<Fired>{{1, 1}, {2, 30}, {3, 30}, {4, 60}, {5, 60}}));

    // Only instants: all on the next frame, then the sequence is gone.
    m_fired.clear();
    m_node->runAction(Sequence::create({mark(6), mark(7), Place::create(Vec2(3, 4))}));
    frames(1);
    // 70 frames have already run, so the next one is 71.
    EXPECT_EQ(m_fired, (std::vector<Fired>{{6, 71}, {7, 71}}));
    EXPECT_EQ(m_node->getPosition(), Vec2(3, 4));
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, RepeatsRestartTheInnerActionWithoutDrift) {
    m_node->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.5f), mark(1)})));
    m_node->runAction(RepeatForever::create(Sequence::create({mark(2), DelayTime::create(1.f)})));
    m_node->runAction(Repeat::create(Sequence::create({DelayTime::create(0.25f), mark(3)}), 4));
    // 6000 frames are 100 s: 200 rounds of the half-second loop. The one-second loop marks at the
    // start of a round, so it fires on frame 1 and then on 60, 120 and so on to 6000, which makes
    // 101.
    frames(6000);
    std::vector<int> half, second, quarter;
    for (const Fired& f : m_fired) (f.label == 1 ? half : f.label == 2 ? second : quarter).push_back(f.frame);
    ASSERT_EQ(half.size(), 200u);
    for (std::size_t i = 0; i < half.size(); ++i) ASSERT_EQ(half[i], int(30 * (i + 1))) << "cycle " << i;
    ASSERT_EQ(second.size(), 101u);
    EXPECT_EQ(second[0], 1);
    for (std::size_t i = 1; i < second.size(); ++i) ASSERT_EQ(second[i], int(60 * i)) << "cycle " << i;
    EXPECT_EQ(quarter, (std::vector<int>{15, 30, 45, 60}));
    // The counted Repeat has ended and is gone; the two endless ones remain.
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 2u);
}

TEST_F(ActionTimingTest, TagsFindAndStopActions) {
    auto tagged = [this](int tag, int label) {
        Action* a = m_node->runAction(Sequence::create({DelayTime::create(1.f), mark(label)}));
        a->setTag(tag);
        return a;
    };
    Action* first = tagged(7, 1);
    tagged(7, 2);
    Action* other = tagged(8, 3);
    tagged(7, 4);
    // Of several actions with the same tag, the one started first is found.
    EXPECT_EQ(m_node->getActionByTag(7), first);
    EXPECT_EQ(m_node->getActionByTag(8), other);
    EXPECT_EQ(m_node->getActionByTag(9), nullptr);

    m_node->stopActionByTag(7);
    // stopActionByTag takes out a single match, so 4 becomes 3; stopAllActionsByTag then removes
    // the other two with tag 7.
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 3u);
    m_node->stopAllActionsByTag(7);
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(m_node->getActionByTag(7), nullptr);
    frames(60);
    EXPECT_EQ(m_fired, (std::vector<Fired>{{3, 60}}));
}

TEST_F(ActionTimingTest, RemovedNodesPendingActionsNeverFire) {
    Node* other = Node::create();
    m_scene->addChild(other);
    m_node->runAction(Sequence::create({DelayTime::create(1.f), mark(1)}));
    other->runAction(Sequence::create({DelayTime::create(1.f), mark(2)}));
    frames(30);
    // With cleanup the actions are gone; without, they wait until the node runs again.
    m_node->removeFromParentAndCleanup(true);
    // Removal gives up the scene's reference, so this one keeps the node alive until it is added
    // back.
    other->retain();
    other->removeFromParentAndCleanup(false);
    frames(60);
    EXPECT_TRUE(m_fired.empty());
    m_scene->addChild(other);
    other->release();
    frames(30);
    // 30 frames ran before the removal, 60 passed while the action waited, and the remaining 30
    // end on frame 120.
    EXPECT_EQ(m_fired, (std::vector<Fired>{{2, 120}}));
}

TEST_F(ActionTimingTest, CallbacksMayRemoveOrStopTheirOwnNode) {
    // Removing the node from its own callback: the node is destroyed, the rest never runs.
    bool destroyed = false;
    // The flag lives outside the node, so the test can see the destruction without touching a
    // deleted object.
    struct Watched : Node {
        bool* flag = nullptr;
        ~Watched() override { *flag = true; }
    };
    auto* watched = new Watched();
    watched->flag = &destroyed;
    // Hands over the reference that new gave, so that the removal in the callback can really
    // destroy the node.
    watched->autorelease();
    m_scene->addChild(watched);
    watched->runAction(Sequence::create({DelayTime::create(0.1f), CallFuncN::create([](Node* n) { n->removeFromParent(); }),
                                         mark(1)}));
    // Due on the same frame as the removal, so it shows that the node's other actions are dropped
    // too.
    watched->runAction(Sequence::create({DelayTime::create(0.1f), mark(2)}));

    // Stopping all actions from inside one: neither the rest of it nor the others run.
    m_node->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([this] { m_node->stopAllActions(); }),
                                        mark(3)}));
    m_node->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.1f), mark(4)})));

    // RemoveSelf, and a callback removing another node that still has work pending this frame.
    Node* victim = Node::create();
    m_scene->addChild(victim);
    Node* remover = Node::create();
    m_scene->addChild(remover);
    // Started before the victim's action, which is due on the same frame 12: label 5 stays out
    // only if the removal has its turn first.
    remover->runAction(Sequence::create({DelayTime::create(0.2f), CallFunc::create([victim] { victim->removeFromParent(); })}));
    victim->runAction(Sequence::create({DelayTime::create(0.2f), mark(5)}));
    Node* selfRemoving = Node::create();
    m_scene->addChild(selfRemoving);
    selfRemoving->runAction(Sequence::create({DelayTime::create(0.2f), RemoveSelf::create(), mark(6)}));

    frames(30);
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(m_fired.empty());
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, StoppingEverythingFromAStepThenStartingAnewRunsOnlyTheNewAction) {
    // The callback stops its own sequence as well, so neither 2 nor 3 may fire; the action it then
    // starts must survive that stop.
    m_node->runAction(Sequence::create({DelayTime::create(0.1f), CallFuncN::create([this](Node* n) {
                                            n->stopAllActions();
                                            n->runAction(Sequence::create({DelayTime::create(0.1f), mark(1)}));
                                        }),
                                        mark(2)}));
    m_node->runAction(Sequence::create({DelayTime::create(0.1f), mark(3)}));
    frames(30);
    ASSERT_EQ(m_fired.size(), 1u);
    EXPECT_EQ(m_fired[0].label, 1);
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 0u);
    // The node's entry was taken out and made anew: stopping again finds the new one only.
    m_node->runAction(RepeatForever::create(DelayTime::create(1.f)));
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 1u);
    m_node->stopAllActions();
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, AnActionStartedWhileItsNodeIsCleanedUpWaitsForTheNodeToRunAgain) {
    // The first action's callback owns an object whose destructor starts another action on
    // the node: it runs while the node's actions are being taken out.
    struct StartsOnDestruction {
        Node* node = nullptr;
        CallFunc* next = nullptr;
        ~StartsOnDestruction() {
            if (node) node->runAction(next);
        }
    };
    // Holds the callback until the destructor starts it, which is after the frame that empties the
    // pool.
    RefPtr<CallFunc> next(mark(1));
    auto owner = std::make_shared<StartsOnDestruction>();
    owner->node = m_node;
    owner->next = next.get();
    // The lambda's copy of `owner` becomes the last one after the reset below, so the destructor
    // runs when the action is destroyed. The 10 s delay is never reached.
    m_node->runAction(Sequence::create({DelayTime::create(10.f), CallFunc::create([owner] {})}));
    owner.reset();
    frames(1);  // the pool lets go of the sequence: the manager holds the last reference
    // Without this reference the removal would destroy the node that the test adds back later.
    RefPtr<Node> keep(m_node);
    m_node->removeFromParent();
    frames(5);
    EXPECT_TRUE(m_fired.empty()) << "the node is not running";
    m_scene->addChild(m_node);
    frames(1);
    ASSERT_EQ(m_fired.size(), 1u);
}

TEST_F(ActionTimingTest, AnActionRunsOnOneNodeAtATimeAndMayRunAgainOnceDone) {
    Node* other = Node::create();
    m_scene->addChild(other);
    RefPtr<Action> move(MoveBy::create(0.5f, Vec2(30.f, 0.f)));
    m_node->runAction(move.get());
    other->runAction(move.get());
    m_node->runAction(move.get());
    // One line for each refused start: on the other node, and a second time on the same node.
    EXPECT_EQ(logLinesContaining("already running"), 2);
    frames(30);
    EXPECT_FLOAT_EQ(m_node->getPositionX(), 30.f) << "stepped once per frame";
    EXPECT_EQ(other->getPositionX(), 0.f);
    other->runAction(move.get());
    // The finished action is accepted again and starts from the beginning; `move` has kept it
    // alive since its first run.
    frames(30);
    EXPECT_FLOAT_EQ(other->getPositionX(), 30.f);
}

}  // namespace
