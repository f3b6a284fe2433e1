/*
 * Draws sliced ImageViews into a recording renderer and checks the quads it collected instead of
 * finished pixels. Each test writes a small PNG, sets the cap insets and a content size, and
 * visits the image directly with the identity transform. Quad corners are in y-up coordinates,
 * while source rectangles count from the picture's top-left. Corner 0 is the lower left, 1 the
 * lower right and 3 the upper left.
 */
#include <set>

#include "UiTestSupport.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/ui/ImageView.h"

using engine::Size;
using engine::ui::ImageView;

namespace {

class Scale9ImageTest : public testenv::EngineTest {};

// A 30 x 30 picture with 10-pixel caps, sliced to 100 x 60 (and to a size smaller than its caps).
TEST_F(Scale9ImageTest, NineSlicesKeepTheCornersAndStretchTheMiddle) {
    ImageView* image = ImageView::create(uitest::writePng(m_dataDir, "panel.png", 30, 30));
    // A zero anchor puts the image's lower-left corner at the origin, so the quad edges below can
    // be compared as plain numbers.
    image->setAnchorPoint(engine::Vec2());
    image->setScale9Enabled(true);
    image->setCapInsets(engine::Rect(10, 10, 10, 10));
    image->setContentSize(Size(100.f, 60.f));
    uitest::RecordingRenderer renderer;
    image->visit(renderer, engine::AffineTransform::IDENTITY, 255);
    ASSERT_EQ(renderer.quads.size(), 9u);
    // The sets fold nine quads into three columns: caps of 10 at each side leave 100 - 10 - 10 =
    // 80 for the middle, which starts at 10 and ends at 90.
    std::set<float> xs, widths;
    for (const auto& q : renderer.quads) {
        xs.insert(q.corners[0].x);
        widths.insert(q.width());
        EXPECT_FLOAT_EQ(q.source.size.width, 10.f);
        EXPECT_FLOAT_EQ(q.source.size.height, 10.f);
    }
    EXPECT_EQ(xs, (std::set<float>{0.f, 10.f, 90.f}));
    EXPECT_EQ(widths, (std::set<float>{10.f, 80.f}));
    // The picture's top-left corner (source y 0) is drawn at the top.
    for (const auto& q : renderer.quads) {
        if (q.source.origin == engine::Vec2(0.f, 0.f)) {
            EXPECT_FLOAT_EQ(q.corners[3].y, 60.f);
        }
    }

    image->setContentSize(Size(10.f, 10.f));
    renderer.quads.clear();
    image->visit(renderer, engine::AffineTransform::IDENTITY, 255);
    // Two caps of 10 do not fit into a width of 10. Only the bottom row, with its lower edge at y
    // 0, is added up.
    float covered = 0.f;
    for (const auto& q : renderer.quads)
        if (q.corners[0].y == 0.f) covered += q.width();
    EXPECT_FLOAT_EQ(covered, 10.f) << "caps shrink to fit";

    // Without slicing the image returns to the picture's own size, and the 10 x 10 set above is
    // dropped.
    image->setScale9Enabled(false);
    EXPECT_EQ(image->getContentSize(), Size(30.f, 30.f));
}

// A sheet frame stored turned clockwise: each slice must come from its turned place.
TEST_F(Scale9ImageTest, SlicesOfARotatedFrameComeFromTheTurnedPicture) {
    engine::Texture* sheet = engine::TextureCache::getInstance()->addImage(uitest::writePng(m_dataDir, "s.png", 20, 30));
    ASSERT_NE(sheet, nullptr);
    // Upright 30 x 20; in the sheet it covers 20 x 30.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create(sheet, engine::Rect(0, 0, 30, 20), true), "turned.png");
    ImageView* image = ImageView::create("turned.png", engine::ui::TextureResType::PLIST);
    EXPECT_EQ(image->getContentSize(), Size(30.f, 20.f));
    image->setAnchorPoint(engine::Vec2());
    image->setScale9Enabled(true);
    // The insets cut the upright 30 x 20 picture into columns of 10, 10, 10 and rows of 5, 10, 5.
    image->setCapInsets(engine::Rect(10, 5, 10, 10));
    image->setContentSize(Size(60.f, 40.f));
    uitest::RecordingRenderer renderer;
    image->visit(renderer, engine::AffineTransform::IDENTITY, 255);
    ASSERT_EQ(renderer.quads.size(), 9u);
    const auto& topLeft = renderer.quads.front();  // upright (0, 0, 10, 5)
    const auto& bottomRight = renderer.quads.back();  // upright (20, 15, 10, 5)
    EXPECT_TRUE(topLeft.rotated);
    // An upright slice (x, y, w, h) starts at (20 - y - h, x) in the sheet and keeps its upright
    // size. Here that is (20 - 0 - 5, 0) = (15, 0); for the last slice it is (20 - 15 - 5, 20) =
    // (0, 20).
    EXPECT_TRUE(topLeft.source.equals(engine::Rect(15, 0, 10, 5)));
    EXPECT_TRUE(bottomRight.source.equals(engine::Rect(0, 20, 10, 5)));
    EXPECT_FLOAT_EQ(topLeft.corners[3].y, 40.f);
    EXPECT_FLOAT_EQ(bottomRight.corners[1].x, 60.f);
}

}  // namespace
