#include "platform/sdl/render/pixel_rows.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

namespace plat::sdl {
namespace {

constexpr int kLanes = 4;  // pixels in one 128-bit register

// Channels in 16-bit lanes, two pixels to a register, in memory order: blue, green, red, alpha.
__m128i LowPixels(__m128i bytes) { return _mm_unpacklo_epi8(bytes, _mm_setzero_si128()); }
__m128i HighPixels(__m128i bytes) { return _mm_unpackhi_epi8(bytes, _mm_setzero_si128()); }

// Lanes of at most 255 * 255, divided by 255 and rounded down.
__m128i DivideBy255(__m128i value) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(value, _mm_set1_epi16(1)), _mm_srli_epi16(value, 8)), 8);
}

__m128i Multiply(__m128i channels, __m128i factors) { return DivideBy255(_mm_mullo_epi16(channels, factors)); }

// What the source and the frame under it are multiplied by to blend: each pixel's alpha (255 for the
// alpha channel itself, which becomes a + frame * (255 - a)) and 255 minus that alpha.
struct BlendFactors {
  __m128i source;
  __m128i frame;
};

BlendFactors FactorsOf(__m128i channels) {
  const __m128i alpha =
      _mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  const __m128i alpha_lanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  return {_mm_or_si128(_mm_andnot_si128(alpha_lanes, alpha), _mm_and_si128(alpha_lanes, _mm_set1_epi16(255))),
          _mm_sub_epi16(_mm_set1_epi16(255), alpha)};
}

// SDL's software renderer blends plain texels dividing each product by 256, and tinted ones dividing by
// 255, rounding down both times; the frames keep to that, so that they show what SDL's own drawing shows.
template <bool kTinted>
__m128i BlendPixels(__m128i source, __m128i frame) {
  const BlendFactors factors = FactorsOf(source);
  const __m128i from_source = _mm_mullo_epi16(source, factors.source);
  const __m128i from_frame = _mm_mullo_epi16(frame, factors.frame);
  if constexpr (kTinted) return _mm_add_epi16(DivideBy255(from_source), DivideBy255(from_frame));
  return _mm_add_epi16(_mm_srli_epi16(from_source, 8), _mm_srli_epi16(from_frame, 8));
}

template <bool kTinted, bool kBlend>
void PutFour(const uint32_t* texels, uint32_t* frame, __m128i tint) {
  __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels));
  if constexpr (kTinted) {
    source = _mm_packus_epi16(Multiply(LowPixels(source), tint), Multiply(HighPixels(source), tint));
  }
  if constexpr (kBlend) {
    // Wholly opaque texels are copied and wholly see-through ones leave the frame alone, as SDL does; most
    // texels of a sprite are one or the other, so four such pixels together need no arithmetic.
    const __m128i alpha = _mm_and_si128(source, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    const __m128i opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    const __m128i clear = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
    if (_mm_movemask_epi8(opaque) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(frame), source);
      return;
    }
    if (_mm_movemask_epi8(clear) == 0xFFFF) return;
    const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(frame));
    const __m128i blended = _mm_packus_epi16(BlendPixels<kTinted>(LowPixels(source), LowPixels(under)),
                                             BlendPixels<kTinted>(HighPixels(source), HighPixels(under)));
    source = _mm_or_si128(_mm_or_si128(_mm_and_si128(opaque, source), _mm_and_si128(clear, under)),
                          _mm_andnot_si128(_mm_or_si128(opaque, clear), blended));
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(frame), source);
}

template <bool kTinted, bool kBlend>
void PutPixels(const uint32_t* texels, uint32_t* frame, int count, __m128i tint) {
  int done = 0;
  for (; done + kLanes <= count; done += kLanes) PutFour<kTinted, kBlend>(texels + done, frame + done, tint);
  const int left = count - done;
  if (left == 0) return;
  // The last one to three pixels go through the same code, by way of four-pixel buffers.
  uint32_t source[kLanes] = {};
  uint32_t target[kLanes] = {};
  std::copy_n(texels + done, left, source);
  std::copy_n(frame + done, left, target);
  PutFour<kTinted, kBlend>(source, target, tint);
  std::copy_n(target, left, frame + done);
}

}  // namespace

void PutRow(const uint32_t* texels, uint32_t* frame, int count, Tint tint, bool blend) {
  if (count <= 0) return;
  const __m128i factors = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
  if (tint.IsWhite()) {
    if (blend) {
      PutPixels<false, true>(texels, frame, count, factors);
    } else {
      std::memcpy(frame, texels, static_cast<size_t>(count) * sizeof(uint32_t));
    }
  } else if (blend) {
    PutPixels<true, true>(texels, frame, count, factors);
  } else {
    PutPixels<true, false>(texels, frame, count, factors);
  }
}

}  // namespace plat::sdl
