// The software renderer's pieces: which pixels a quad covers, the blending runs, the halved
// copies of pictures, and drawing in bands on several threads.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <future>
#include <thread>
#include <string>
#include <vector>

#include "backend/soft/LateRelease.h"
#include "backend/soft/MipChain.h"
#include "backend/soft/PixelRuns.h"
#include "backend/soft/QuadSpans.h"
#include "PictureDecoder.h"
#include "TextureImpl.h"
#include "backend/soft/SoftwareRenderer.h"
#include "backend/soft/TargetPixels.h"
#include "engine/Texture.h"

using namespace engine;
using namespace engine::soft;

namespace {

// Large enough for every quad in the table below to fit inside, so clipping takes nothing away
// from the area check.
constexpr int Side = 160;

// How many times `quad` covers each pixel of a Side x Side output, added to `coverage`.
void cover(const Point quad[4], std::vector<int>& coverage) {
    // Only coverage matters here, so the texture coordinates stay zero.
    const Point uv[4] = {};
    forEachSpan(quad, uv, PixelBox{0, 0, Side, Side}, [&](const Span& span) {
        // A span includes x0 and leaves out x1, so two spans that meet at one x do not both count
        // that pixel. Counts add up over calls, which lets four pieces be gathered in one list.
        for (int x = span.x0; x < span.x1; ++x) ++coverage[std::size_t(span.y * Side + x)];
    });
}

// The parallelogram origin + a * edgeA + b * edgeB for a, b in [a0, a1] x [b0, b1].
void part(Point origin, Point edgeA, Point edgeB, float a0, float a1, float b0, float b1, Point out[4]) {
    const auto at = [&](float a, float b) {
        return Point{origin.x + a * edgeA.x + b * edgeB.x, origin.y + a * edgeA.y + b * edgeB.y};
    };
    // The corners go round the outline, not row by row; in any other order the quad would cross
    // itself.
    out[0] = at(a0, b0);
    out[1] = at(a1, b0);
    out[2] = at(a1, b1);
    out[3] = at(a0, b1);
}

}  // namespace

TEST(QuadSpansTest, QuadsSharingEdgesCoverEachPixelOfTheirUnionExactlyOnce) {
    struct Case {
        float degrees, x, y, shear;
    };
    const Case cases[] = {{0.f, 20.f, 20.f, 0.f},  {0.f, 20.37f, 19.5f, 0.f}, {90.f, 80.5f, 10.25f, 0.f},
                          {33.f, 70.1f, 5.7f, 0.f}, {-141.f, 90.f, 120.f, 0.f}, {12.f, 30.3f, 40.9f, 0.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const float radians = c.degrees * float(M_PI) / 180.f;
        const Point origin{c.x, c.y};
        const Point edgeA{70.f * std::cos(radians), 70.f * std::sin(radians)};
        // The second edge is 55 long at a right angle to the first, plus a share of the first.
        // Such a shear slants the quad but keeps its area at 70 * 55 = 3850 pixels.
        const Point edgeB{-55.f * std::sin(radians) + c.shear * edgeA.x, 55.f * std::cos(radians) + c.shear * edgeA.y};
        std::vector<int> whole(Side * Side, 0), pieces(Side * Side, 0);
        Point quad[4];
        part(origin, edgeA, edgeB, 0.f, 1.f, 0.f, 1.f, quad);
        cover(quad, whole);
        // Four pieces cut at uneven fractions, so the shared edges fall between pixel centres.
        const float cutA = 0.3719f, cutB = 0.6143f;
        part(origin, edgeA, edgeB, 0.f, cutA, 0.f, cutB, quad);
        cover(quad, pieces);
        part(origin, edgeA, edgeB, cutA, 1.f, 0.f, cutB, quad);
        cover(quad, pieces);
        part(origin, edgeA, edgeB, 0.f, cutA, cutB, 1.f, quad);
        cover(quad, pieces);
        part(origin, edgeA, edgeB, cutA, 1.f, cutB, 1.f, quad);
        cover(quad, pieces);
        int covered = 0;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            ASSERT_LE(whole[i], 1);
            // A gap along a shared edge would show as 0 against 1, an overlap as 2 against 1. With
            // blended drawing these would be visible seams.
            ASSERT_EQ(pieces[i], whole[i]) << "pixel " << i % Side << "," << i / Side;
            covered += whole[i];
        }
        EXPECT_NEAR(covered, 70 * 55, 70 * 55 / 20);  // about the quad's area
    }
}

