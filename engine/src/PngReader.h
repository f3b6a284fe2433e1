#pragma once
// PngReader: decodes PNG bytes with libpng straight into the rows of an RGBA32 surface.
// The structure is checked (chunks, sizes, the length of the image data); the chunk CRCs and
// the zlib Adler-32 sums are not, as game image loaders commonly skip them: the pictures are
// the build's own, stored uncompressed, and the two sums were most of their decoding time.
// A file is read through a small buffer, not mapped or read whole: fresh memory, and a
// mapping's removal while other threads run, cost more than the decoding.
// Private to the engine.

#include <cstddef>

#include <SDL.h>

namespace engine {

/// The picture in `bytes` as an RGBA32 surface the caller owns; nullptr, with SDL_GetError()
/// saying why, when the bytes are not a PNG that can be decoded.
SDL_Surface* decodePng(const unsigned char* bytes, std::size_t size);
/// The same for the PNG an open file holds from its current offset on; the caller closes it.
SDL_Surface* decodePngFile(int fd);

}  // namespace engine
