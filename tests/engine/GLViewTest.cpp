/*
 * Checks how a view fits the 960 x 640 design area into frames of other shapes, and how a point in
 * the frame maps back into design units. The table gives, for each policy, the visible area and
 * the two scales that must result; the same test body then sends the frame's corners through the
 * mapping.
 */
#include <gtest/gtest.h>

#include "EngineTestEnv.h"
#include "engine/GLView.h"

using namespace engine;

namespace {

struct PolicyCase {
    const char* name;
    Size frame;
    ResolutionPolicy policy;
    Size visible;
    float scaleX, scaleY;
};

void PrintTo(const PolicyCase& c, std::ostream* os) { *os << c.name; }

class GLViewPolicyTest : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(GLViewPolicyTest, DesignAreaAndScaleFollowThePolicy) {
    const PolicyCase& c = GetParam();
    RefPtr<GLView> view(GLView::create("My Game"));
    view->setFrameSize(c.frame.width, c.frame.height);
    view->setDesignResolutionSize(960, 640, c.policy);
    // The tables hold rounded values such as 1137.778, so sizes and scales are compared within a
    // tolerance.
    EXPECT_NEAR(view->getVisibleSize().width, c.visible.width, 0.01f);
    EXPECT_NEAR(view->getVisibleSize().height, c.visible.height, 0.01f);
    EXPECT_NEAR(view->getScaleX(), c.scaleX, 1e-4f);
    EXPECT_NEAR(view->getScaleY(), c.scaleY, 1e-4f);
    EXPECT_EQ(view->getVisibleOrigin(), Vec2());

    // The frame's top-left is the design area's top-left; its bottom-right the bottom-right.
    Vec2 topLeft = view->frameToDesign(0, 0);
    Vec2 bottomRight = view->frameToDesign(c.frame.width, c.frame.height);
    EXPECT_NEAR(topLeft.x, 0.f, 1e-3f);
    // The y axis flips: frame y grows downwards and design y upwards, so frame y 0 maps to the
    // full visible height.
    EXPECT_NEAR(topLeft.y, c.visible.height, 0.01f);
    EXPECT_NEAR(bottomRight.x, c.visible.width, 0.01f);
    EXPECT_NEAR(bottomRight.y, 0.f, 1e-3f);
}

// The fixed side sets one scale for both axes and the other side follows. For 1920 x 1080 at fixed
// height the scale is 1080 / 640 = 1.6875 and the width 1920 / 1.6875 = 1137.778. Exact fit keeps
// 960 x 640 and scales each axis by itself: 1920 / 960 = 2 and 960 / 640 = 1.5.
INSTANTIATE_TEST_SUITE_P(
    Policies, GLViewPolicyTest,
    ::testing::Values(
        PolicyCase{"SameSize", {960, 640}, ResolutionPolicy::FIXED_HEIGHT, {960, 640}, 1.f, 1.f},
        PolicyCase{"WideFixedHeight", {1920, 1080}, ResolutionPolicy::FIXED_HEIGHT, {1137.778f, 640}, 1.6875f, 1.6875f},
        PolicyCase{"NarrowFixedHeight", {480, 640}, ResolutionPolicy::FIXED_HEIGHT, {480, 640}, 1.f, 1.f},
        PolicyCase{"TallFixedWidth", {1024, 768}, ResolutionPolicy::FIXED_WIDTH, {960, 720}, 1.06667f, 1.06667f},
        PolicyCase{"HalfFixedWidth", {480, 400}, ResolutionPolicy::FIXED_WIDTH, {960, 800}, 0.5f, 0.5f},
        PolicyCase{"ExactFit", {1920, 960}, ResolutionPolicy::EXACT_FIT, {960, 640}, 2.f, 1.5f}),
    [](const ::testing::TestParamInfo<PolicyCase>& info) { return std::string(info.param.name); });

class GLViewTest : public testenv::EngineTest {};

TEST_F(GLViewTest, ANewViewTakesTheRuntimeFrameSizeAndItsName) {
    RefPtr<GLView> view(GLView::create("My Game"));
    EXPECT_EQ(view->getViewName(), "My Game");
    EXPECT_EQ(view->getFrameSize(), Size(960, 640));
    view->setDesignResolutionSize(480, 320, ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(view->getVisibleSize(), Size(480, 320));
    // The scale is 640 / 320 = 2, so x is 480 / 2 = 240 and y is 320 - 320 / 2 = 160.
    EXPECT_EQ(view->frameToDesign(480, 320), Vec2(240, 160));
}

}  // namespace
