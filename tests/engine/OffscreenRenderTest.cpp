#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "EngineTestEnv.h"
#include "Screenshot.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderCacheNode.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextBMFont.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

const Color4B kBackground{30, 30, 30, 255};
const Color4B kRed{255, 0, 0, 255};
const Color4B kGreen{0, 255, 0, 255};
const Color4B kYellow{255, 255, 0, 255};
const Color4B kWhite{255, 255, 255, 255};
const Color4B kMagenta{255, 0, 255, 255};

// Pictures are written by hand, pixel by pixel: the test owns every colour it checks.
class Picture {
public:
    Picture(int w, int h) : m_surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)) {}
    ~Picture() { SDL_FreeSurface(m_surface); }
    void fill(int x, int y, int w, int h, const Color4B& c) {
        SDL_Rect rect{x, y, w, h};
        SDL_FillRect(m_surface, &rect, SDL_MapRGBA(m_surface->format, c.r, c.g, c.b, c.a));
    }
    bool save(const std::string& path) { return IMG_SavePNG(m_surface, path.c_str()) == 0; }

private:
    SDL_Surface* m_surface;
};

using Shot = uitest::Screenshot;

::testing::AssertionResult near(const Color4B& actual, const Color4B& expected) {
    auto close = [](int a, int b) { return std::abs(a - b) <= 8; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                         << ") expected (" << int(expected.r) << "," << int(expected.g) << ","
                                         << int(expected.b) << ")";
}

// IA_KEEP_SCREENSHOTS=<folder> keeps a copy of each screenshot for a person to look at.
void keepForPeople(const std::string& path) {
    const char* folder = std::getenv("IA_KEEP_SCREENSHOTS");
    if (!folder || !*folder) return;
    std::error_code ec;
    fs::copy_file(path, fs::path(folder) / fs::path(path).filename(), fs::copy_options::overwrite_existing, ec);
}

class OffscreenRenderTest : public testenv::EngineTest {
protected:
    void SetUp() override {
        // Offscreen drawing must work without any display.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        testenv::EngineTest::SetUp();
        m_res = testenv::makeTempDir();
        ASSERT_FALSE(m_res.empty());
        FileUtils::getInstance()->setResourceRoot(m_res);
        FileUtils::getInstance()->setSearchPaths({});
        writeResources();
    }
    void TearDown() override {
        testenv::EngineTest::TearDown();
        std::error_code ec;
        fs::remove_all(m_res, ec);
    }
    BackendKind backendKind() const override { return BackendKind::Offscreen; }

    void writeResources() {
        // Sheet: red 32x32 at (0,0); "tall" 16x32 stored turned clockwise at (32,0): its upright
        // top (green) is on the right, its bottom (yellow) on the left; white 32x16 at (32,16).
        Picture sheet(64, 32);
        sheet.fill(0, 0, 32, 32, kRed);
        sheet.fill(32, 0, 16, 16, kYellow);
        sheet.fill(48, 0, 16, 16, kGreen);
        sheet.fill(32, 16, 32, 16, kWhite);
        ASSERT_TRUE(sheet.save(m_res + "sheet.png"));
        std::ofstream(m_res + "sheet.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
               "<key>red.png</key><dict><key>frame</key><string>{{0,0},{32,32}}</string><key>offset</key>"
               "<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{32,32}</string></dict>"
               "<key>tall.png</key><dict><key>frame</key><string>{{32,0},{16,32}}</string><key>offset</key>"
               "<string>{0,0}</string><key>rotated</key><true/><key>sourceSize</key><string>{16,32}</string></dict>"
               "<key>white.png</key><dict><key>frame</key><string>{{32,16},{32,16}}</string><key>offset</key>"
               "<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{32,16}</string></dict>"
               "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key>"
               "<string>sheet.png</string></dict></dict></plist>\n";

        Picture button(40, 20);
        button.fill(0, 0, 40, 20, kMagenta);
        ASSERT_TRUE(button.save(m_res + "button.png"));

        // A bitmap font whose "A" is a solid 16x16 block.
        Picture glyphs(32, 32);
        glyphs.fill(0, 0, 16, 16, kWhite);
        ASSERT_TRUE(glyphs.save(m_res + "font.png"));
        std::ofstream(m_res + "font.fnt")
            << "<?xml version=\"1.0\"?><font><info face=\"test\" size=\"16\"/>"
               "<common lineHeight=\"16\" base=\"16\" scaleW=\"32\" scaleH=\"32\" pages=\"1\"/>"
               "<pages><page id=\"0\" file=\"font.png\"/></pages><chars count=\"1\">"
               "<char id=\"65\" x=\"0\" y=\"0\" width=\"16\" height=\"16\" xoffset=\"0\" yoffset=\"0\" "
               "xadvance=\"20\" page=\"0\"/></chars></font>\n";
    }

    std::string m_res;
};

TEST_F(OffscreenRenderTest, ASmallSceneIsDrawnWhereAndHowItShould) {
    Director* director = Director::getInstance();
    GLView* view = GLView::create("Render test");
    view->setDesignResolutionSize(960, 640, ResolutionPolicy::FIXED_HEIGHT);
    director->setOpenGLView(view);
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"));

    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(kBackground, 960, 640));

    Sprite* red = Sprite::createWithSpriteFrameName("red.png");
    red->setPosition(100, 100);
    red->setScale(2.f);  // 64x64 around (100, 100)
    scene->addChild(red);

    Sprite* upright = Sprite::createWithSpriteFrameName("tall.png");
    upright->setPosition(250, 100);
    upright->setScale(2.f);  // 32 wide, 64 high: green on top, yellow below
    scene->addChild(upright);

    Sprite* turned = Sprite::createWithSpriteFrameName("tall.png");
    turned->setPosition(400, 100);
    turned->setScale(2.f);
    turned->setRotation(90.f);  // clockwise: its top (green) now points right
    scene->addChild(turned);

    Sprite* tinted = Sprite::createWithSpriteFrameName("white.png");
    tinted->setPosition(600, 100);
    tinted->setScale(3.f);  // 96 x 48, turned to 48 x 96
    tinted->setRotation(90.f);
    tinted->setColor(Color3B(0, 200, 255));
    scene->addChild(tinted);

    auto* label = ui::TextBMFont::create("AA", m_res + "font.fnt");
    label->setPosition(Vec2(400, 400));
    scene->addChild(label);

    auto* button = ui::Button::create(m_res + "button.png");
    button->setPosition(Vec2(700, 400));
    button->setScale(2.f);  // 80 x 40
    scene->addChild(button);

    director->runWithScene(scene);
    frames(2);
    const std::string path = m_dataDir + "scene.png";
    ASSERT_TRUE(Runtime::saveScreenshot(path));
    keepForPeople(path);
    Shot shot(path);
    ASSERT_TRUE(shot.ok());
    ASSERT_EQ(shot.width(), 960);
    ASSERT_EQ(shot.height(), 640);

    EXPECT_TRUE(near(shot.at(100, 100), kRed));
    EXPECT_TRUE(near(shot.at(80, 120), kRed));
    EXPECT_TRUE(near(shot.at(140, 100), kBackground));  // past its right edge

    EXPECT_TRUE(near(shot.at(250, 120), kGreen));
    EXPECT_TRUE(near(shot.at(250, 80), kYellow));
    EXPECT_TRUE(near(shot.at(250, 140), kBackground));

    EXPECT_TRUE(near(shot.at(420, 100), kGreen));
    EXPECT_TRUE(near(shot.at(380, 100), kYellow));
    EXPECT_TRUE(near(shot.at(400, 125), kBackground));  // it no longer reaches up there

    EXPECT_TRUE(near(shot.at(600, 100), Color4B(0, 200, 255, 255)));
    EXPECT_TRUE(near(shot.at(600, 140), Color4B(0, 200, 255, 255)));  // only the turned sprite reaches here
    EXPECT_TRUE(near(shot.at(640, 100), kBackground));                 // only the unturned one would

    EXPECT_TRUE(near(shot.at(390, 400), kWhite));
    EXPECT_TRUE(near(shot.at(410, 400), kWhite));
    EXPECT_TRUE(near(shot.at(400, 420), kBackground));

    EXPECT_TRUE(near(shot.at(700, 400), kMagenta));
    EXPECT_TRUE(near(shot.at(735, 415), kMagenta));
    EXPECT_TRUE(near(shot.at(750, 400), kBackground));

    for (auto corner : {Vec2(2, 2), Vec2(957, 2), Vec2(2, 637), Vec2(957, 637)})
        EXPECT_TRUE(near(shot.at(int(corner.x), int(corner.y)), kBackground));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

// Whole pictures (not sheet frames) as the game draws them: a screen-sized background, then
// pictures turned a quarter, half-scaled inside a turned parent, and mirrored.
TEST_F(OffscreenRenderTest, TurnedAndMirroredPicturesOverAFullScreenBackground) {
    Picture backdrop(960, 640);
    backdrop.fill(0, 0, 960, 640, kBackground);
    ASSERT_TRUE(backdrop.save(m_res + "backdrop.png"));
    Picture arrow(40, 80);  // green top half, yellow bottom half
    arrow.fill(0, 0, 40, 40, kGreen);
    arrow.fill(0, 40, 40, 40, kYellow);
    ASSERT_TRUE(arrow.save(m_res + "arrow.png"));

    Director* director = Director::getInstance();
    GLView* view = GLView::create("Turns");
    view->setDesignResolutionSize(960, 640, ResolutionPolicy::FIXED_HEIGHT);
    director->setOpenGLView(view);
    Scene* scene = Scene::create();
    Sprite* background = Sprite::create("backdrop.png");
    background->setPosition(480, 320);
    scene->addChild(background);

    struct Case { float x, y, rotation, scaleY; Vec2 greenAt, yellowAt; };
    const Case cases[] = {
        {200, 300, 90.f, 1.f, {220, 300}, {180, 300}},    // clockwise: top points right
        {400, 300, -90.f, 1.f, {380, 300}, {420, 300}},   // anticlockwise: top points left
        {600, 300, 180.f, 1.f, {600, 280}, {600, 320}},   // upside down
        {800, 300, 0.f, -1.f, {800, 280}, {800, 320}},    // mirrored top to bottom
    };
    for (const Case& c : cases) {
        Sprite* s = Sprite::create("arrow.png");
        s->setPosition(c.x, c.y);
        s->setRotation(c.rotation);
        s->setScaleY(c.scaleY);
        scene->addChild(s);
    }
    // A half-scale picture turned inside a turned parent ends up turned twice.
    Node* parent = Node::create();
    parent->setPosition(200, 500);
    parent->setRotation(90.f);
    Sprite* child = Sprite::create("arrow.png");
    child->setScale(0.5f);
    child->setRotation(90.f);
    parent->addChild(child);
    scene->addChild(parent);

    director->runWithScene(scene);
    frames(1);
    const std::string path = m_dataDir + "turns.png";
    ASSERT_TRUE(Runtime::saveScreenshot(path));
    keepForPeople(path);
    Shot shot(path);
    ASSERT_TRUE(shot.ok());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        EXPECT_TRUE(near(shot.at(int(c.greenAt.x), int(c.greenAt.y)), kGreen));
        EXPECT_TRUE(near(shot.at(int(c.yellowAt.x), int(c.yellowAt.y)), kYellow));
    }
    EXPECT_TRUE(near(shot.at(200, 490), kGreen));  // the twice-turned child points down
    EXPECT_TRUE(near(shot.at(200, 510), kYellow));
    EXPECT_TRUE(near(shot.at(5, 5), kBackground));
    EXPECT_TRUE(near(shot.at(954, 634), kBackground));
}

TEST_F(OffscreenRenderTest, TheViewScaleMapsTheDesignAreaOntoTheSurface) {
    Director* director = Director::getInstance();
    GLView* view = GLView::create("Scaled");
    // A 480-high design on the 640-high surface: everything is drawn 4/3 larger.
    view->setDesignResolutionSize(720, 480, ResolutionPolicy::FIXED_HEIGHT);
    director->setOpenGLView(view);
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(kBackground, 720, 480));
    auto* block = LayerColor::create(kRed, 30, 30);
    block->setPosition(Vec2(60, 60));  // design 60..90 -> surface 80..120
    scene->addChild(block);
    director->runWithScene(scene);
    frames(1);
    const std::string path = m_dataDir + "scaled.png";
    ASSERT_TRUE(Runtime::saveScreenshot(path));
    keepForPeople(path);
    Shot shot(path);
    ASSERT_TRUE(shot.ok());
    EXPECT_TRUE(near(shot.at(85, 85), kRed));
    EXPECT_TRUE(near(shot.at(115, 115), kRed));
    EXPECT_TRUE(near(shot.at(125, 100), kBackground));
    EXPECT_TRUE(near(shot.at(75, 100), kBackground));
}

}  // namespace

