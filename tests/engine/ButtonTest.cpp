/*
 * Sends touches at chosen points to a 40 x 20 button and checks which events its listener hears
 * and what the button draws. The fixture's listener appends each event to m_events, and the tests
 * compare that whole list, so a missing, extra or misplaced event fails. Looks are checked by
 * visiting the button with a recording renderer and reading the quads it collected.
 */
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

using engine::Vec2;
using engine::ui::Button;
using engine::ui::Layout;
using engine::ui::Widget;
using Type = engine::ui::Widget::TouchEventType;

namespace {

class ButtonTest : public uitest::SceneTest {
protected:
    void SetUp() override {
        uitest::SceneTest::SetUp();
        m_picture = uitest::writePng(m_dataDir, "button.png", 40, 20);
        m_button = Button::create(m_picture);
        m_button->setPosition(Vec2(100.f, 100.f));  // covers 80..120 x 90..110
        m_button->addTouchEventListener([this](engine::Ref* sender, Type type) {
            m_senders.push_back(sender);
            m_events.push_back(type);
        });
        m_scene->addChild(m_button);
    }
    std::string m_picture;
    Button* m_button = nullptr;
    std::vector<Type> m_events;
    std::vector<engine::Ref*> m_senders;
};

TEST_F(ButtonTest, PressAndReleaseInsideIsBeganThenEnded) {
    EXPECT_EQ(m_button->getContentSize(), engine::Size(40.f, 20.f));
    // Down and up land on different points inside the button with no move between them, so no
    // MOVED is expected.
    touchDown(85.f, 95.f);
    EXPECT_TRUE(m_button->isHighlighted());
    touchUp(115.f, 105.f);
    EXPECT_EQ(m_events, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
    EXPECT_EQ(m_senders.front(), m_button);
    EXPECT_FALSE(m_button->isHighlighted());
}

TEST_F(ButtonTest, ReleaseOutsideIsCanceled) {
    touchDown(100.f, 100.f);
    // x = 200 is past the right edge at 120. The button still hears the move and the release of a
    // touch that began on it, but loses its highlight.
    touchMove(200.f, 100.f);
    EXPECT_FALSE(m_button->isHighlighted());
    touchUp(200.f, 100.f);
    EXPECT_EQ(m_events, (std::vector<Type>{Type::BEGAN, Type::MOVED, Type::CANCELED}));
}

TEST_F(ButtonTest, TouchesOutsideDisabledOrHiddenAreIgnored) {
    touchDown(130.f, 100.f);
    touchUp(130.f, 100.f);
    m_button->setEnabled(false);
    touchDown(100.f, 100.f);
    touchUp(100.f, 100.f);
    // Enabled again before it is hidden, so that the last touch is ignored for being hidden alone.
    m_button->setEnabled(true);
    m_button->setVisible(false);
    touchDown(100.f, 100.f);
    touchUp(100.f, 100.f);
    EXPECT_TRUE(m_events.empty());
}

TEST_F(ButtonTest, SwallowingWidgetOnTopTakesTheTouch) {
    Layout* cover = Layout::create();
    cover->setContentSize(engine::Size(960.f, 640.f));
    // Added after the button, so it lies on top and covers it completely.
    m_scene->addChild(cover);
    touchDown(100.f, 100.f);
    touchUp(100.f, 100.f);
    EXPECT_EQ(m_events, (std::vector<Type>{Type::BEGAN, Type::ENDED})) << "a panel that takes no touches must not block";
    m_events.clear();

    std::vector<Type> coverEvents;
    cover->setTouchEnabled(true);
    cover->addTouchEventListener([&](engine::Ref*, Type type) { coverEvents.push_back(type); });
    touchDown(100.f, 100.f);
    touchUp(100.f, 100.f);
    EXPECT_TRUE(m_events.empty());
    EXPECT_EQ(coverEvents, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
}

TEST_F(ButtonTest, ClippingAncestorHidesTheClippedPart) {
    Layout* clip = Layout::create();
    clip->setContentSize(engine::Size(100.f, 100.f));  // ends at x = 100, mid-button
    clip->setClippingEnabled(true);
    // No frame has run since the button was created, so the pool still holds it while it has no
    // parent.
    m_button->removeFromParent();
    clip->addChild(m_button);
    m_scene->addChild(clip);
    // Inside the button (80 to 120) but beyond the clip's edge at 100; the touch at 90 below is
    // inside both.
    touchDown(110.f, 100.f);
    touchUp(110.f, 100.f);
    EXPECT_TRUE(m_events.empty());
    touchDown(90.f, 100.f);
    touchUp(90.f, 100.f);
    EXPECT_EQ(m_events, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
}

TEST_F(ButtonTest, CallbackMayRemoveTheButton) {
    frames(1);  // the scene is now the button's only owner: removing it destroys it in the callback
    // Takes the place of the fixture's listener; if both were called, each event would be listed
    // twice.
    m_button->addTouchEventListener([this](engine::Ref* sender, Type type) {
        m_events.push_back(type);
        if (type == Type::ENDED) static_cast<Widget*>(sender)->removeFromParent();
    });
    touchDown(100.f, 100.f);
    touchUp(100.f, 100.f);
    frames(2);
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
    // The same spot again, now without a button: the list must not grow.
    touchDown(100.f, 100.f);
    touchUp(100.f, 100.f);
    EXPECT_EQ(m_events, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
}

TEST_F(ButtonTest, DrawsPressedZoomDisabledAndDimmedLooks) {
    // Visits the button anew on each call, so the quads show its state at that moment.
    auto drawn = [this] {
        uitest::RecordingRenderer renderer;
        m_button->visit(renderer, engine::AffineTransform::IDENTITY, 255);
        return renderer.quads;
    };
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_FLOAT_EQ(drawn()[0].width(), 40.f);
    EXPECT_EQ(drawn()[0].color, engine::Color4B(255, 255, 255, 255));

    touchDown(100.f, 100.f);
    auto pressed = drawn();
    ASSERT_EQ(pressed.size(), 1u);
    // 40 * 1.1 = 44. Growing around the centre at 100 puts the left edge at 100 - 22 = 78.
    EXPECT_FLOAT_EQ(pressed[0].width(), 44.f) << "no pressed picture: the normal one grows";
    EXPECT_FLOAT_EQ(pressed[0].corners[0].x, 78.f) << "around the centre";
    touchUp(100.f, 100.f);

    m_button->setEnabled(false);
    EXPECT_EQ(drawn()[0].color, engine::Color4B(150, 150, 150, 255)) << "no disabled picture: darkened";
    std::string grey = uitest::writePng(m_dataDir, "grey.png", 40, 20);
    m_button->loadTextureDisabled(grey);
    // With a picture of its own, the disabled look is drawn in full colour instead of darkened.
    EXPECT_EQ(drawn()[0].color, engine::Color4B(255, 255, 255, 255));
    EXPECT_NE(drawn()[0].texture, pressed[0].texture);

    m_button->setEnabled(true);
    m_button->setBright(false);
    m_button->setColor(engine::Color3B(250, 250, 250));
    // The dimming multiplies with the button's own colour: 250 * 150 / 255 is 147.06, so 147.
    EXPECT_EQ(drawn()[0].color, engine::Color4B(147, 147, 147, 255));
}

}  // namespace
