/*
 * Steps the engine a number of frames at a time and compares when, how often and in which order
 * scheduled callbacks ran. Sixty frames make one second, so every expected frame number is a time
 * multiplied by 60. The fixture puts a node into the scene first, because callbacks of a node
 * outside the scene stay paused.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/Actions.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

using namespace engine;

namespace {

class SchedulerTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        m_node = Node::create();
        m_scene->addChild(m_node);
    }
    Node* m_node = nullptr;
};

TEST_F(SchedulerTest, IntervalCallbacksFireOnTheFrameTheirTimeIsReached) {
    std::vector<int> ticks;
    std::vector<float> handed;
    m_node->schedule([&](float dt) { ticks.push_back(currentFrame()), handed.push_back(dt); }, "tick", 1.f);
    std::vector<int> delayed;
    // The arguments are interval, repeat and delay: a delay of 1 s is frame 60, and two repeats 30
    // frames apart give 90 and 120.
    m_node->schedule([&](float) { delayed.push_back(currentFrame()); }, "delayed", 0.5f, 2, 1.f);
    std::vector<int> once;
    m_node->scheduleOnce([&](float) { once.push_back(currentFrame()); }, 0.25f, "once");
    int everyFrame = 0;
    m_node->schedule([&](float) { ++everyFrame; }, "each");

    frames(600);
    ASSERT_EQ(ticks.size(), 10u);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        // The tenth tick must still fall on frame 600, so the rounding of 1/60 s steps may not
        // build up into a late or early call.
        EXPECT_EQ(ticks[i], int(60 * (i + 1)));
        // An interval callback is handed the time since its last call, about 1 s, not the length
        // of one frame.
        EXPECT_NEAR(handed[i], 1.f, 1e-4f);
    }
    EXPECT_EQ(delayed, (std::vector<int>{60, 90, 120})) << "first after the delay, then repeat + 1 calls in all";
    EXPECT_EQ(once, (std::vector<int>{15}));
    EXPECT_FALSE(m_node->isScheduled("once"));
    EXPECT_TRUE(m_node->isScheduled("tick"));
    EXPECT_EQ(everyFrame, 600);
}

TEST_F(SchedulerTest, ActionsThenUpdatesByPriorityThenTimersEachFrame) {
    struct Updating : Node {
        std::vector<std::string>* order = nullptr;
        std::string name;
        void update(float) override { order->push_back(name); }
    };
    std::vector<std::string> order;
    auto makeUpdating = [&](const char* name, int priority) {
        auto* n = new Updating();
        n->autorelease();
        n->order = &order;
        n->name = name;
        m_scene->addChild(n);
        m_director->getScheduler()->scheduleUpdate(n, priority, false);
        return n;
    };
    m_node->schedule([&](float) { order.push_back("timer"); }, "t");
    // Everything is registered in a different order from the one expected, so the result can only
    // come from the stages and the priorities, where the lower number goes first.
    makeUpdating("late", 5);
    makeUpdating("early", -5);
    makeUpdating("middle", 0);
    m_node->runAction(RepeatForever::create(Sequence::create({CallFunc::create([&] { order.push_back("action"); })})));
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"action", "early", "middle", "late", "timer"}));

    // Scheduled from inside a tick: first runs in the next frame.
    order.clear();
    m_node->schedule(
        [&](float) {
            order.push_back("outer");
            m_node->schedule([&](float) { order.push_back("inner"); }, "inner");
            m_node->unschedule("outer");
        },
        "outer");
    frames(1);
    EXPECT_EQ(std::count(order.begin(), order.end(), "outer"), 1);
    EXPECT_EQ(std::count(order.begin(), order.end(), "inner"), 0);
    // The list is not cleared between the two frames, so outer must stay at 1 while inner rises
    // from 0 to 1.
    frames(1);
    EXPECT_EQ(std::count(order.begin(), order.end(), "outer"), 1) << "unscheduled itself";
    EXPECT_EQ(std::count(order.begin(), order.end(), "inner"), 1);
}

TEST_F(SchedulerTest, ScheduleByKeyReplacesAndStopsWithTheNode) {
    int a = 0, b = 0;
    m_node->schedule([&](float) { ++a; }, "k", 0.1f);
    m_node->schedule([&](float) { ++b; }, "k", 0.1f);
    frames(60);
    EXPECT_EQ(a, 0);
    // The second callback took over the key; 0.1 s is 6 frames, so 60 frames give 10 calls.
    EXPECT_EQ(b, 10);

    // Not running: paused (detached node); back in the scene: resumed; cleanup: gone.
    RefPtr<Node> detached(Node::create());
    int c = 0;
    detached->schedule([&](float) { ++c; }, "c");
    detached->scheduleUpdate();
    frames(5);
    EXPECT_EQ(c, 0);
    m_scene->addChild(detached.get());
    frames(5);
    // Only the frames spent in the scene count; the five that passed while detached are not made
    // up for.
    EXPECT_EQ(c, 5);
    // The RefPtr keeps the node alive after the scene lets go of it, so it can still be asked
    // about its callbacks.
    detached->removeFromParent();
    EXPECT_FALSE(detached->isScheduled("c"));
    frames(5);
    EXPECT_EQ(c, 5);
}

TEST_F(SchedulerTest, CallbackDestroyingItsOwnNodeIsSafe) {
    bool destroyed = false;
    struct Watched : Node {
        bool* flag = nullptr;
        ~Watched() override { *flag = true; }
        void update(float) override { removeFromParent(); }
    };
    auto* w = new Watched();
    // This gives up the creating reference, so leaving the scene during update is what lets the
    // node be destroyed. The flag is set before that, as the destructor writes through it
    // unchecked.
    w->autorelease();
    w->flag = &destroyed;
    m_scene->addChild(w);
    w->scheduleUpdate();
    int later = 0;
    w->schedule([&](float) { ++later; }, "later");
    frames(3);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(later, 0) << "the node left in its update, before the timers ran";

    Node* n = Node::create();
    m_scene->addChild(n);
    // The callback fires within the 10 frames and removes the node that owns it while it is still
    // running. The one child left is the fixture's m_node.
    n->schedule([n](float) { n->removeFromParent(); }, "bye", 0.1f);
    frames(10);
    EXPECT_EQ(m_scene->getChildrenCount(), 1u);
}

}  // namespace
