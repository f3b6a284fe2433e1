/*
 * Blends and scales runs of premultiplied pixels. With SSE2, unaligned blocks of four are widened
 * to 16 bits a channel, scaled and packed again, and the scalar functions finish the last three or
 * fewer. Without it those functions do the whole run.
 */
#include "backend/soft/PixelRuns.h"

#include "backend/soft/Premultiplied.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::soft {

#if defined(__SSE2__)
namespace {

// x * k / 255 on 16-bit channels, rounded as scaleChannels does.
inline __m128i scale16(__m128i x, __m128i k) {
    // The largest sum, 255 * 255 + 128 + 254 = 65407, still fits an unsigned 16-bit lane. For x =
    // 200, k = 128: 25728 + 100 = 25828, and the shift leaves 100.
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, k), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Four pixels scaled by four factors, one per pixel (`keep` holds each in its low byte).
inline __m128i scalePixels(__m128i pixels, __m128i keep) {
    const __m128i zero = _mm_setzero_si128();
    // The factor goes into both halves of its 32-bit lane; unpacking then doubles that lane, so
    // all four channels of a pixel meet the same factor.
    const __m128i k16 = _mm_or_si128(keep, _mm_slli_epi32(keep, 16));
    const __m128i low = scale16(_mm_unpacklo_epi8(pixels, zero), _mm_unpacklo_epi32(k16, k16));
    const __m128i high = scale16(_mm_unpackhi_epi8(pixels, zero), _mm_unpackhi_epi32(k16, k16));
    return _mm_packus_epi16(low, high);
}

inline __m128i load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void store(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

}  // namespace

void overRun(uint32_t* out, const uint32_t* in, int count) {
    const __m128i full = _mm_set1_epi32(255);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i source = load(in + i);
        const __m128i keep = _mm_sub_epi32(full, _mm_srli_epi32(source, 24));
        // The bytes cannot wrap as long as no source channel exceeds its alpha: at alpha 64 the
        // source adds at most 64 and the destination at most 191.
        store(out + i, _mm_add_epi8(source, scalePixels(load(out + i), keep)));
    }
    for (; i < count; ++i) out[i] = over(out[i], in[i]);
}

void overColourRun(uint32_t* out, uint32_t colour, int count) {
    const __m128i source = _mm_set1_epi32(int(colour));
    const __m128i keep = _mm_set1_epi32(int(255 - (colour >> 24)));
    int i = 0;
    for (; i + 4 <= count; i += 4) store(out + i, _mm_add_epi8(source, scalePixels(load(out + i), keep)));
    for (; i < count; ++i) out[i] = over(out[i], colour);
}

// `k` must stay within 0 to 255, or the 16-bit lanes can overflow.
void scaleRun(uint32_t* pixels, uint32_t k, int count) {
    const __m128i factor = _mm_set1_epi32(int(k));
    int i = 0;
    for (; i + 4 <= count; i += 4) store(pixels + i, scalePixels(load(pixels + i), factor));
    for (; i < count; ++i) pixels[i] = scaleChannels(pixels[i], k);
}

#else

void overRun(uint32_t* out, const uint32_t* in, int count) {
    for (int i = 0; i < count; ++i) out[i] = over(out[i], in[i]);
}

void overColourRun(uint32_t* out, uint32_t colour, int count) {
    for (int i = 0; i < count; ++i) out[i] = over(out[i], colour);
}

void scaleRun(uint32_t* pixels, uint32_t k, int count) {
    for (int i = 0; i < count; ++i) pixels[i] = scaleChannels(pixels[i], k);
}

#endif

}  // namespace engine::soft
