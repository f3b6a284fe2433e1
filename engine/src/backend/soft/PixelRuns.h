#pragma once
// PixelRuns: the software renderer's inner loops over a run of premultiplied pixels, four
// at a time where the processor has SSE2 (every x86-64 does), one at a time elsewhere.

#include <cstdint>

namespace engine::soft {

/// out[i] = in[i] drawn over out[i].
void overRun(uint32_t* out, const uint32_t* in, int count);
/// out[i] = colour drawn over out[i].
void overColourRun(uint32_t* out, uint32_t colour, int count);
/// pixels[i] = pixels[i] * k / 255 on every channel.
void scaleRun(uint32_t* pixels, uint32_t k, int count);

}  // namespace engine::soft
