/*
 * Draws a loading bar into a recording renderer and checks which part of its picture appears for
 * several percentages in both directions. The picture is 100 pixels wide, so one percent is one
 * pixel: 40 from the right takes source x 60 to 100 and draws it over the same local range.
 */
#include "UiTestSupport.h"
#include "engine/ui/LoadingBar.h"

using engine::Rect;
using engine::ui::LoadingBar;

namespace {

class LoadingBarTest : public testenv::EngineTest {};

TEST_F(LoadingBarTest, DrawsThePercentOfThePictureFromItsEdge) {
    struct Case {
        float percent;
        LoadingBar::Direction direction;
        bool drawn;
        Rect source;    // picture pixels
        float left, right;  // drawn quad, local
    };
    using D = LoadingBar::Direction;
    const Case cases[] = {
        {40.f, D::LEFT, true, Rect(0, 0, 40, 10), 0.f, 40.f},
        {40.f, D::RIGHT, true, Rect(60, 0, 40, 10), 60.f, 100.f},
        {150.f, D::LEFT, true, Rect(0, 0, 100, 10), 0.f, 100.f},
        {-5.f, D::LEFT, false, Rect(), 0.f, 0.f},
        {0.f, D::RIGHT, false, Rect(), 0.f, 0.f},
    };
    LoadingBar* bar = LoadingBar::create(uitest::writePng(m_dataDir, "bar.png", 100, 10), 0.f);
    ASSERT_EQ(bar->getContentSize(), engine::Size(100.f, 10.f));
    // With a zero anchor and the identity transform the recorded corners are in the bar's own
    // coordinates.
    bar->setAnchorPoint(engine::Vec2());
    for (const Case& c : cases) {
        bar->setPercent(c.percent);
        bar->setDirection(c.direction);
        // 150 and -5 come back unchanged from the getter; the limits show only in what is drawn.
        EXPECT_EQ(bar->getPercent(), c.percent) << "the value given is kept";
        uitest::RecordingRenderer renderer;
        bar->visit(renderer, engine::AffineTransform::IDENTITY, 255);
        ASSERT_EQ(renderer.quads.size(), c.drawn ? 1u : 0u) << c.percent;
        if (!c.drawn) continue;
        EXPECT_TRUE(renderer.quads[0].source.equals(c.source)) << c.percent;
        EXPECT_FLOAT_EQ(renderer.quads[0].corners[0].x, c.left) << c.percent;
        EXPECT_FLOAT_EQ(renderer.quads[0].corners[1].x, c.right) << c.percent;
    }
}

}  // namespace
