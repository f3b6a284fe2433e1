// The generated resources against the names the game loads and the sizes its geometry needs.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <pugixml.hpp>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "ArtSizes.h"
#include "ResourceManifest.h"

namespace {

using restest::FrameRect;
using restest::Manifest;
using restest::SheetFile;

const std::string kRes = std::string(IA_TEST_RESOURCE_ROOT) + "/height_960/";

const Manifest& manifest() {
    static const Manifest m = restest::readManifest(std::string(IA_TEST_SOURCE_DIR) + "/tools/art/manifest.txt");
    return m;
}

std::string joined(const std::vector<std::string>& names) {
    std::string s;
    for (const std::string& n : names) s += " " + n;
    return s;
}

// The size family of a sheet frame: its name without the trailing numbers ("eye3_2.png" ->
// "eye"); body frames ("32_1.png") are "insect" and the pickup icons "smallSkill".
std::string frameFamily(const std::string& plist, const std::string& frame) {
    if (plist == "smallSkill.plist") return "smallSkill";
    std::string stem = frame.substr(0, frame.size() - 4);
    while (!stem.empty() && (std::isdigit(static_cast<unsigned char>(stem.back())) || stem.back() == '_'))
        stem.pop_back();
    return stem.empty() ? "insect" : stem;
}

restest::PngSize png(const std::string& name) { return restest::readPng(kRes + name); }

TEST(Resources, ManifestNamesEveryFamilyOfResource) {
    const Manifest& m = manifest();
    // 34 sheets: 8 bodies, 8 eyes, the stone look and 17 effect and menu sheets.
    EXPECT_EQ(m.sheets.size(), 34u);
    EXPECT_EQ(m.sounds.size(), 8u);
    EXPECT_EQ(m.fonts.size(), 3u);
}

TEST(Resources, EveryPictureIsAReadablePng) {
    std::vector<std::string> broken;
    for (const std::string& name : manifest().pictures)
        if (!png(name).ok) broken.push_back(name);
    EXPECT_TRUE(broken.empty()) << "missing or unreadable:" << joined(broken);
}

TEST(Resources, EverySheetHoldsItsFramesInsideItsTexture) {
    for (const restest::SheetEntry& entry : manifest().sheets) {
        SCOPED_TRACE(entry.plist);
        SheetFile sheet = restest::readSheet(kRes + entry.plist);
        ASSERT_TRUE(sheet.ok) << "missing or unreadable";
        EXPECT_EQ(sheet.format, 2);
        if (entry.texture != "*") {
            EXPECT_EQ(sheet.texture, entry.texture);
        }
        restest::PngSize tex = png(sheet.texture);
        ASSERT_TRUE(tex.ok) << "texture " << sheet.texture;
        EXPECT_EQ(tex.width, sheet.width);
        EXPECT_EQ(tex.height, sheet.height);
        std::vector<std::string> missing;
        for (const std::string& f : entry.frames)
            if (!sheet.frames.count(f)) missing.push_back(f);
        EXPECT_TRUE(missing.empty()) << "frames missing:" << joined(missing);
        for (const auto& [name, r] : sheet.frames) {
            EXPECT_FALSE(r.rotated) << name;
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x + r.width <= tex.width &&
                        r.y + r.height <= tex.height)
                << name << " lies outside the texture";
        }
    }
}

TEST(Resources, FramesSharingANameAcrossSheetsHaveOneSize) {
    // The frame cache keeps one frame per name, so twins (coin1.png in two sheets and as a
    // picture, zd1.png in two sheets) must not change a sprite's size whichever loads last.
    std::map<std::string, std::pair<int, int>> seen;
    for (const restest::SheetEntry& entry : manifest().sheets) {
        SheetFile sheet = restest::readSheet(kRes + entry.plist);
        for (const auto& [name, r] : sheet.frames) {
            auto [it, fresh] = seen.emplace(name, std::make_pair(r.width, r.height));
            if (!fresh) {
                EXPECT_EQ(it->second, std::make_pair(r.width, r.height)) << name << " in " << entry.plist;
            }
        }
    }
    restest::PngSize coin = png("coin1.png");
    EXPECT_EQ(seen["coin1.png"], std::make_pair(coin.width, coin.height));
}

TEST(Resources, FontsCoverPrintableAsciiOnTheirPage) {
    for (const std::string& fnt : manifest().fonts) {
        SCOPED_TRACE(fnt);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((kRes + fnt).c_str()));
        pugi::xml_node font = doc.child("font");
        int size = font.child("info").attribute("size").as_int();
        pugi::xml_node common = font.child("common");
        EXPECT_NEAR(common.attribute("lineHeight").as_double(), 1.25 * size, 1.0);
        EXPECT_EQ(common.attribute("pages").as_int(), 1);
        std::string dir = std::filesystem::path(fnt).parent_path().string() + "/";
        restest::PngSize page = png(dir + font.child("pages").child("page").attribute("file").value());
        ASSERT_TRUE(page.ok);
        EXPECT_EQ(page.width, common.attribute("scaleW").as_int());
        EXPECT_EQ(page.height, common.attribute("scaleH").as_int());
        std::set<int> ids;
        for (pugi::xml_node c : font.child("chars").children("char")) {
            ids.insert(c.attribute("id").as_int());
            EXPECT_LE(c.attribute("x").as_int() + c.attribute("width").as_int(), page.width);
            EXPECT_LE(c.attribute("y").as_int() + c.attribute("height").as_int(), page.height);
            EXPECT_GT(c.attribute("xadvance").as_int(), 0);
        }
        for (int ch = 32; ch <= 126; ++ch) EXPECT_TRUE(ids.count(ch)) << "no glyph " << ch;
    }
}

TEST(Resources, SoundsDecodeWithTheMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    for (const std::string& name : manifest().sounds) {
        Mix_Chunk* chunk = Mix_LoadWAV((kRes + name).c_str());
        EXPECT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
        if (!chunk) continue;
        // Effects are short; the music loop is long enough not to sound like one.
        double seconds = chunk->alen / (44100.0 * 2 * 2);
        if (name == "music/main.mp3") {
            EXPECT_GT(seconds, 8.0);
        } else {
            EXPECT_TRUE(seconds > 0.05 && seconds < 2.0) << name << " lasts " << seconds << " s";
        }
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

TEST(ArtSizes, PicturesHaveTheirTableSizes) {
    for (const art::PictureSize& s : art::kPictureSizes) {
        restest::PngSize p = png(s.name);
        EXPECT_TRUE(p.ok && p.width == s.width && p.height == s.height)
            << s.name << " is " << p.width << "x" << p.height << ", table " << s.width << "x" << s.height;
    }
    const std::pair<const art::PictureSize*, std::vector<int>> families[] = {
        {&art::kCrawletSize, {1, 2, 3, 4, 5, 6, 7, 8}},
        {&art::kSkillIconSize, {205, 206, 207, 208, 209, 210, 211, 212}},
        {&art::kShopCardSize, {101, 105, 106, 110, 301, 304}},
    };
    for (const auto& [size, ids] : families)
        for (int id : ids) {
            char name[64];
            std::snprintf(name, sizeof name, size->name, id);
            restest::PngSize p = png(name);
            EXPECT_TRUE(p.width == size->width && p.height == size->height) << name;
        }
}

TEST(ArtSizes, SheetFramesHaveTheirTableSizes) {
    for (const restest::SheetEntry& entry : manifest().sheets) {
        SheetFile sheet = restest::readSheet(kRes + entry.plist);
        for (const auto& [name, r] : sheet.frames) {
            const art::PictureSize& s = art::frameSize(frameFamily(entry.plist, name).c_str());
            EXPECT_TRUE(r.width == s.width && r.height == s.height)
                << entry.plist << ":" << name << " is " << r.width << "x" << r.height;
        }
    }
}

TEST(ArtSizes, SizesSuitTheGameGeometry) {
    using art::frameSize;
    using art::pictureSize;
    // Half the insect picture's width is every insect's collision radius: 45 px.
    EXPECT_EQ(pictureSize("ballAll.png").width, 90);
    EXPECT_EQ(pictureSize("ballAll.png").height, 90);
    // Body frames at half scale, turned a quarter turn with their corner at (0, 95), cover
    // x 0..H/2 and y 95-W/2..95: the 90 x 90 insect with at most 5 px to spare.
    const art::PictureSize& body = frameSize("insect");
    EXPECT_EQ(body.height / 2, 90);
    EXPECT_GE(body.width / 2, 90);
    EXPECT_LE(body.width / 2, 100);
    EXPECT_EQ(pictureSize("ball1.png").width, body.width);
    // The stone look is centred at half scale: as big as the insect.
    EXPECT_NEAR(frameSize("stoneInsect").width / 2, 90, 5);
    // The eye sprite's first picture and its frames are the same size, so the first blink does not jump.
    EXPECT_EQ(pictureSize("particleTexture.png").width, frameSize("eye").width);
    EXPECT_EQ(pictureSize("particleTexture.png").height, frameSize("eye").height);
    // Pickup icons match the 32 px pickup radius.
    EXPECT_NEAR(frameSize("smallSkill").width, 64, 8);
    EXPECT_NEAR(frameSize("smallSkill").height, 64, 8);
    // The warning mask is cut to the fade-out tile, so it must cover it.
    EXPECT_GE(pictureSize("maskWrite.png").width, pictureSize("a_battleground7.png").width);
    EXPECT_GE(pictureSize("maskWrite.png").height, pictureSize("a_battleground7.png").height);
    // A broken wall keeps the intact wall's circle.
    EXPECT_EQ(pictureSize("brokenWall.png").width, pictureSize("a_objects1.png").width);
    EXPECT_EQ(pictureSize("brokenWall.png").height, pictureSize("a_objects1.png").height);
    // Coins animate with frames the size of their picture.
    EXPECT_EQ(frameSize("coin").width, pictureSize("coin1.png").width);
    // Bombs and coins are smaller than an insect; round objects are square pictures.
    EXPECT_LT(pictureSize("zd.png").width, 90);
    EXPECT_LT(pictureSize("coin1.png").width, 90);
    for (const char* round : {"a_objects1.png", "a_objects2.png", "a_objects3.png", "zd.png", "coin1.png"})
        EXPECT_EQ(pictureSize(round).width, pictureSize(round).height) << round;
    // Map objects leave room to move in a 960 x 640 arena.
    for (const char* obj : {"a_objects1.png", "a_objects2.png", "a_objects3.png", "a_objects4.png",
                            "a_objects5.png", "a_objects8.png", "a_objects9.png", "a_objects10.png"}) {
        EXPECT_LE(pictureSize(obj).width, 960 / 4) << obj;
        EXPECT_LE(pictureSize(obj).height, 640 / 3) << obj;
        EXPECT_GE(pictureSize(obj).width, 32) << obj;
    }
}

}  // namespace
