/*
 * Re-encodes a cairo surface by way of memory: cairo writes a PNG into a byte vector, libpng
 * decodes it to 8-bit rows, and libpng then writes those rows to the file. The file is opened only
 * once decoding has succeeded, so a surface that cannot be encoded leaves the target untouched.
 * Encoding, decoding and writing errors end in a std::runtime_error that names the path.
 */
#include "FastPng.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace art {

namespace {

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<std::vector<unsigned char>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// cairo's own PNG, decoded again: its pixels straightened from cairo's premultiplied ones and
// its channels (RGB when every pixel is opaque, RGBA otherwise).
struct Decoded {
    png_image image{};
    std::vector<unsigned char> pixels;
};

Decoded decodeCairoPng(cairo_surface_t* surface, const std::string& path) {
    // libpng reads from this buffer until png_image_finish_read returns, so it must outlive both
    // read calls.
    std::vector<unsigned char> encoded;
    if (cairo_surface_write_to_png_stream(surface, appendBytes, &encoded) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot encode " + path);
    Decoded decoded;
    decoded.image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&decoded.image, encoded.data(), encoded.size()))
        throw std::runtime_error("cannot read back " + path + ": " + decoded.image.message);
    // Must be set before the size is taken: PNG_IMAGE_SIZE counts 3 or 4 bytes a pixel from it,
    // 300 or 400 for a 10 x 10 picture.
    decoded.image.format = (decoded.image.format & PNG_FORMAT_FLAG_ALPHA) ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    decoded.pixels.resize(PNG_IMAGE_SIZE(decoded.image));
    if (!png_image_finish_read(&decoded.image, nullptr, decoded.pixels.data(), 0, nullptr))
        throw std::runtime_error("cannot read back " + path + ": " + decoded.image.message);
    return decoded;
}

}  // namespace

void writeFastPng(cairo_surface_t* surface, const std::string& path) {
    Decoded decoded = decodeCairoPng(surface, path);
    const bool alpha = decoded.image.format & PNG_FORMAT_FLAG_ALPHA;
    const std::size_t rowBytes = PNG_IMAGE_ROW_STRIDE(decoded.image);

    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) throw std::runtime_error("cannot write " + path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A libpng error below jumps back here. The file and the pixels are made before setjmp, so
    // their destructors still run when this branch throws.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write " + path);
    }
    png_init_io(png, file.get());
    png_set_compression_level(png, 0);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, decoded.image.width, decoded.image.height, 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (png_uint_32 y = 0; y < decoded.image.height; ++y) png_write_row(png, decoded.pixels.data() + y * rowBytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Brings out a write error still held back by the buffer, such as a full disk; the deleter
    // drops the result of fclose.
    if (std::fflush(file.get()) != 0) throw std::runtime_error("cannot write " + path);
}

}  // namespace art
