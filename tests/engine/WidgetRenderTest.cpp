#include <cstdlib>
#include <filesystem>

#include "UiTestSupport.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/Runtime.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

const Color4B kBackground{30, 30, 30, 255};
const Color4B kWhite{255, 255, 255, 255};
const Color4B kRed{255, 0, 0, 255};
const Color4B kMagenta{255, 0, 255, 255};

// One pixel of a saved screenshot, in design coordinates (y up).
Color4B pixelAt(const std::string& png, int x, int y) {
    Color4B c(0, 0, 0, 0);
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return c;
    if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)) {
        const auto* p = static_cast<const uint8_t*>(rgba->pixels) + (rgba->h - 1 - y) * rgba->pitch + x * 4;
        c = Color4B(p[0], p[1], p[2], p[3]);
        SDL_FreeSurface(rgba);
    }
    SDL_FreeSurface(loaded);
    return c;
}

::testing::AssertionResult looksLike(const Color4B& actual, const Color4B& expected) {
    auto close = [](int a, int b) { return std::abs(a - b) <= 8; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                         << ")";
}

class WidgetRenderTest : public testenv::EngineTest {
protected:
    void SetUp() override {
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
    ASSERT_NE(list, nullptr);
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
        std::error_code ec;
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / "widgets.png",
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }

    EXPECT_TRUE(looksLike(pixelAt(shot, 120, 305), kWhite));
    EXPECT_TRUE(looksLike(pixelAt(shot, 160, 305), kBackground)) << "past 40 %";
    EXPECT_TRUE(looksLike(pixelAt(shot, 350, 325), kRed));
    EXPECT_TRUE(looksLike(pixelAt(shot, 290, 325), kBackground)) << "clipped on the left";
    EXPECT_TRUE(looksLike(pixelAt(shot, 415, 325), kBackground)) << "clipped on the right";
    EXPECT_TRUE(looksLike(pixelAt(shot, 625, 325), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(looksLike(pixelAt(shot, 800, 325), Color4B(150, 0, 150, 255))) << "not bright: darkened";
}

}  // namespace
