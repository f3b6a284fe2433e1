#include "PngReader.h"

#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// Larger sides than any picture of the game: a damaged header cannot ask for gigabytes.
const png_uint_32 kLargestSide = 16384;

// A file is read through a buffer of this size: small enough to come from memory already in
// use, where a buffer of the whole file, or the file mapped, costs more than the decoding.
const std::size_t kFileBufferBytes = 64 * 1024;

struct Decoding {
    // The bytes at hand; a file refills them from `fd` as they are used up.
    const unsigned char* bytes = nullptr;
    std::size_t size = 0;
    std::size_t offset = 0;
    int fd = -1;
    std::vector<unsigned char> buffer;
    SDL_Surface* surface = nullptr;
    std::vector<png_bytep> rows;
};

// False at the end of the file or when it cannot be read.
bool refill(Decoding& decoding) {
    if (decoding.fd < 0) return false;
    for (;;) {
        const ssize_t n = ::read(decoding.fd, decoding.buffer.data(), decoding.buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        decoding.bytes = decoding.buffer.data();
        decoding.size = std::size_t(n);
        decoding.offset = 0;
        return true;
    }
}

void readBytes(png_structp png, png_bytep out, png_size_t length) {
    auto* decoding = static_cast<Decoding*>(png_get_io_ptr(png));
    while (length > 0) {
        if (decoding->offset == decoding->size && !refill(*decoding)) png_error(png, "the file ends early");
        const std::size_t n = std::min(std::size_t(length), decoding->size - decoding->offset);
        std::memcpy(out, decoding->bytes + decoding->offset, n);
        decoding->offset += n;
        out += n;
        length -= n;
    }
}

void reportError(png_structp png, png_const_charp message) {
    SDL_SetError("PNG: %s", message);
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// Every picture as 8-bit RGBA: palettes, grey and transparency colours expanded, 16-bit
// channels cut to 8, an opaque alpha added where there is none.
void askForRgba(png_structp png) {
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
}

// The one function with a setjmp, to which libpng's errors jump back. What it fills lives in
// the caller's frame, so that no local of this function changes between the setjmp and a jump.
bool readInto(png_structp png, png_infop info, Decoding& decoding) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &decoding, readBytes);
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#ifdef PNG_IGNORE_ADLER32
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_set_user_limits(png, kLargestSide, kLargestSide);
    png_read_info(png, info);
    askForRgba(png);
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != std::size_t(width) * 4) png_error(png, "unexpected row layout");
    decoding.surface = SDL_CreateRGBSurfaceWithFormat(0, int(width), int(height), 32, SDL_PIXELFORMAT_RGBA32);
    if (!decoding.surface) png_error(png, "no memory for the picture");
    decoding.rows.resize(height);
    auto* pixels = static_cast<png_bytep>(decoding.surface->pixels);
    for (png_uint_32 y = 0; y < height; ++y)
        decoding.rows[y] = pixels + std::size_t(y) * std::size_t(decoding.surface->pitch);
    png_read_image(png, decoding.rows.data());
    png_read_end(png, nullptr);
    return true;
}

// Decodes what `decoding` reads; the libpng structures live only here.
SDL_Surface* decode(Decoding& decoding) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, reportError, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        SDL_OutOfMemory();
        return nullptr;
    }
    const bool decoded = readInto(png, info, decoding);
    png_destroy_read_struct(&png, &info, nullptr);
    if (decoded) return decoding.surface;
    if (decoding.surface) SDL_FreeSurface(decoding.surface);
    return nullptr;
}

}  // namespace

SDL_Surface* decodePng(const unsigned char* bytes, std::size_t size) {
    if (size < 8 || png_sig_cmp(bytes, 0, 8) != 0) {
        SDL_SetError("not a PNG file");
        return nullptr;
    }
    Decoding decoding;
    decoding.bytes = bytes;
    decoding.size = size;
    return decode(decoding);
}

SDL_Surface* decodePngFile(int fd) {
    Decoding decoding;
    decoding.fd = fd;
    decoding.buffer.resize(kFileBufferBytes);
    return decode(decoding);
}

}  // namespace engine
