#include "platform/sdl/render/pixel_rows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>

namespace plat::sdl {
namespace {

// The loops for each tint and blending: `Loops::Put<kTinted, kBlend>` puts a row's pixels; an untinted row
// that is not blended is a plain copy.
template <typename Loops>
void PutRowWith(const uint32_t* texels, uint32_t* frame, int count, Tint tint, bool blend) {
  if (count <= 0) return;
  if (tint.IsWhite()) {
    if (blend) {
      Loops::template Put<false, true>(texels, frame, count, tint);
    } else {
      std::memcpy(frame, texels, static_cast<size_t>(count) * sizeof(uint32_t));
    }
  } else if (blend) {
    Loops::template Put<true, true>(texels, frame, count, tint);
  } else {
    Loops::template Put<true, false>(texels, frame, count, tint);
  }
}

// SDL's software renderer blends plain texels dividing each product by 256, and tinted ones dividing by
// 255, rounding down both times; the frames keep to that, so that they show what SDL's own drawing shows.

// A product of two channels divided by 255, rounded down.
constexpr uint32_t DivideBy255(uint32_t value) { return (value + 1 + (value >> 8)) >> 8; }

struct PlainLoops {
  static uint32_t Channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

  static uint32_t TintPixel(uint32_t pixel, Tint tint) {
    return DivideBy255(Channel(pixel, 24) * tint.a) << 24 | DivideBy255(Channel(pixel, 16) * tint.r) << 16 |
           DivideBy255(Channel(pixel, 8) * tint.g) << 8 | DivideBy255(Channel(pixel, 0) * tint.b);
  }

  // Each colour channel is source * alpha + frame * (255 - alpha), the alpha channel alpha * 255 + frame *
  // (255 - alpha); no sum exceeds 255. Wholly opaque texels are copied and wholly see-through ones leave the
  // frame alone, as SDL does. The blend is worked out for every pixel and then picked, which compilers
  // vectorise.
  template <bool kTinted>
  static uint32_t BlendPixel(uint32_t source, uint32_t frame) {
    const uint32_t alpha = source >> 24;
    const auto mix = [&](int shift, uint32_t source_factor) {
      const uint32_t from_source = Channel(source, shift) * source_factor;
      const uint32_t from_frame = Channel(frame, shift) * (255 - alpha);
      if constexpr (kTinted) return DivideBy255(from_source) + DivideBy255(from_frame);
      return (from_source >> 8) + (from_frame >> 8);
    };
    const uint32_t blended = mix(24, 255) << 24 | mix(16, alpha) << 16 | mix(8, alpha) << 8 | mix(0, alpha);
    if (alpha == 255) return source;
    return alpha == 0 ? frame : blended;
  }

  template <bool kTinted, bool kBlend>
  static void Put(const uint32_t* texels, uint32_t* frame, int count, Tint tint) {
    for (int i = 0; i < count; ++i) {
      uint32_t source = texels[i];
      if constexpr (kTinted) source = TintPixel(source, tint);
      if constexpr (kBlend) source = BlendPixel<kTinted>(source, frame[i]);
      frame[i] = source;
    }
  }
};

#if defined(__SSE2__)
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
    // Most texels of a sprite are wholly opaque or wholly see-through, so four such pixels together need no
    // arithmetic.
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

struct Sse2Loops {
  template <bool kTinted, bool kBlend>
  static void Put(const uint32_t* texels, uint32_t* frame, int count, Tint tint) {
    const __m128i factors = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
    int done = 0;
    for (; done + kLanes <= count; done += kLanes) PutFour<kTinted, kBlend>(texels + done, frame + done, factors);
    const int left = count - done;
    if (left == 0) return;
    // The last one to three pixels go through the same code, by way of four-pixel buffers.
    uint32_t source[kLanes] = {};
    uint32_t target[kLanes] = {};
    std::copy_n(texels + done, left, source);
    std::copy_n(frame + done, left, target);
    PutFour<kTinted, kBlend>(source, target, factors);
    std::copy_n(target, left, frame + done);
  }
};
#endif

}  // namespace

void plain::PutRow(const uint32_t* texels, uint32_t* frame, int count, Tint tint, bool blend) {
  PutRowWith<PlainLoops>(texels, frame, count, tint, blend);
}

void PutRow(const uint32_t* texels, uint32_t* frame, int count, Tint tint, bool blend) {
#if defined(__SSE2__)
  PutRowWith<Sse2Loops>(texels, frame, count, tint, blend);
#else
  plain::PutRow(texels, frame, count, tint, blend);
#endif
}

}  // namespace plat::sdl
