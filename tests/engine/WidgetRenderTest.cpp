/*
 * Draws widgets and pictures through the offscreen backend, saves what was drawn as a PNG and
 * judges the result by reading pixels back. Both tests write flat-coloured source pictures into
 * the data folder, build a scene over a dark grey layer, run two frames and then take the
 * screenshot. The design area is 960x640, and expected places are given in its coordinates with y
 * pointing up. The first test samples a few chosen points with some tolerance, while the second
 * scans whole areas for an exact colour.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "UiTestSupport.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/Runtime.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

const Color4B kBackground{30, 30, 30, 255};
const Color4B kWhite{255, 255, 255, 255};
const Color4B kRed{255, 0, 0, 255};
const Color4B kMagenta{255, 0, 255, 255};

// One pixel of a saved screenshot, in design coordinates (y up).
Color4B pixelAt(const std::string& png, int x, int y) { return uitest::Screenshot(png).at(x, y); }

::testing::AssertionResult looksLike(const Color4B& actual, const Color4B& expected) {
    // A channel may be off by up to 8 steps, so small rounding in the renderer passes. Alpha is
    // not compared.
    auto close = [](int a, int b) { return std::abs(a - b) <= 8; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                         << ")";
}

class WidgetRenderTest : public testenv::EngineTest {
protected:
    void SetUp() override {
        // The display variables go before the base SetUp runs, so whatever it starts finds no X11
        // or Wayland display named in the environment.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        testenv::EngineTest::SetUp();
    }
    BackendKind backendKind() const override { return BackendKind::Offscreen; }
};

// A layout drawn by the real renderer: a loading bar's part, a scroll view's clip, a colour
// panel and a dimmed button.
TEST_F(WidgetRenderTest, LayoutWidgetsDrawTheirPartsAndClip) {
    GLView* view = GLView::create("Widget render test");
    view->setDesignResolutionSize(960, 640, ResolutionPolicy::FIXED_HEIGHT);
    Director::getInstance()->setOpenGLView(view);
    // The picture sizes set the geometry checked below: the bar is 100 px long from x 100, so 40
    // percent of it ends at x 140.
    std::string white = uitest::writePng(m_dataDir, "white.png", 100, 10, kWhite);
    std::string red = uitest::writePng(m_dataDir, "red.png", 200, 50, kRed);
    std::string magenta = uitest::writePng(m_dataDir, "magenta.png", 40, 20, kMagenta);
    ui::Widget* root = ui::loadLayoutFromString(R"({"root": {"type": "Panel", "size": [960, 640], "children": [
        {"type": "LoadingBar", "position": [100, 300], "anchor": [0, 0], "image": ")" + white +
                                                    R"(", "percent": 40},
        {"type": "ScrollView", "name": "list", "position": [300, 300], "size": [100, 50],
         "direction": "horizontal", "innerSize": [400, 50], "children": [
           {"type": "ImageView", "anchor": [0, 0], "image": ")" + red + R"("}]},
        {"type": "Panel", "position": [600, 300], "size": [50, 50], "backgroundColor": [0, 255, 0]},
        {"type": "Button", "position": [800, 325], "normal": ")" + magenta + R"(", "bright": false}
      ]}})",
                                                  "render.json");
    auto* list = static_cast<ui::ScrollView*>(ui::findWidgetByName(root, "list"));
    // The cast keeps a null pointer null, so a missing "list" widget stops the test here, before
    // the pointer is used.
    ASSERT_NE(list, nullptr);
    // The content is 400 wide in a 100 wide view, which leaves 300 to scroll; 25 percent of that
    // moves it 75 to the left, from 300 to 225.
    list->jumpToPercentHorizontal(25.f);  // the red picture now spans x 225..425, clipped to 300..400

    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(kBackground, 960, 640));
    scene->addChild(root);
    Director::getInstance()->runWithScene(scene);
    frames(2);
    std::string shot = m_dataDir + "widgets.png";
    ASSERT_TRUE(Runtime::saveScreenshot(shot));
    // IA_KEEP_SCREENSHOTS=<folder> keeps the picture for a person to look at.
    if (const char* keep = std::getenv("IA_KEEP_SCREENSHOTS")) {
        // With an error code the copy does not throw, and the code is not looked at, so a folder
        // that cannot be written leaves the test result unchanged.
        std::error_code ec;
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / "widgets.png",
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }

    // The bar covers y 300 to 310, so y 305 is its middle; x 120 lies in the filled part and x 160
    // in the part of the picture that must stay undrawn.
    EXPECT_TRUE(looksLike(pixelAt(shot, 120, 305), kWhite));
    EXPECT_TRUE(looksLike(pixelAt(shot, 160, 305), kBackground)) << "past 40 %";
    EXPECT_TRUE(looksLike(pixelAt(shot, 350, 325), kRed));
    // Both x 290 and x 415 lie inside the red picture's own span but outside the view, so only
    // clipping can leave the background there.
    EXPECT_TRUE(looksLike(pixelAt(shot, 290, 325), kBackground)) << "clipped on the left";
    EXPECT_TRUE(looksLike(pixelAt(shot, 415, 325), kBackground)) << "clipped on the right";
    EXPECT_TRUE(looksLike(pixelAt(shot, 625, 325), Color4B(0, 255, 0, 255)));
    // Full magenta has 255 in red and blue. With the tolerance, 142 to 158 passes, so a button
    // drawn undimmed fails.
    EXPECT_TRUE(looksLike(pixelAt(shot, 800, 325), Color4B(150, 0, 150, 255))) << "not bright: darkened";
}

// Sliced and plain pictures of one flat colour at fractional scales and offsets: every pixel
// inside them must have that colour, with no line where two slices or two pictures meet.
TEST_F(WidgetRenderTest, PicturesShowNoSeamsAtFractionalScales) {
    GLView* view = GLView::create("Seam test");
    view->setDesignResolutionSize(960, 640, ResolutionPolicy::FIXED_HEIGHT);
    Director::getInstance()->setOpenGLView(view);
    const Color4B flat(0xcc, 0x66, 0x33, 0xff);
    std::string picture = uitest::writePng(m_dataDir, "flat.png", 30, 30, flat);
    // The position and scale go to a holder node, and the size is in the holder's own units before
    // scaling. For a plain picture it repeats the 30x30 of the file.
    struct Case {
        float scale;
        Vec2 position;
        Size size;
        bool sliced;
    };
    // The areas must not overlap and must stay inside 960x640, or one case would read pixels of
    // another. The first plain row, for example, runs from x 20.5 to 155.5, well short of the next
    // at 300.3.
    const Case cases[] = {
        {1.125f, Vec2(20.5f, 20.5f), Size(93.3f, 41.7f), true},   {1.3333f, Vec2(160.3f, 20.7f), Size(77.f, 53.f), true},
        {0.8f, Vec2(300.7f, 20.25f), Size(120.9f, 60.1f), true},  {1.7f, Vec2(440.25f, 20.4f), Size(50.5f, 35.5f), true},
        {2.25f, Vec2(600.6f, 20.6f), Size(64.f, 44.f), true},     {1.125f, Vec2(20.5f, 300.5f), Size(30.f, 30.f), false},
        {1.3333f, Vec2(300.3f, 300.7f), Size(30.f, 30.f), false}, {0.7f, Vec2(600.7f, 300.3f), Size(30.f, 30.f), false},
    };
    const int kPlainInARow = 4;
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(kBackground, 960, 640));
    for (const Case& c : cases) {
        // Scaling the holder instead of each picture scales the offsets too, so neighbours share
        // an edge at a fractional pixel: at scale 1.125 the first joint is at 20.5 + 33.75 =
        // 54.25.
        Node* holder = Node::create();
        holder->setPosition(c.position);
        holder->setScale(c.scale);
        scene->addChild(holder);
        for (int i = 0; i < (c.sliced ? 1 : kPlainInARow); ++i) {
            ui::ImageView* image = ui::ImageView::create(picture);
            // A zero anchor makes the picture grow right and up from the holder's position, which
            // the pixel ranges below rely on.
            image->setAnchorPoint(Vec2());
            image->setPosition(Vec2(30.f * float(i), 0.f));
            if (c.sliced) {
                image->setScale9Enabled(true);
                // The insets mark the middle third of the 30x30 picture, which cuts it into nine
                // slices of 10x10. Stretching to a size such as 93.3x41.7 then puts the inner
                // joints at fractional places.
                image->setCapInsets(Rect(10, 10, 10, 10));
                image->setContentSize(c.size);
            }
            holder->addChild(image);
        }
    }
    Director::getInstance()->runWithScene(scene);
    frames(2);
    std::string path = m_dataDir + "seams.png";
    ASSERT_TRUE(Runtime::saveScreenshot(path));
    // The file is loaded once for all the scans; pixelAt would load it again for each pixel.
    uitest::Screenshot shot(path);
    ASSERT_TRUE(shot.ok());
    for (const Case& c : cases) {
        float wide = c.size.width * c.scale * float(c.sliced ? 1 : kPlainInARow), high = c.size.height * c.scale;
        // Pixels wholly inside, less one at each border that rounding may give either way.
        int x0 = int(std::ceil(c.position.x)) + 1, x1 = int(std::floor(c.position.x + wide)) - 1;
        // The upper bounds are exclusive. In the first case y runs from 20.5 to 67.41, which gives
        // y0 = 22 and y1 = 66, so rows 22 to 65 are read.
        int y0 = int(std::ceil(c.position.y)) + 1, y1 = int(std::floor(c.position.y + high)) - 1;
        int wrong = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Color4B got = shot.at(x, y);
                // The comparison is exact, unlike looksLike, because a faint seam blended with the
                // background could hide within a tolerance of 8.
                if (got.r != flat.r || got.g != flat.g || got.b != flat.b) {
                    // Only the first wrong pixel of a case is described; the rest are just
                    // counted, so a broken case does not flood the output.
                    if (wrong++ == 0) ADD_FAILURE() << "scale " << c.scale << ": pixel (" << x << ", " << y << ") is ("
                                                    << int(got.r) << "," << int(got.g) << "," << int(got.b) << ")";
                }
            }
        EXPECT_EQ(wrong, 0) << "scale " << c.scale << (c.sliced ? ", sliced" : ", plain pictures in a row");
    }
}

}  // namespace