namespace {

// Pixels of the last screenshot of the running scene, saved under `name`.
std::string shotOf(const std::string& folder, const std::string& name) {
    std::string path = folder + name + ".png";
    EXPECT_TRUE(Runtime::saveScreenshot(path));
    keepForPeople(path);
    return path;
}

}  // namespace

// The cached floor draws exactly what its children draw, draws them once while nothing
// changes, and notices a child that moves, hides or shows another frame.
TEST_F(OffscreenRenderTest, ACachedSubtreeDrawsLikeItsChildrenAndRedrawsOnlyWhenTheyChange) {
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"));
    Scene* scene = Scene::create();
    Node* scrolled = Node::create();
    scene->addChild(scrolled);
    RenderCacheNode* floor = RenderCacheNode::create();
    floor->setBackdrop(kBackground);
    scrolled->addChild(floor);
    Sprite* red = Sprite::createWithSpriteFrameName("red.png");
    red->setPosition(100, 100);
    floor->addChild(red);
    Sprite* white = Sprite::createWithSpriteFrameName("white.png");
    white->setPosition(300, 100);
    white->setRotation(30);
    floor->addChild(white);
    // Drawn above the floor, over the backdrop's area.
    Sprite* piece = Sprite::createWithSpriteFrameName("red.png");
    piece->setPosition(200, 100);
    scene->addChild(piece);
    Director::getInstance()->runWithScene(scene);

    frames(3);
    EXPECT_EQ(floor->getRedrawCount(), 1u);
    {
        Shot shot(shotOf(m_res, "cache-first"));
        ASSERT_TRUE(shot.ok());
        EXPECT_TRUE(near(shot.at(100, 100), kRed));
        EXPECT_TRUE(near(shot.at(300, 100), kWhite));
        EXPECT_TRUE(near(shot.at(200, 100), kRed));
        // Inside the floor's bounds but under no child: the backdrop.
        EXPECT_TRUE(near(shot.at(250, 100), kBackground));
        // Outside its bounds: the empty frame.
        EXPECT_TRUE(near(shot.at(100, 400), Color4B(0, 0, 0, 255)));
    }

    // Scrolling the parent moves the picture without drawing the children again.
    scrolled->setPosition(50, 20);
    piece->setPosition(220, 300);
    frames(2);
    EXPECT_EQ(floor->getRedrawCount(), 1u);
    {
        Shot shot(shotOf(m_res, "cache-scrolled"));
        EXPECT_TRUE(near(shot.at(150, 120), kRed));
        EXPECT_TRUE(near(shot.at(350, 120), kWhite));
    }

    // A child that hides, and one that shows another frame, are drawn again once.
    red->setVisible(false);
    white->setSpriteFrame("red.png");
    frames(2);
    EXPECT_EQ(floor->getRedrawCount(), 2u);
    Shot shot(shotOf(m_res, "cache-changed"));
    // The floor's bounds shrank to the one child left.
    EXPECT_TRUE(near(shot.at(150, 120), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(near(shot.at(350, 120), kRed));
}

// Pictures that miss the frame are skipped, and those that only touch it are still drawn.
TEST_F(OffscreenRenderTest, PicturesOffTheFrameAreSkippedAndPartlyVisibleOnesDrawn) {
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"));
    Scene* scene = Scene::create();
    for (float x : {-100.f, 1100.f, 950.f}) {
        Sprite* red = Sprite::createWithSpriteFrameName("red.png");
        red->setPosition(x, 300);
        scene->addChild(red);
    }
    Director::getInstance()->runWithScene(scene);
    frames(1);
    Shot shot(shotOf(m_res, "culling"));
    EXPECT_TRUE(near(shot.at(940, 300), kRed));
    EXPECT_TRUE(near(shot.at(959, 300), kRed));
    EXPECT_TRUE(near(shot.at(10, 300), Color4B(0, 0, 0, 255)));
}

// An emitter after a second: its particles trail 50 degrees of a circle from straight up,
// counter-clockwise, turning from cyan to a faint white.
TEST_F(OffscreenRenderTest, AParticleEmitterDrawsAnArcOfFadingParticles) {
    Picture dot(8, 8);
    dot.fill(0, 0, 8, 8, kWhite);
    ASSERT_TRUE(dot.save(m_res + "dot.png"));
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(kBackground, 960, 640));
    ParticleSystem* emitter = ParticleSystem::create(50);
    emitter->setTexture(TextureCache::getInstance()->addImage("dot.png"));
    emitter->setPosition(480, 320);
    emitter->setLife(0.5f);
    emitter->setEmissionRate(100.f);
    emitter->setAngle(90.f);
    emitter->setStartRadius(150.f);
    emitter->setRotatePerSecond(100.f);
    emitter->setStartColor({0.f, 0.8f, 0.9f, 1.f});
    emitter->setEndColor({1.f, 1.f, 1.f, 0.1f});
    emitter->setStartSize(24.f);
    emitter->setEndSize(4.f);
    scene->addChild(emitter);
    Director::getInstance()->runWithScene(scene);
    frames(60);
    Shot shot(shotOf(m_res, "particles"));
    ASSERT_TRUE(shot.ok());
    Color4B born = shot.at(480, 470);
    EXPECT_LT(born.r, 100);
    EXPECT_GT(born.g, 150);
    EXPECT_GT(born.b, 170);
    // Older particles further round the circle, still drawn over the backdrop.
    EXPECT_FALSE(near(shot.at(405, 450), kBackground));
    EXPECT_TRUE(near(shot.at(480, 320), kBackground));
    EXPECT_TRUE(near(shot.at(480, 170), kBackground));
    EXPECT_TRUE(near(shot.at(555, 450), kBackground));
}
