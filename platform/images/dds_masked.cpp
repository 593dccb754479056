/*
 * Decodes uncompressed pixels whose channels are given by bit masks into 0xAARRGGBB. MasksFit
 * tells whether each mask is one unbroken run of bits inside the pixel. DecodeMasked copies the
 * common 32-bit ARGB layout straight through. For any other layout it picks a template by pixel
 * size, which reads each pixel's little-endian bytes and turns every channel to 8 bits through a
 * Channel built once per decode.
 */
#include "platform/images/dds_masked.h"

#include <bit>
#include <cstring>
#include <vector>

#include "platform/images/made_pixels.h"

namespace plat::dds {

namespace {

// Channels up to this wide are scaled through a table rather than a division per pixel.
constexpr uint32_t kLargestTabledMax = 1023;
constexpr uint32_t kByteMax = 255;

// One channel of a pixel, scaled from its own width to 8 bits with rounding (5-bit 31 gives 255).
class Channel {
 public:
  // shift_ brings the mask's lowest bit down to bit 0, and max_ is the channel's largest value.
  // max_ is computed from shift_, so the fields must keep their declared order: mask 0x07E0 gives
  // shift 5 and max 63. Only channels that are not 8 bits wide and not wider than 10 bits get a
  // table.
  explicit Channel(uint32_t mask) : mask_(mask), shift_(mask == 0 ? 0 : std::countr_zero(mask)), max_(mask >> shift_) {
    if (mask_ == 0 || max_ == kByteMax || max_ > kLargestTabledMax) return;
    scaled_.resize(max_ + 1);
    for (uint32_t value = 0; value <= max_; ++value) scaled_[value] = static_cast<uint8_t>(Scale(value));
  }

  uint32_t Read(uint32_t pixel) const {
    if (mask_ == 0) return 0;
    const uint32_t value = (pixel & mask_) >> shift_;
    if (max_ == kByteMax) return value;
    if (!scaled_.empty()) return scaled_[value];
    return Scale(value);
  }

 private:
  // Adds half the maximum before dividing, so the result rounds: a 5-bit value of 16 gives (4080 +
  // 15) / 31 = 132. The 64-bit product keeps a 32-bit channel from overflowing.
  uint32_t Scale(uint64_t value) const { return static_cast<uint32_t>((value * kByteMax + max_ / 2) / max_); }

  uint32_t mask_;
  int shift_;
  uint32_t max_;
  std::vector<uint8_t> scaled_;  // the 8-bit value of each value of the channel, for narrow channels
};

bool FitsPixel(uint32_t mask, int bytes_per_pixel) {
  if (mask == 0) return true;
  const uint64_t run = mask >> std::countr_zero(mask);
  // A run of ones plus one shares no bit with the run: 0x3F & 0x40 is 0, while the broken mask 0x5
  // gives 0x5 & 0x6 = 4.
  const bool unbroken = (run & (run + 1)) == 0;
  // Widened to 64 bits so that shifting by 32 for a 4-byte pixel is defined.
  return unbroken && (uint64_t{mask} >> (8 * bytes_per_pixel)) == 0;
}

// The pixel's `size` bytes, least significant first.
uint32_t ReadPixel(const uint8_t* bytes, size_t size) {
  uint32_t value = 0;
  if constexpr (std::endian::native == std::endian::little) {
    // Copies into the low bytes of value; the remaining bytes stay zero for pixels of fewer than 4
    // bytes.
    std::memcpy(&value, bytes, size);
  } else {
    for (size_t i = 0; i < size; ++i) value |= uint32_t{bytes[i]} << (8 * i);
  }
  return value;
}

template <size_t kBytesPerPixel>
Pixels DecodePixels(const MaskedLayout& layout, const uint8_t* data, size_t count) {
  const Channel red(layout.red), green(layout.green), blue(layout.blue), alpha(layout.alpha);
  const bool has_alpha = layout.alpha != 0;
  return MakePixels(count, [&](size_t i) {
    const uint32_t pixel = ReadPixel(data + i * kBytesPerPixel, kBytesPerPixel);
    const uint32_t a = has_alpha ? alpha.Read(pixel) : 0xFF;
    return a << 24 | red.Read(pixel) << 16 | green.Read(pixel) << 8 | blue.Read(pixel);
  });
}

// Pixels stored as the decoder gives them, with or without alpha: the pictures a converter writes most.
bool IsArgb8888(const MaskedLayout& layout) {
  return layout.bytes_per_pixel == 4 && layout.red == 0x00FF0000u && layout.green == 0x0000FF00u &&
         layout.blue == 0x000000FFu && (layout.alpha == 0xFF000000u || layout.alpha == 0);
}

Pixels CopyArgb8888(bool has_alpha, const uint8_t* data, size_t count) {
  // Without an alpha mask the stored top byte is overwritten to make the pixel opaque; with one,
  // it is kept as read.
  const uint32_t opaque = has_alpha ? 0 : 0xFF000000u;
  return MakePixels(count, [&](size_t i) { return ReadPixel(data + i * 4, 4) | opaque; });
}

}  // namespace

bool MasksFit(const MaskedLayout& layout) {
  return layout.bytes_per_pixel >= 1 && layout.bytes_per_pixel <= 4 && FitsPixel(layout.red, layout.bytes_per_pixel) &&
         FitsPixel(layout.green, layout.bytes_per_pixel) && FitsPixel(layout.blue, layout.bytes_per_pixel) &&
         FitsPixel(layout.alpha, layout.bytes_per_pixel);
}

Image DecodeMasked(const MaskedLayout& layout, int width, int height, std::span<const uint8_t> data) {
  const size_t count = static_cast<size_t>(width) * height;
  if (IsArgb8888(layout)) return {width, height, CopyArgb8888(layout.alpha != 0, data.data(), count)};
  switch (layout.bytes_per_pixel) {
    case 1:
      return {width, height, DecodePixels<1>(layout, data.data(), count)};
    case 2:
      return {width, height, DecodePixels<2>(layout, data.data(), count)};
    case 3:
      return {width, height, DecodePixels<3>(layout, data.data(), count)};
    default:
      return {width, height, DecodePixels<4>(layout, data.data(), count)};
  }
}

}  // namespace plat::dds