TEST(PixelRunsTest, RunsBlendAsTheExactFormulaForEveryOpacity) {
    // Seven pixels a run: a group of four and a tail of three.
    for (unsigned alpha = 0; alpha < 256; ++alpha) {
        uint32_t source[7], out[7], colourOut[7], scaled[7];
        for (unsigned i = 0; i < 7; ++i) {
            // The source is premultiplied, so no channel may be larger than alpha: red grows to at
            // most 6/7 of it, and blue is what red leaves over.
            const uint8_t r = uint8_t(alpha * i / 7), g = uint8_t(alpha / 2), b = uint8_t(alpha - alpha * i / 7);
            source[i] = uint32_t(alpha) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
            out[i] = colourOut[i] = scaled[i] = premultiply(uint8_t(40 * i), 200, uint8_t(255 - 30 * i), 255);
        }
        // The runs write into their own input, so the starting pixels are kept for the exact
        // formula. All three outputs begin with the same seven opaque pixels.
        const uint32_t destination[7] = {out[0], out[1], out[2], out[3], out[4], out[5], out[6]};
        overRun(out, source, 7);
        // This run lays one colour over all seven pixels, so its expected value uses source[3]
        // throughout.
        overColourRun(colourOut, source[3], 7);
        scaleRun(scaled, alpha, 7);
        for (int i = 0; i < 7; ++i) {
            for (int shift = 0; shift < 32; shift += 8) {
                const double d = double((destination[i] >> shift) & 255u);
                const double keep = (255.0 - alpha) / 255.0;
                // With alpha 128, a green of 64 over 200 gives 64 + 200 * 127 / 255 = 163.6, so
                // the run must store 164. The bound of 0.5001 allows rounding to the nearest value
                // and nothing coarser.
                const double overExact = double((source[i] >> shift) & 255u) + d * keep;
                const double colourExact = double((source[3] >> shift) & 255u) + d * keep;
                EXPECT_NEAR(double((out[i] >> shift) & 255u), overExact, 0.5001) << alpha << " " << i;
                EXPECT_NEAR(double((colourOut[i] >> shift) & 255u), colourExact, 0.5001) << alpha << " " << i;
                EXPECT_NEAR(double((scaled[i] >> shift) & 255u), d * alpha / 255.0, 0.5001) << alpha << " " << i;
            }
        }
    }
}

TEST(MipChainTest, HalvedCopiesAverageTheirPixelsAndStopAtOnePixel) {
    // A 3 x 3 board of opaque black and white: odd sides keep their last row and column.
    std::vector<uint8_t> rgba;
    // Even positions are black: the four corners and the centre. The first 2 x 2 group thus holds
    // two black and two white pixels, and 127.5 is rounded up to 0x80.
    for (int i = 0; i < 9; ++i) {
        const uint8_t v = i % 2 ? 255 : 0;
        rgba.insert(rgba.end(), {v, v, v, 255});
    }
    MipChain chain;
    chain.build(rgba.data(), 3, 3, 3 * 4);
    int made = -1;
    const Image half = chain.level(1, &made);
    ASSERT_EQ(made, 1);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 2);
    EXPECT_EQ(half.pixels[0], 0xFF808080u);  // two black, two white
    EXPECT_EQ(half.pixels[3], 0xFF000000u);  // the corner alone
    // Sides go 3, 2, 1, so the deepest level that exists is 2. A request beyond it gets that
    // smallest copy, and made tells which level was really handed out.
    const Image smallest = chain.level(MipChain::Deepest, &made);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(smallest.width, 1);

    struct Case {
        float texelsPerPixel;
        int level;
    };
    // Each level starts at twice the ratio of the one before, 1.5 and then 3, so a picture is
    // switched to a smaller copy before it is exactly halved. A ratio of 100 still gives only
    // level 3.
    for (const Case c : {Case{0.5f, 0}, Case{1.49f, 0}, Case{1.5f, 1}, Case{2.9f, 1}, Case{3.f, 2}, Case{100.f, 3}})
        EXPECT_EQ(MipChain::levelFor(c.texelsPerPixel), c.level) << c.texelsPerPixel;
}

