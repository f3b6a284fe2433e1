/*
 * Drives a ScrollView with jumps, timed scrolls and simulated touches, and reads the result from
 * the position of its inner container. A 100 x 50 view over a 400 x 200 container lets x run from
 * 0 at the left end to -300, and y from -150 at the top to 0 at the bottom. Touches are given in
 * scene coordinates, so those meant for the view start inside 200..300 x 200..250. Tests that need
 * exact positions after a drag switch inertia off first.
 */
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

using engine::Size;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::ScrollView;

namespace {

class ScrollViewTest : public uitest::SceneTest {
protected:
    void SetUp() override {
        uitest::SceneTest::SetUp();
        m_view = ScrollView::create();
        m_view->setDirection(ScrollView::Direction::BOTH);
        m_view->setContentSize(Size(100.f, 50.f));
        m_view->setInnerContainerSize(Size(400.f, 200.f));
        m_view->setPosition(Vec2(200.f, 200.f));  // covers 200..300 x 200..250
        m_scene->addChild(m_view);
    }
    Vec2 inner() const { return m_view->getInnerContainerPosition(); }
    ScrollView* m_view = nullptr;
};

TEST_F(ScrollViewTest, StartsAtTopLeftAndJumpsToPercent) {
    EXPECT_EQ(inner(), Vec2(0.f, -150.f));
    struct Case {
        bool horizontal;
        float percent;
        float expected;
    };
    // Horizontally x = -300 * percent / 100, so 50 gives -150. Vertically percent counts down from
    // the top: y = -150 + 150 * percent / 100, so 20 gives -120. Values outside 0..100 are clamped
    // to the nearer end.
    const Case cases[] = {
        {true, 0.f, 0.f},    {true, 50.f, -150.f}, {true, 100.f, -300.f}, {true, 150.f, -300.f},
        {false, 0.f, -150.f}, {false, 100.f, 0.f},  {false, 20.f, -120.f}, {false, -10.f, -150.f},
    };
    for (const Case& c : cases) {
        if (c.horizontal) {
            m_view->jumpToPercentHorizontal(c.percent);
            EXPECT_FLOAT_EQ(inner().x, c.expected) << "horizontal " << c.percent;
        } else {
            m_view->jumpToPercentVertical(c.percent);
            EXPECT_FLOAT_EQ(inner().y, c.expected) << "vertical " << c.percent;
        }
    }
    m_view->setInnerContainerSize(Size(50.f, 20.f));
    EXPECT_EQ(m_view->getInnerContainerSize(), Size(100.f, 50.f)) << "never smaller than the view";
}

TEST_F(ScrollViewTest, AttenuatedScrollSlowsDownAndEndsOnTime) {
    m_view->scrollToPercentHorizontal(100.f, 0.5f, true);
    EXPECT_TRUE(m_view->isScrolling());
    frames(15);
    EXPECT_LT(inner().x, -150.f) << "ease-out covers more than half in the first half";
    // Half a second is 30 frames: after 29 the scroll must still be under way, and the thirtieth
    // must land exactly on the end.
    frames(14);
    EXPECT_TRUE(m_view->isScrolling());
    EXPECT_GT(inner().x, -300.f);
    frames(1);
    EXPECT_FALSE(m_view->isScrolling());
    EXPECT_FLOAT_EQ(inner().x, -300.f);
    EXPECT_FLOAT_EQ(inner().y, -150.f);

    m_view->scrollToLeft(0.5f, false);
    frames(15);
    EXPECT_NEAR(inner().x, -150.f, 0.5f) << "without attenuation the scroll is linear";
}

TEST_F(ScrollViewTest, DragMovesTheContainerWithinBounds) {
    m_view->setInertiaScrollEnabled(false);
    touchDown(250.f, 225.f);
    touchMove(230.f, 245.f);
    // The container follows the finger one to one: (0 - 20, -150 + 20).
    EXPECT_EQ(inner(), Vec2(-20.f, -130.f));
    touchMove(600.f, 900.f);
    EXPECT_EQ(inner(), Vec2(0.f, 0.f)) << "clamped at the left and bottom ends";
    touchUp(600.f, 900.f);
    frames(5);
    EXPECT_EQ(inner(), Vec2(0.f, 0.f));

    m_view->setDirection(ScrollView::Direction::HORIZONTAL);
    touchDown(250.f, 225.f);
    touchMove(200.f, 300.f);
    touchUp(200.f, 300.f);
    EXPECT_EQ(inner(), Vec2(-50.f, 0.f)) << "a horizontal view ignores the vertical part";
}

TEST_F(ScrollViewTest, FlingCoastsWithinBoundsAndBounceReturns) {
    touchDown(250.f, 225.f);
    frames(1);
    touchMove(230.f, 225.f);
    touchUp(230.f, 225.f);
    EXPECT_FLOAT_EQ(inner().x, -20.f);
    frames(1);
    EXPECT_LT(inner().x, -20.f) << "a quick drag keeps going after release";
    frames(180);
    // Three seconds are enough for the coasting to end. The comparison is exact, so the container
    // must really stop and not just creep.
    float rest = inner().x;
    EXPECT_GE(rest, -300.f);
    frames(10);
    EXPECT_EQ(inner().x, rest) << "and comes to rest";

    m_view->jumpToLeft();
    // Without inertia the way back below is the work of the bounce alone. The finger goes 40 past
    // the left end and the container 20; 18 frames, 0.3 s, bring it home.
    m_view->setInertiaScrollEnabled(false);
    m_view->setBounceEnabled(true);
    touchDown(250.f, 225.f);
    touchMove(290.f, 225.f);
    EXPECT_FLOAT_EQ(inner().x, 20.f) << "past the end at half the finger's pace";
    touchUp(290.f, 225.f);
    frames(18);
    EXPECT_FLOAT_EQ(inner().x, 0.f);
    EXPECT_FALSE(m_view->isScrolling());
}

TEST_F(ScrollViewTest, ChildButtonTakesItsTouchAndClippedOutPartsDoNot) {
    std::string picture = uitest::writePng(m_dataDir, "b.png", 20, 20);
    Button* button = Button::create(picture);
    // The container starts at y -150 in the view, so the centre lands at (200 + 50, 200 - 150 +
    // 175) = (250, 225), just where the touches go.
    button->setPosition(Vec2(50.f, 175.f));  // view space 40..60 x 15..35 at the start
    int ended = 0, canceled = 0;
    button->addTouchEventListener([&](engine::Ref*, engine::ui::Widget::TouchEventType t) {
        ended += t == engine::ui::Widget::TouchEventType::ENDED;
        canceled += t == engine::ui::Widget::TouchEventType::CANCELED;
    });
    m_view->addChild(button);
    // A child given to the view is put into the inner container, which is why it moves along when
    // the container scrolls.
    ASSERT_EQ(button->getParent(), m_view->getInnerContainer());

    touchDown(250.f, 225.f);
    touchMove(240.f, 225.f);
    touchUp(240.f, 225.f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(inner(), Vec2(0.f, -150.f)) << "a small move stays the button's";

    m_view->setInertiaScrollEnabled(false);
    touchDown(250.f, 225.f);
    // A move of 40 is enough for the view to take over the touch, where 10 above was not. The
    // whole 40 is applied, with no part lost to the threshold.
    touchMove(210.f, 225.f);
    EXPECT_EQ(canceled, 1) << "a real drag is the view's: the button's press is cancelled";
    EXPECT_EQ(inner(), Vec2(-40.f, -150.f));
    touchMove(200.f, 225.f);
    touchUp(200.f, 225.f);
    EXPECT_EQ(inner(), Vec2(-50.f, -150.f));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(button->isHighlighted());

    m_view->jumpToPercentHorizontal(100.f);  // the button is now far left of the view
    // With the container at -300 the button's centre is at x 200 - 300 + 50 = -50. The touch hits
    // that spot, so only the clipping can keep the button from getting it.
    touchDown(250.f - 300.f, 225.f);
    touchUp(250.f - 300.f, 225.f);
    EXPECT_EQ(ended, 1) << "outside the clipping view nothing is touchable";

    button->setTag(9);
    // Lookup, removal and counting of children work on the inner container's content, so emptying
    // the view must not remove the container itself.
    EXPECT_EQ(m_view->getChildByTag(9), button);
    m_view->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(m_view->getChildrenCount(), 0u);
    EXPECT_EQ(m_view->getInnerContainer()->getParent(), m_view) << "the container stays";
}

}  // namespace
