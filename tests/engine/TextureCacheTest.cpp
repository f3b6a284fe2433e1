#include <gtest/gtest.h>

#include <SDL_image.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "EngineTestEnv.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// A w x h PNG, opaque or half transparent.
void writePng(const std::string& path, int w, int h, bool opaque) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 90, opaque ? 255 : 128));
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);
}

// Picture i is (20 + 7i) x (10 + 3i), opaque when i is even, so that no two can be mixed up.
const int kPictures = 24;
std::string pictureName(int i) { return "picture" + std::to_string(i) + ".png"; }

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = testenv::makeTempDir();
        ASSERT_FALSE(m_dir.empty());
        fs::create_directories(m_dir + "height_960");
        Log::setEchoEnabled(false);
        Log::setSink([this](const std::string& line) { m_log.push_back(line); });
        FileUtils::getInstance()->setResourceRoot(m_dir);
        FileUtils::getInstance()->setSearchPaths({"height_960"});
        for (int i = 0; i < kPictures; ++i)
            writePng(m_dir + "height_960/" + pictureName(i), 20 + 7 * i, 10 + 3 * i, i % 2 == 0);
        std::ofstream(m_dir + "height_960/broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\n not a picture";
    }
    void TearDown() override {
        TextureCache::getInstance()->removeAllTextures();
        Log::setSink(nullptr);
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    std::vector<std::string> allNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < kPictures; ++i) names.push_back(pictureName(i));
        return names;
    }
    void expectEveryPicture() {
        for (int i = 0; i < kPictures; ++i) {
            Texture* texture = TextureCache::getInstance()->addImage(pictureName(i));
            ASSERT_NE(texture, nullptr) << pictureName(i);
            EXPECT_EQ(texture->getPixelsWide(), 20 + 7 * i);
            EXPECT_EQ(texture->getPixelsHigh(), 10 + 3 * i);
            EXPECT_EQ(texture->isOpaque(), i % 2 == 0);
        }
    }

    std::string m_dir;
    std::vector<std::string> m_log;
};

// Asked for at once, as a set-up does: some are decoded by the threads, some by the caller.
TEST_F(TextureCacheTest, PreloadedPicturesAskedForAtOnceAreEachTheirOwn) {
    std::vector<std::string> names = allNames();
    names.push_back("broken.png");
    TextureCache::getInstance()->preloadImages(names);
    expectEveryPicture();
    EXPECT_EQ(TextureCache::getInstance()->addImage("broken.png"), nullptr);
    EXPECT_FALSE(TextureCache::getInstance()->hasPendingPreloads());
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_NE(m_log[0].find("broken.png"), std::string::npos);
}

// A picture that fails on a decoding thread is logged with that thread's reason, the same as
// when it fails on the caller's.
TEST_F(TextureCacheTest, APictureThatFailsOnADecodingThreadIsLoggedWithItsOwnReason) {
    fs::copy_file(m_dir + "height_960/broken.png", m_dir + "height_960/broken2.png");
    TextureCache* cache = TextureCache::getInstance();
    cache->preloadImages({"broken.png"});
    // Give a thread time to take it; either way the line must carry the decoder's reason.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    SDL_ClearError();
    EXPECT_EQ(cache->addImage("broken.png"), nullptr);
    EXPECT_EQ(cache->addImage("broken2.png"), nullptr);
    ASSERT_EQ(m_log.size(), 2u);
    const auto reason = [](const std::string& line) { return line.substr(line.rfind(": ") + 2); };
    EXPECT_FALSE(reason(m_log[0]).empty()) << m_log[0];
    EXPECT_EQ(reason(m_log[0]), reason(m_log[1]));
}

// Never asked for: adopted a frame at a time, as the background decoding of a battle is.
TEST_F(TextureCacheTest, PreloadedPicturesNeverAskedForAreAdoptedOneAtATime) {
    TextureCache* cache = TextureCache::getInstance();
    cache->preloadImages(allNames());
    for (int tries = 0; cache->hasPendingPreloads() && tries < 10000; ++tries) {
        cache->adoptPreloaded(nullptr);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(cache->hasPendingPreloads());
    for (int i = 0; i < kPictures; ++i) EXPECT_NE(cache->getTextureForKey(pictureName(i)), nullptr) << i;
    expectEveryPicture();
}

// Clearing the cache mid-decoding drops the rest; decoding starts again afterwards.
TEST_F(TextureCacheTest, ClearingTheCacheWhileDecodingDropsTheQueueAndDecodingStartsAgain) {
    TextureCache::getInstance()->preloadImages(allNames());
    TextureCache::getInstance()->removeAllTextures();
    EXPECT_FALSE(TextureCache::getInstance()->hasPendingPreloads());
    TextureCache::getInstance()->preloadImages(allNames());
    expectEveryPicture();
    EXPECT_TRUE(m_log.empty());
}

}  // namespace