TEST(SoftwareRendererTest, BandsOnSeveralThreadsDrawTheSamePictureAsOne) {
    // A picture with soft edges, drawn turned, scaled, faded and tinted across band lines.
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            rgba.insert(rgba.end(), {uint8_t(x * 10), uint8_t(y * 10), 90, uint8_t(std::min(255, (x + y) * 8))});
    Texture* picture = Texture::createFromPixels(24, 24, rgba.data());
    ASSERT_NE(picture, nullptr);
    // Holds the picture through all three draws; the release at the end of the test matches it.
    picture->retain();

    const auto draw = [&](int bands) {
        // Neither 4 nor 7 divides the height of 61, so the bands cannot all be equally high.
        SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 97, 61, 32, SDL_PIXELFORMAT_ARGB8888);
        std::vector<uint32_t> pixels;
        {
            // The renderer draws into frame, so its block closes before the surface is freed.
            SoftwareRenderer renderer(frame, bands);
            renderer.beginFrame(Color4B(10, 20, 30, 255));
            for (int i = 0; i < 12; ++i) {
                // The squares turn by 0.7 radians each and grow from 8 to 41 a side. The last ones
                // reach past the top of the output, so clipping at the border is compared as well.
                const float a = float(i) * 0.7f, s = 8.f + float(i) * 3.f, cx = 8.f + float(i) * 7.f, cy = 30.f;
                const Vec2 u(std::cos(a) * s, std::sin(a) * s), v(-std::sin(a) * s, std::cos(a) * s);
                const Vec2 corners[4] = {Vec2(cx, cy), Vec2(cx + u.x, cy + u.y), Vec2(cx + u.x + v.x, cy + u.y + v.y),
                                         Vec2(cx + v.x, cy + v.y)};
                renderer.drawTexture(*picture, Rect(0.f, 0.f, 24.f, 24.f), i % 3 == 0, corners,
                                     Color4B(255, uint8_t(255 - i * 10), 255, uint8_t(255 - i * 15)));
                // This holds for i = 1, 5 and 9. The clip is popped at once, so it limits the fill
                // and not the pictures that follow.
                if (i % 4 == 1) {
                    renderer.pushClip(Rect(5.f, 5.f, 60.f, 40.f));
                    renderer.fillQuad(corners, Color4B(200, 40, 40, 120));
                    renderer.popClip();
                }
            }
            renderer.endFrame();
            const auto* first = static_cast<const uint32_t*>(frame->pixels);
            // The pitch is in bytes, so a quarter of it is the number of 32-bit words in a row.
            pixels.assign(first, first + frame->h * frame->pitch / 4);
        }
        SDL_FreeSurface(frame);
        return pixels;
    };
    const std::vector<uint32_t> one = draw(1), four = draw(4), seven = draw(7);
    // The pictures must match bit for bit: a pixel may not depend on which band drew it or where
    // the band began.
    EXPECT_TRUE(one == four);
    EXPECT_TRUE(one == seven);
    picture->release();
}

TEST(SoftwareRendererTest, APicturePremultipliedInPlaceStillGivesItsStraightColoursToAnSdlUpload) {
    // The four pixels are opaque, half clear, almost clear and fully clear, as the loss from
    // premultiplying grows when alpha falls.
    const uint8_t rgba[] = {200, 100, 50, 255, 200, 100, 50, 128, 10, 250, 90, 9, 0, 0, 0, 0};
    Texture* picture = Texture::createFromPixels(4, 1, rgba);
    ASSERT_NE(picture, nullptr);
    picture->retain();
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    {
        SoftwareRenderer renderer(frame, 1);
        renderer.prepare(*picture);
    }
    Texture::Impl* impl = picture->impl();
    ASSERT_TRUE(impl->surfacePremultiplied);  // no second copy of the pixels was made
    SDL_Surface* straight = impl->straightSurface();
    ASSERT_NE(straight, nullptr);
    const auto* out = static_cast<const uint8_t*>(straight->pixels);
    for (int i = 0; i < 4; ++i) {
        const int alpha = rgba[i * 4 + 3];
        EXPECT_EQ(out[i * 4 + 3], alpha);
        // Premultiplying rounds each channel to a 255th of the alpha; turning back scales that.
        const double slack = alpha ? 0.5 * 255.0 / alpha + 0.5 : 255.0;
        // The slack is about 1.5 for alpha 128 and 14.7 for alpha 9. At alpha 0 the colour is
        // gone, so any value passes.
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(out[i * 4 + c], rgba[i * 4 + c], slack) << i << " " << c;
    }
    SDL_FreeSurface(frame);
    picture->release();
}

