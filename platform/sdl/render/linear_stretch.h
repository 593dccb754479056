#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl/render/pixel_rows.h"

namespace plat::sdl {

// Where a pixel of a stretched picture samples its source along one axis, as SDL's linear scaling does:
// between texel `index` and the next, `fraction` 128ths of the way to the next.
struct LinearSample {
  int index = 0;
  int fraction = 0;
};

inline constexpr int kWholeFraction = 128;

// The samples of pixels first to first + count - 1 of `target_count` pixels stretched over `source_count`
// texels: pixel centres mapped onto texel centres, the pixels beyond the outer texels' centres taking those
// texels.
std::vector<LinearSample> LinearSamples(int source_count, int target_count, int first, int count);

// `count` pixels of a stretched row into `out`: each the mix of the four texels around its samples, the
// rows first, then the columns, each step rounded down as SDL rounds it.
// With SSE2 where the target has it, else in plain C++.
void StretchRow(const TexelView& source, LinearSample row, const LinearSample* columns, int count, uint32_t* out);

// The same pixels in plain C++, for targets without SSE2.
namespace plain {
void StretchRow(const TexelView& source, LinearSample row, const LinearSample* columns, int count, uint32_t* out);
}  // namespace plain

}  // namespace plat::sdl
