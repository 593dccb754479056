#pragma once

#include <cstdint>
#include <span>

#include "platform/images/image.h"

namespace plat::dds {

// An uncompressed pixel layout: 1 to 4 little-endian bytes per pixel, each channel a run of bits given by
// its mask. A colour channel without a mask reads as 0; without an alpha mask every pixel is opaque.
struct MaskedLayout {
  int bytes_per_pixel = 4;
  uint32_t red = 0;
  uint32_t green = 0;
  uint32_t blue = 0;
  uint32_t alpha = 0;
};

// True when every mask is one unbroken run of bits inside the pixel.
bool MasksFit(const MaskedLayout& layout);

// Decodes width x height pixels, rows packed without padding. `data` must hold at least
// width * height * bytes_per_pixel bytes.
Image DecodeMasked(const MaskedLayout& layout, int width, int height, std::span<const uint8_t> data);

}  // namespace plat::dds
