/*
 * Checks when the director switches scenes, what happens to the scene that leaves, and how
 * stopping, resetting and transitions affect the frames that follow. A scene change is only a
 * request until the next frame or drawScene carries it out, so each test asks, steps and then
 * looks. Scenes that move one unit per frame act as clocks: their x position tells how many frames
 * they have really run.
 */
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/Actions.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/Transition.h"

using namespace engine;

namespace {

/// A scene that counts its life-cycle calls and moves one step to the right every frame.
struct Counted : Scene {
    int enters = 0, exits = 0;
    static Counted* make() {
        auto* s = new Counted();
        s->init();
        s->autorelease();
        // The move lasts exactly one frame of the fixture and then repeats, so x equals the number
        // of frames run: after 15 frames x is 15.
        s->runAction(RepeatForever::create(MoveBy::create(1.f / 60.f, Vec2(1.f, 0.f))));
        return s;
    }
    // The base class does the real work of entering, so it has to be called; the count goes up
    // after it returns.
    void onEnter() override { Scene::onEnter(), ++enters; }
    void onExit() override { Scene::onExit(), ++exits; }
};

class DirectorTest : public coretest::CoreTest {};

TEST_F(DirectorTest, SceneStackSwitchesAtTheNextFrameOrAtOnceWithDrawScene) {
    Counted* a = Counted::make();
    m_director->replaceScene(a);
    EXPECT_EQ(m_director->getRunningScene(), m_scene) << "pending until the next frame";
    frames(1);
    EXPECT_EQ(m_director->getRunningScene(), a);
    EXPECT_EQ(a->getPositionX(), 1.f) << "runs its actions in the frame it starts";

    Counted* b = Counted::make();
    m_director->pushScene(b);
    m_director->drawScene();
    EXPECT_EQ(m_director->getRunningScene(), b);
    EXPECT_EQ(b->getPositionX(), 0.f) << "drawScene does not advance time";
    EXPECT_EQ(m_director->getSceneStackSize(), 2u);
    // These ten frames go to b alone. Had a kept running below it, its x would be 11 and not 1.
    frames(10);
    EXPECT_EQ(a->getPositionX(), 1.f) << "the scene below is stopped";
    EXPECT_EQ(a->exits, 1);

    m_director->popScene();
    m_director->drawScene();
    EXPECT_EQ(m_director->getRunningScene(), a);
    // One enter from the replace and one from coming back to the top; the single exit came from
    // the push.
    EXPECT_EQ(a->enters, 2);
    frames(1);
    EXPECT_EQ(a->getPositionX(), 2.f) << "and resumes where it was";
    EXPECT_FALSE(m_director->isEnded());

    // Only a is left on the stack. Unlike a scene switch, the end shows at once, with no frame in
    // between.
    m_director->popScene();
    EXPECT_TRUE(m_director->isEnded()) << "popping the last scene ends the loop";
}

TEST_F(DirectorTest, AReplacedSceneIsCleanedUp) {
    Node* child = Node::create();
    m_scene->addChild(child);
    child->runAction(RepeatForever::create(DelayTime::create(1.f)));
    int ticks = 0;
    child->schedule([&](float) { ++ticks; }, "t");
    // Keeps the old scene, and with it the child, alive after the director lets go, so both can
    // still be inspected below.
    RefPtr<Scene> old(m_scene);
    m_director->replaceScene(Scene::create());
    // The switch comes before the scheduler's callbacks in the first of these frames, so the old
    // scene's callback never fires and ticks stays 0.
    frames(2);
    EXPECT_FALSE(old->isRunning());
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("t"));
    EXPECT_EQ(ticks, 0);
}

TEST_F(DirectorTest, StoppedAnimationDoesNothingAndResetStartsAfresh) {
    coretest::RecordingRenderer renderer;
    m_director->setRenderer(&renderer);
    Counted* a = Counted::make();
    m_director->replaceScene(a);
    frames(3);
    EXPECT_EQ(renderer.frames, 3);
    EXPECT_EQ(renderer.ended, 3);
    m_director->stopAnimation();
    // While stopped, mainLoop neither counts a frame, nor moves the scene, nor draws.
    frames(5);
    EXPECT_EQ(m_director->getTotalFrames(), 3u);
    EXPECT_EQ(a->getPositionX(), 3.f);
    EXPECT_EQ(renderer.frames, 3);
    m_director->startAnimation();
    m_director->drawScene();
    EXPECT_EQ(renderer.frames, 4) << "drawScene renders";

    m_director->reset();
    EXPECT_EQ(m_director->getRunningScene(), nullptr);
    EXPECT_EQ(m_director->getSceneStackSize(), 0u);
    EXPECT_EQ(m_director->getTotalFrames(), 0u);
    EXPECT_EQ(m_director->getRenderer(), nullptr);
    EXPECT_EQ(m_director->getVisibleSize(), Size(960.f, 640.f));
}

TEST_F(DirectorTest, TransitionsRunTheNewSceneFromTheStartAndThenGiveWay) {
    coretest::RecordingRenderer renderer;
    m_director->setRenderer(&renderer);
    RefPtr<Counted> from(Counted::make());  // kept to look at after it is gone from the stack
    from->addChild(LayerColor::create(Color4B(1, 0, 0, 255)));
    m_director->replaceScene(from.get());
    frames(1);
    uint8_t fromId = 1;
    // The fade runs first and the zoom-flip second, each starting from the scene the previous
    // switch left on the stack. The red value of a scene's layer tells whose quad was drawn.
    for (bool flip : {false, true}) {
        Counted* to = Counted::make();
        to->addChild(LayerColor::create(Color4B(2, 0, 0, 255)));
        Scene* transition = flip ? static_cast<Scene*>(TransitionZoomFlipY::create(1.f, to))
                                 : static_cast<Scene*>(TransitionFade::create(1.f, to));
        m_director->replaceScene(transition);
        m_director->drawScene();
        EXPECT_EQ(m_director->getRunningScene(), transition);
        EXPECT_TRUE(to->isRunning()) << "the new scene enters when the transition starts";
        EXPECT_EQ(to->enters, 1);
        // Drops what was drawn up to the start of the transition, so that the checks see only the
        // 15 frames that follow.
        renderer.quads.clear();
        // A quarter of the one-second transition. At that point the fade's last quad is the veil
        // with red 0, while the flip's last quad is the old scene's layer, whose red is 2 in the
        // second pass.
        frames(15);
        EXPECT_EQ(to->getPositionX(), 15.f) << "the new scene runs during the transition";
        // Early on the old scene is drawn; the fade puts a black veil over it.
        ASSERT_FALSE(renderer.quads.empty());
        EXPECT_EQ(renderer.quads.back().color.r, flip ? fromId : 0);
        // Done after 60 frames; the new scene takes its place at the start of the next one.
        frames(46);
        EXPECT_EQ(m_director->getRunningScene(), to) << (flip ? "zoom-flip" : "fade");
        EXPECT_EQ(to->enters, 1);
        EXPECT_FALSE(from->isRunning());
        EXPECT_EQ(from->getNumberOfRunningActions(), 0u) << "the old scene is cleaned up";
        // Holds the new scene through the next pass, where it is the one being replaced, and lets
        // go of the earlier one.
        from = to;
        fromId = 2;
    }
}

}  // namespace
