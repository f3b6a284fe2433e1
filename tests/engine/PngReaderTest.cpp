/*
 * Holds the engine's PNG decoder to SDL_image's results. Small PNGs of many kinds are written in
 * memory with libpng, and the game's own pictures are read from disk; both readers decode the same
 * bytes and the pixels are compared as RGBA32. Damaged input has no picture to compare, so there
 * the decoder must return null and leave an SDL error.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <SDL_image.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PngReader.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// A file that cannot be opened gives an empty vector, which then fails in the comparison as a
// picture SDL_image cannot read.
std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// libpng calls this for each piece of output, so it has to append. The io pointer is the vector
// that writePng() registered.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// A 7 x 5 PNG of the given kind, its samples a pattern that differs by pixel and channel.
std::vector<unsigned char> writePng(int colorType, int bitDepth, bool interlaced, bool transparentColour) {
    const int w = 7, h = 5;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<unsigned char> out;
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_IHDR(png, info, w, h, bitDepth, colorType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // A palette picture takes its alphas per entry: with three given, entries 0 to 2 get 0, 90 and
    // 200 and the others stay opaque. Other kinds name one transparent colour instead. The palette
    // has to be set before its alphas.
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_color> palette(16);
        for (int i = 0; i < 16; ++i) palette[i] = {png_byte(i * 16), png_byte(255 - i * 9), png_byte(i * 5)};
        png_set_PLTE(png, info, palette.data(), 16);
        png_byte alphas[3] = {0, 90, 200};
        if (transparentColour) png_set_tRNS(png, info, alphas, 3, nullptr);
    } else if (transparentColour) {
        png_color_16 key{};
        key.red = key.green = key.blue = key.gray = 3;
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    png_write_info(png, info);
    const int channels = png_get_channels(png, info);
    // Rows are packed to whole bytes: 7 grey pixels of 2 bits are 14 bits, so 2 bytes, while
    // 16-bit RGBA takes 7 x 8 = 56.
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    std::vector<std::vector<png_byte>> rows(h, std::vector<png_byte>(rowBytes));
    // Neighbouring bytes differ by 11 and rows by 37, so swapped channels or shifted rows show up.
    // In RGBA, byte 2 of row 1 is 37 + 22 + 4 = 63.
    for (int y = 0; y < h; ++y)
        for (std::size_t i = 0; i < rowBytes; ++i) rows[y][i] = png_byte((y * 37 + int(i) * 11 + channels) & 0xff);
    // Palette samples are indices and must stay below 16, which the pattern above does not. At 8
    // bits each pixel is entry 2; at 4 bits the byte 0x12 holds entries 1 and 2 in turn.
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        for (auto& row : rows) std::memset(row.data(), bitDepth == 8 ? 0x02 : 0x12, row.size());
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    // Takes whole rows even for an interlaced picture and makes the Adam7 passes itself. The
    // pointers lead into `rows`, which must not be resized before this.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// SDL_image's reading of the same bytes, as RGBA32.
SDL_Surface* decodeWithSdlImage(const std::vector<unsigned char>& bytes) {
    // The stream reads `bytes` in place, without a copy; the final 1 has SDL_image close it, on
    // failure too.
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!decoded) return nullptr;
    // SDL_image may return a palette or 24-bit surface, so both sides are brought to one format
    // before bytes are compared. The caller owns the result.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    return converted;
}

// `ours` (taken) is the same picture as SDL_image gives for `bytes`, pixel for pixel.
void expectSameAsSdlImage(SDL_Surface* ours, const std::vector<unsigned char>& bytes, const std::string& what) {
    SDL_Surface* theirs = decodeWithSdlImage(bytes);
    // A fatal assertion leaves only this helper, so the caller's loop still goes on to its next
    // picture.
    ASSERT_NE(ours, nullptr) << what << ": " << SDL_GetError();
    ASSERT_NE(theirs, nullptr) << what;
    EXPECT_EQ(ours->format->format, Uint32(SDL_PIXELFORMAT_RGBA32));
    ASSERT_EQ(ours->w, theirs->w) << what;
    ASSERT_EQ(ours->h, theirs->h) << what;
    int differing = 0;
    for (int y = 0; y < ours->h; ++y) {
        // Rows are found by each surface's own pitch and compared over width x 4 bytes, 28 for 7
        // pixels, since any padding after them may differ.
        const auto* a = static_cast<const unsigned char*>(ours->pixels) + y * ours->pitch;
        const auto* b = static_cast<const unsigned char*>(theirs->pixels) + y * theirs->pitch;
        // Counts rows, so a bad picture gives one failure with a number rather than one for each
        // pixel.
        differing += std::memcmp(a, b, std::size_t(ours->w) * 4) != 0;
    }
    EXPECT_EQ(differing, 0) << what << ": rows that differ";
    SDL_FreeSurface(ours);
    SDL_FreeSurface(theirs);
}

TEST(PngReaderTest, EveryKindOfPngReadsAsSdlImageReadsIt) {
    struct Case {
        const char* name;
        int colorType;
        int bitDepth;
        bool interlaced;
        bool transparentColour;
    };
    // Between them these need 16-bit samples cut to 8, packed samples unpacked, grey and palette
    // turned into RGB, a missing alpha filled in and interlaced passes put together.
    const Case cases[] = {
        {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false},
        {"rgb", PNG_COLOR_TYPE_RGB, 8, false, false},
        {"rgb with a transparent colour", PNG_COLOR_TYPE_RGB, 8, false, true},
        {"rgba 16-bit", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false},
        {"grey", PNG_COLOR_TYPE_GRAY, 8, false, false},
        {"grey 2-bit", PNG_COLOR_TYPE_GRAY, 2, false, false},
        {"grey with alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},
        {"palette", PNG_COLOR_TYPE_PALETTE, 4, false, false},
        {"palette with alphas", PNG_COLOR_TYPE_PALETTE, 8, false, true},
        {"interlaced rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, false},
    };
    for (const Case& c : cases) {
        const std::vector<unsigned char> bytes = writePng(c.colorType, c.bitDepth, c.interlaced, c.transparentColour);
        expectSameAsSdlImage(decodePng(bytes.data(), bytes.size()), bytes, c.name);
    }
}

TEST(PngReaderTest, EveryPictureOfTheGameReadsAsSdlImageReadsIt) {
    int pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(std::string(IA_TEST_RESOURCE_ROOT) + "/height_960")) {
        if (entry.path().extension() != ".png") continue;
        // Read from the file, as the game reads them.
        const int fd = ::open(entry.path().c_str(), O_RDONLY);
        ASSERT_GE(fd, 0) << entry.path();
        // The descriptor stays the test's own and is closed after decoding; the comparison opens
        // the file again by its path.
        SDL_Surface* ours = decodePngFile(fd);
        ::close(fd);
        expectSameAsSdlImage(ours, readFile(entry.path().string()), entry.path().filename().string());
        ++pictures;
    }
    // Guards against a pass with nothing compared, as a folder without pictures would give.
    EXPECT_GT(pictures, 100);
}

TEST(PngReaderTest, BrokenFilesAreRefusedWithAReason) {
    const std::vector<unsigned char> good = writePng(PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false);
    std::vector<unsigned char> huge = good;
    // The header's width, 16 bytes in, made 100,000 (its CRC is not checked; the size is).
    const unsigned char width[4] = {0x00, 0x01, 0x86, 0xa0};
    // Offset 16 is the 8-byte signature, the chunk's 4-byte length and its 4-byte name. PNG
    // numbers are big-endian: 0x000186a0 is 100,000.
    std::memcpy(huge.data() + 16, width, 4);
    // The cases fail at successive stages. Cutting 30 bytes removes the 12-byte end chunk, the
    // 4-byte checksum of the image data and its last 14 bytes, so the header is still whole.
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"empty", {}},
        {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}},
        {"only the signature", std::vector<unsigned char>(good.begin(), good.begin() + 8)},
        {"cut in the image data", std::vector<unsigned char>(good.begin(), good.end() - 30)},
        {"a width beyond any picture", huge},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that a message left by the one before cannot pass for this
        // one's reason.
        SDL_ClearError();
        SDL_Surface* surface = decodePng(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(surface, nullptr) << c.name;
        EXPECT_STRNE(SDL_GetError(), "") << c.name;
        if (surface) SDL_FreeSurface(surface);
    }
}

}  // namespace