TEST(SoftwareRendererTest, PicturesDecodedOnTheThreadsArriveAlreadyPremultiplied) {
    // A picture with a translucent half, written as a PNG and decoded by the decoding threads
    // while a software renderer is alive.
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    const uint8_t rgba[] = {200, 100, 50, 255, 200, 100, 50, 128};
    // The picture has a single row, so the eight bytes can be copied without regard to the pitch.
    std::memcpy(png->pixels, rgba, sizeof rgba);
    const std::string path = ::testing::TempDir() + "/premultiplied-on-thread.png";
    ASSERT_EQ(IMG_SavePNG(png, path.c_str()), 0);
    SDL_FreeSurface(png);

    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    {
        SoftwareRenderer renderer(frame, 1);
        PictureDecoder::instance().queue(path);
        std::string finished;
        while (!PictureDecoder::instance().finishedPath(finished)) SDL_Delay(1);
        // Called only after the path has come back as finished, so that the texture is made from
        // what the threads decoded.
        Texture* picture = Texture::createFromFile(path);
        ASSERT_NE(picture, nullptr);
        Texture::Impl* impl = picture->impl();
        EXPECT_TRUE(impl->surfacePremultiplied);
        EXPECT_FALSE(picture->isOpaque());
        const Image level = impl->softwareLevels().level(0);
        ASSERT_NE(level.pixels, nullptr);
        EXPECT_EQ(level.pixels[0], premultiply(200, 100, 50, 255));
        // 200 at alpha 128 becomes 100. The comparison is exact, so premultiplying twice would
        // show at once, as 50.
        EXPECT_EQ(level.pixels[1], premultiply(200, 100, 50, 128));
    }
    SDL_FreeSurface(frame);
}

TEST(SoftwareRendererTest, OnlyAPictureCoveringTheWholeOutputHidesWhatWasDrawnBefore) {
    std::vector<uint8_t> green;
    for (int i = 0; i < 4; ++i) green.insert(green.end(), {0, 255, 0, 255});
    Texture* picture = Texture::createFromPixels(2, 2, green.data());
    ASSERT_NE(picture, nullptr);
    picture->retain();
    struct Case {
        float top;  // the picture's top edge; the output is 16 high
        uint32_t lastRow;
    };
    const uint32_t red = premultiply(255, 0, 0, 255), greenWord = premultiply(0, 255, 0, 255);
    // A top of 16 covers the whole output and the red must vanish. With 15 the top row stays free,
    // and a renderer that took the picture for a full cover would lose the red there.
    for (const Case c : {Case{16.f, greenWord}, Case{15.f, red}}) {
        SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        {
            SoftwareRenderer renderer(frame, 2);
            renderer.beginFrame(Color4B(0, 0, 255, 255));
            const Vec2 all[4] = {Vec2(0.f, 0.f), Vec2(16.f, 0.f), Vec2(16.f, 16.f), Vec2(0.f, 16.f)};
            renderer.fillQuad(all, Color4B(255, 0, 0, 255));
            // y up: the picture reaches from the bottom to `top`, so a short one leaves the top row.
            const Vec2 corners[4] = {Vec2(0.f, 0.f), Vec2(16.f, 0.f), Vec2(16.f, c.top), Vec2(0.f, c.top)};
            renderer.drawTexture(*picture, Rect(0.f, 0.f, 2.f, 2.f), false, corners, Color4B(255, 255, 255, 255));
            renderer.endFrame();
        }
        const auto* pixels = static_cast<const uint32_t*>(frame->pixels);
        // Drawing counts y upwards, but the surface stores its top row first, so word 0 lies in
        // the row the shorter picture misses.
        EXPECT_EQ(pixels[0], c.lastRow) << c.top;         // the top row
        EXPECT_EQ(pixels[15 * 16 + 3], greenWord) << c.top;  // the bottom row
        SDL_FreeSurface(frame);
    }
    picture->release();
}

