/*
 * Maps each pixel of a stretched picture to the two texels it falls between on each axis, then
 * mixes the four texels around it in 128ths. LinearSamples runs once per axis, and StretchRow
 * takes one row sample and a run of column samples and writes the mixed pixels to a buffer. Both
 * StretchRow versions mix the two rows first and the two columns after, shifting right by seven
 * each time, so they give the same pixels.
 */
#include "platform/sdl/render/linear_stretch.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>

namespace plat::sdl {
namespace {

// Positions along an axis are kept in 16.16 fixed point.
constexpr int kFixedOne = 1 << 16;
// Samples keep the top seven bits of a position's sixteen fraction bits, so they count in 128ths.
constexpr int kFractionBits = 7;

// Channel by channel, `weight` 128ths of the way from the first pixel to the second, rounded down.
uint32_t Mix(uint32_t first, uint32_t second, int weight) {
  uint32_t mixed = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t from_first = ((first >> shift) & 0xFF) * static_cast<uint32_t>(kWholeFraction - weight);
    const uint32_t from_second = ((second >> shift) & 0xFF) * static_cast<uint32_t>(weight);
    // Each channel's weighted sum is at most 255 * 128, so after the shift it stays within its own
    // byte and never carries into the next.
    mixed |= ((from_first + from_second) >> kFractionBits) << shift;
  }
  return mixed;
}

// The texel rows a stretched row mixes: the sample's and the one below it, or itself at the bottom.
struct MixedRows {
  const uint32_t* top;
  const uint32_t* bottom;
};

MixedRows RowsOf(const TexelView& source, LinearSample row) {
  return {source.Row(row.index), source.Row(std::min(row.index + 1, source.height - 1))};
}

// The column right of the sample's, or itself at the right edge.
int NextColumn(const TexelView& source, LinearSample column) { return std::min(column.index + 1, source.width - 1); }

#if defined(__SSE2__)
// Two texels side by side, their channels in 16-bit lanes.
__m128i TexelPair(const uint32_t* row, int first, int second) {
  const __m128i pair = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(row[first])),
                                          _mm_cvtsi32_si128(static_cast<int>(row[second])));
  return _mm_unpacklo_epi8(pair, _mm_setzero_si128());
}
#endif

}  // namespace

std::vector<LinearSample> LinearSamples(int source_count, int target_count, int first, int count) {
  std::vector<LinearSample> samples(static_cast<size_t>(std::max(count, 0)));
  if (source_count <= 0 || target_count <= 0) return samples;
  const int64_t step = (static_cast<int64_t>(source_count) << 16) / target_count;
  // The first pixel's centre mapped onto texel centres: half a target pixel in source units, less
  // half a texel. With 2 texels over 4 pixels the step is 32768 and position starts at -16384,
  // giving {0, 0}, then {0, 32}, then {0, 96}, and at 81920 {0, 128}.
  int64_t position = static_cast<int64_t>(kFixedOne / 2) * source_count / target_count - kFixedOne / 2 + first * step;
  for (LinearSample& sample : samples) {
    if (position < 0 || source_count == 1) {
      sample = {0, 0};
    } else if (const auto index = static_cast<int>(position >> 16); index > source_count - 2) {
      // Past the last texel centre the sample leans wholly on the last texel, while index + 1
      // stays inside the row.
      sample = {source_count - 2, kWholeFraction};
    } else {
      sample = {index, static_cast<int>(position >> (16 - kFractionBits)) & (kWholeFraction - 1)};
    }
    position += step;
  }
  return samples;
}

void plain::StretchRow(const TexelView& source, LinearSample row, const LinearSample* columns, int count,
                       uint32_t* out) {
  const auto [top, bottom] = RowsOf(source, row);
  for (int i = 0; i < count; ++i) {
    const LinearSample column = columns[i];
    const int next = NextColumn(source, column);
    out[i] = Mix(Mix(top[column.index], bottom[column.index], row.fraction), Mix(top[next], bottom[next], row.fraction),
                 column.fraction);
  }
}

void StretchRow(const TexelView& source, LinearSample row, const LinearSample* columns, int count, uint32_t* out) {
#if defined(__SSE2__)
  const auto [top, bottom] = RowsOf(source, row);
  const __m128i top_weight = _mm_set1_epi16(static_cast<int16_t>(kWholeFraction - row.fraction));
  const __m128i bottom_weight = _mm_set1_epi16(static_cast<int16_t>(row.fraction));
  for (int i = 0; i < count; ++i) {
    const LinearSample column = columns[i];
    const int next = NextColumn(source, column);
    const __m128i upper = TexelPair(top, column.index, next);
    const __m128i lower = TexelPair(bottom, column.index, next);
    // Lanes 0 to 3 hold the left texel's channels and lanes 4 to 7 the right one's; no lane
    // exceeds 255 * 128 before the shift, so the 16-bit lanes cannot overflow.
    const __m128i mixed_rows = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(upper, top_weight), _mm_mullo_epi16(lower, bottom_weight)), kFractionBits);
    // The left texel's weight in the lower four lanes, the right one's in the upper four.
    const __m128i weights = _mm_cvtsi32_si128((kWholeFraction - column.fraction) | column.fraction << 16);
    const __m128i paired = _mm_unpacklo_epi16(weights, weights);
    const __m128i weighted = _mm_mullo_epi16(mixed_rows, _mm_unpacklo_epi32(paired, paired));
    // Adding the upper half shifted down sums left and right for each channel in lanes 0 to 3; the
    // pack turns them into bytes, and the low 32 bits are the pixel.
    const __m128i mixed = _mm_srli_epi16(_mm_add_epi16(weighted, _mm_srli_si128(weighted, 8)), kFractionBits);
    out[i] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed)));
  }
#else
  plain::StretchRow(source, row, columns, count, out);
#endif
}

}  // namespace plat::sdl
