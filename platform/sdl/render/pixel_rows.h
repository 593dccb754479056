#pragma once

#include <cstddef>
#include <cstdint>

namespace plat::sdl {

// Straight ARGB texels the processor reads: `height` rows of `width`, `pitch` texels apart.
struct TexelView {
  const uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;

  const uint32_t* Row(int y) const { return pixels + static_cast<ptrdiff_t>(y) * pitch; }
};

// The frame being drawn on the processor: `height` rows of `width` ARGB pixels, `pitch` pixels apart.
struct FramePixels {
  uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;

  uint32_t* Row(int y) const { return pixels + static_cast<ptrdiff_t>(y) * pitch; }
};

// A colour that multiplies every texel channel by channel, as SDL's colour and alpha modulation do.
struct Tint {
  uint8_t a = 255;
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;

  static Tint OfArgb(uint32_t argb) {
    return {static_cast<uint8_t>(argb >> 24), static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
            static_cast<uint8_t>(argb)};
  }
  bool IsWhite() const { return (a & r & g & b) == 255; }
};

// Puts `count` texels onto the frame row: tinted, then stored as they are or, with `blend`, blended over the
// frame by their alpha as SDL's software renderer blends (a channel may differ from SDL's by its rounding,
// at most 1). This is where the processor spends a frame: with SSE2 where the target has it, four pixels at
// a time, else in plain C++.
void PutRow(const uint32_t* texels, uint32_t* frame, int count, Tint tint, bool blend);

// The pixel loops in plain C++, written for compilers to vectorise: the same pixels as the SSE2 ones, for
// targets without SSE2.
namespace plain {
void PutRow(const uint32_t* texels, uint32_t* frame, int count, Tint tint, bool blend);
}  // namespace plain

}  // namespace plat::sdl
