/*
 * Loads sprite sheets and single pictures from files written on the spot, then compares frames,
 * textures and log lines with what those files say. Each test gets its own temporary folder as
 * resource root and asks for files by a path relative to its height_960 search folder. Both caches
 * and the log sink are shared by the whole process, so the fixture clears them after each test.
 * Failures are judged by the result of the call together with the captured log.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "EngineTestEnv.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A w x h PNG of one colour.
void writePng(const std::string& path, int w, int h) {
    // RGBA32 fixes the byte order as R, G, B, A on any machine, and SDL_MapRGBA packs the colour
    // for that same format.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // A fatal assertion returns only from the function it stands in, which must therefore return
    // void; the calling test itself goes on.
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 200, 30, 255));
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);
}

// Both arguments are raw XML. The frames go inside the frames dictionary and the metadata follows
// as further keys of the root, so an empty metadata gives a sheet with no metadata key at all.
std::string plist(const std::string& frames, const std::string& metadata) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict><key>frames</key><dict>" +
           frames + "</dict>" + metadata + "</dict></plist>\n";
}

std::string metadata(const std::string& texture, int format = 2) {
    return "<key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer><key>textureFileName</key><string>" + texture + "</string></dict>";
}

// Rectangles are written {{x,y},{width,height}}. The first frame has a source size larger than its
// cut, the second is rotated and leaves out sourceColorRect, so that key must be optional. Both
// fit a 64 x 32 picture: the second ends at x = 40 + 16 = 56, or at 64 with its sides swapped.
const char* const kFormat2Frames =
    "<key>insect1.png</key><dict>"
    "<key>frame</key><string>{{2,4},{30,20}}</string>"
    "<key>offset</key><string>{1,-2}</string>"
    "<key>rotated</key><false/>"
    "<key>sourceColorRect</key><string>{{0,0},{30,20}}</string>"
    "<key>sourceSize</key><string>{34,26}</string></dict>"
    "<key>insect2.png</key><dict>"
    "<key>frame</key><string>{{40,0},{16,24}}</string>"
    "<key>offset</key><string>{0,0}</string>"
    "<key>rotated</key><true/>"
    "<key>sourceSize</key><string>{16,24}</string></dict>";

class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = testenv::makeTempDir();
        // Paths are made by plain concatenation onto m_dir, so an empty one would turn them into
        // paths relative to the working directory.
        ASSERT_FALSE(m_dir.empty());
        fs::create_directories(m_dir + "height_960/sheets");
        Log::setEchoEnabled(false);
        Log::setSink([this](const std::string& line) { m_log.push_back(line); });
        FileUtils::getInstance()->setResourceRoot(m_dir);
        // With this, "sheets/insects.plist" resolves to height_960/sheets/insects.plist under the
        // temporary folder.
        FileUtils::getInstance()->setSearchPaths({"height_960"});
    }
    void TearDown() override {
        // The caches outlive the fixture; frames left here could be found by name in a later test
        // and hide a failed load.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        // The sink holds a pointer to this fixture, so it must be gone before the fixture is.
        Log::setSink(nullptr);
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    std::string sheetDir() const { return m_dir + "height_960/sheets/"; }

    std::string m_dir;
    std::vector<std::string> m_log;
};

TEST_F(SpriteFrameCacheTest, FramesOfASheetAreFoundByNameWithTheirRectangles) {
    writePng(sheetDir() + "insects.png", 64, 32);
    writeFile(sheetDir() + "insects.plist", plist(kFormat2Frames, metadata("insects.png")));
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheets/insects.plist"));
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("sheets/insects.plist"));

    SpriteFrame* first = cache->getSpriteFrameByName("insect1.png");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->getRect().equals(Rect(2, 4, 30, 20)));
    EXPECT_FALSE(first->isRotated());
    EXPECT_EQ(first->getOffset(), Vec2(1, -2));
    EXPECT_EQ(first->getOriginalSize(), Size(34, 26));
    ASSERT_NE(first->getTexture(), nullptr);
    EXPECT_EQ(first->getTexture()->getPixelsWide(), 64);
    EXPECT_EQ(first->getTexture()->getPixelsHigh(), 32);

    SpriteFrame* second = cache->getSpriteFrameByName("insect2.png");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isRotated());
    // A rotated frame keeps its rectangle as the plist has it; width and height are not swapped on
    // reading.
    EXPECT_TRUE(second->getRect().equals(Rect(40, 0, 16, 24)));
    EXPECT_EQ(second->getTexture(), first->getTexture());
    // The sheet's picture sits in the shared texture cache, where its full path finds it.
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(sheetDir() + "insects.png"), first->getTexture());
    EXPECT_TRUE(m_log.empty());

    // An unknown name gives nullptr and exactly one log line, the first of this test.
    EXPECT_EQ(cache->getSpriteFrameByName("insect3.png"), nullptr);
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_NE(m_log[0].find("insect3.png"), std::string::npos);
}

TEST_F(SpriteFrameCacheTest, OlderKeySetsAndATextureNamedAfterThePlistAreRead) {
    writePng(sheetDir() + "coins.png", 32, 32);
    // Two key sets in one sheet: the coin has a separate number for each value and no rotation
    // key, the gem has strings under other key names.
    const std::string format0 =
        "<key>coin.png</key><dict><key>x</key><integer>3</integer><key>y</key><integer>5</integer>"
        "<key>width</key><integer>10</integer><key>height</key><integer>12</integer>"
        "<key>offsetX</key><real>0.5</real><key>offsetY</key><real>-1</real>"
        "<key>originalWidth</key><integer>14</integer><key>originalHeight</key><integer>16</integer></dict>"
        "<key>gem.png</key><dict><key>textureRect</key><string>{{16,16},{8,8}}</string>"
        "<key>spriteOffset</key><string>{0,0}</string><key>spriteSourceSize</key><string>{8,8}</string>"
        "<key>textureRotated</key><false/></dict>";
    // Without metadata nothing names the texture, so coins.png has to be derived from coins.plist.
    writeFile(sheetDir() + "coins.plist", plist(format0, ""));
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheets/coins.plist"));
    SpriteFrame* coin = cache->getSpriteFrameByName("coin.png");
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->getRect().equals(Rect(3, 5, 10, 12)));
    EXPECT_EQ(coin->getOffset(), Vec2(0.5f, -1.f));
    EXPECT_EQ(coin->getOriginalSize(), Size(14, 16));
    SpriteFrame* gem = cache->getSpriteFrameByName("gem.png");
    ASSERT_NE(gem, nullptr);
    EXPECT_TRUE(gem->getRect().equals(Rect(16, 16, 8, 8)));
}

TEST_F(SpriteFrameCacheTest, MissingOrBrokenSheetsAreOneLogLineAndNoFrames) {
    writePng(sheetDir() + "small.png", 16, 16);
    struct Case {
        const char* name;
        std::string text;  // empty: no file at all
    };
    // Each sheet fails at another stage. In outside.plist the first frame reaches x = 2 + 30 = 32
    // in a picture 16 wide, and in badrect.plist the size has one number instead of two.
    const Case cases[] = {
        {"missing.plist", ""},
        {"notxml.plist", "this is not xml <"},
        {"noframes.plist", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
        {"notexture.plist", plist(kFormat2Frames, metadata("absent.png"))},
        {"outside.plist", plist(kFormat2Frames, metadata("small.png"))},
        {"badrect.plist",
         plist("<key>a.png</key><dict><key>frame</key><string>{{0,0},{4}}</string></dict>", metadata("small.png"))},
    };
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    for (const Case& c : cases) {
        if (!c.text.empty()) writeFile(sheetDir() + c.name, c.text);
        m_log.clear();
        EXPECT_FALSE(cache->addSpriteFramesWithFile(std::string("sheets/") + c.name)) << c.name;
        EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded(std::string("sheets/") + c.name)) << c.name;
        ASSERT_FALSE(m_log.empty()) << c.name;
        EXPECT_LE(m_log.size(), 2u) << c.name;  // the picture's own line, then the sheet's
        EXPECT_NE(m_log.back().find(c.name), std::string::npos) << c.name << ": " << m_log.back();
    }
    m_log.clear();
    // A refused sheet leaves no frame behind, even where the frame entries themselves could be
    // read.
    EXPECT_EQ(cache->getSpriteFrameByName("insect1.png"), nullptr);
    EXPECT_EQ(cache->getSpriteFrameByName("a.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, PicturesAreDecodedOnceAndMissingOnesAreLogged) {
    writePng(m_dir + "height_960/bg.png", 20, 10);
    TextureCache* cache = TextureCache::getInstance();
    Texture* texture = cache->addImage("bg.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), Size(20, 10));
    // The same pointer shows that the second request was served from the cache.
    EXPECT_EQ(cache->addImage("bg.png"), texture);
    EXPECT_EQ(cache->getTextureForKey("bg.png"), texture);

    // A file that cannot be decoded and one that does not exist both give nullptr and one line
    // each, in the order asked.
    writeFile(m_dir + "height_960/broken.png", "not a picture");
    EXPECT_EQ(cache->addImage("broken.png"), nullptr);
    EXPECT_EQ(cache->addImage("nothing.png"), nullptr);
    ASSERT_EQ(m_log.size(), 2u);
    EXPECT_NE(m_log[0].find("broken.png"), std::string::npos);
    EXPECT_NE(m_log[1].find("nothing.png"), std::string::npos);
}

}  // namespace
