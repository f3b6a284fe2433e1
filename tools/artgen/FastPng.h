#pragma once
// Pictures written for fast loading: a PNG as the game decodes it at every launch, with its
// pixel rows stored unfiltered and uncompressed, so that decoding is little more than a copy.

#include <cairo.h>

#include <string>

namespace art {

/// Writes `surface` to `path` as a PNG with exactly the pixels cairo's own writer gives.
/// Throws std::runtime_error when it cannot.
void writeFastPng(cairo_surface_t* surface, const std::string& path);

}  // namespace art