TEST(LateReleaseTest, WhatItTakesIsDroppedOnItsOwnThreadAndAllOfItBeforeItStops) {
    // The promise and the counter stand outside the block because the deleters use them from the
    // other thread until the LateRelease is gone.
    std::promise<std::thread::id> droppedOn;
    std::future<std::thread::id> dropped = droppedOn.get_future();
    std::atomic<int> drops{0};
    {
        LateRelease release;
        // The temporary is the only owner, so the deleter runs exactly when the LateRelease lets
        // go, and reports the thread it runs on.
        release.release(std::shared_ptr<void>(new int(1), [&](void* p) {
            delete static_cast<int*>(p);
            droppedOn.set_value(std::this_thread::get_id());
        }));
        // The wait is limited, so a drop that never comes fails the test; get() alone would block
        // for good.
        ASSERT_EQ(dropped.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_NE(dropped.get(), std::this_thread::get_id());
        // The block ends right after these are handed over, so the destructor has to work off
        // whatever is still waiting. The first object is not counted, hence 200.
        for (int i = 0; i < 200; ++i)
            release.release(std::shared_ptr<void>(new int(i), [&](void* p) {
                delete static_cast<int*>(p);
                ++drops;
            }));
    }
    EXPECT_EQ(drops.load(), 200);
}

TEST(TargetPixelsTest, ALargeBlockGivenBackServesTheNextTargetOfItsSize) {
    TargetPixels store;
    constexpr std::size_t Floor = 2048 * 1280;
    TargetPixels::Block first = store.take(Floor);
    // The address is noted now, since moving the block into the store leaves first empty.
    uint32_t* memory = first.get();
    store.give(std::move(first), Floor);
    TargetPixels::Block second = store.take(Floor);
    EXPECT_EQ(second.get(), memory);
    // Taken, it is no longer kept: the next block of that size is another.
    TargetPixels::Block third = store.take(Floor);
    // second still owns that memory, so handing it out again would give two targets the same
    // pixels.
    EXPECT_NE(third.get(), memory);
}

// A target made from the pixels of one dropped before shows only what is drawn into it;
// the store is shared with the targets, which may be dropped after the renderer has gone.
TEST(SoftwareRendererTest, ATargetInAnEarlierTargetsPixelsShowsOnlyItsOwnDrawing) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    // Declared outside the block so that this target outlives the renderer that made it.
    std::unique_ptr<RenderTarget> later;
    {
        SoftwareRenderer renderer(frame, 2);
        const Vec2 whole[4] = {Vec2(0.f, 0.f), Vec2(64.f, 0.f), Vec2(64.f, 64.f), Vec2(0.f, 64.f)};
        std::unique_ptr<RenderTarget> earlier = renderer.createTarget(1024, 1024);
        ASSERT_NE(earlier, nullptr);
        renderer.beginTarget(*earlier, Vec2(), Color4B(200, 0, 0, 255));
        renderer.fillQuad(whole, Color4B(250, 10, 10, 255));
        renderer.endTarget();
        // Dropping the red target before the next one of equal size is made gives its pixels the
        // chance to be used again.
        earlier.reset();
        later = renderer.createTarget(1024, 1024);
        ASSERT_NE(later, nullptr);
        renderer.beginFrame(Color4B(0, 0, 0, 255));
        // Nothing is drawn into this target, so its blue comes from the clear alone; any red left
        // in reused memory would reach the output.
        renderer.beginTarget(*later, Vec2(), Color4B(0, 0, 255, 255));
        renderer.endTarget();
        renderer.drawTarget(*later, whole, Color4B(255, 255, 255, 255), true);
        renderer.endFrame();
        const auto* pixels = static_cast<const uint32_t*>(frame->pixels);
        // The mask drops alpha and leaves red, green and blue, so 0x0000ff is pure blue.
        for (int i = 0; i < 64 * 64; ++i) ASSERT_EQ(pixels[i] & 0xffffffu, 0x0000ffu) << "pixel " << i;
    }
    later.reset();
    SDL_FreeSurface(frame);
}
