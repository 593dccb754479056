#include "platform/images/dds_masked.h"

#include <bit>
#include <cstring>
#include <vector>

namespace plat::dds {

namespace {

// Channels up to this wide are scaled through a table rather than a division per pixel.
constexpr uint32_t kLargestTabledMax = 1023;
constexpr uint32_t kByteMax = 255;

// One channel of a pixel, scaled from its own width to 8 bits with rounding (5-bit 31 gives 255).
class Channel {
 public:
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
  uint32_t Scale(uint64_t value) const { return static_cast<uint32_t>((value * kByteMax + max_ / 2) / max_); }

  uint32_t mask_;
  int shift_;
  uint32_t max_;
  std::vector<uint8_t> scaled_;  // the 8-bit value of each value of the channel, for narrow channels
};

bool FitsPixel(uint32_t mask, int bytes_per_pixel) {
  if (mask == 0) return true;
  const uint64_t run = mask >> std::countr_zero(mask);
  const bool unbroken = (run & (run + 1)) == 0;
  return unbroken && (uint64_t{mask} >> (8 * bytes_per_pixel)) == 0;
}

// The pixel's `size` bytes, least significant first.
uint32_t ReadPixel(const uint8_t* bytes, size_t size) {
  uint32_t value = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&value, bytes, size);
  } else {
    for (size_t i = 0; i < size; ++i) value |= uint32_t{bytes[i]} << (8 * i);
  }
  return value;
}

template <size_t kBytesPerPixel>
void DecodePixels(const MaskedLayout& layout, const uint8_t* data, std::vector<uint32_t>& pixels) {
  const Channel red(layout.red), green(layout.green), blue(layout.blue), alpha(layout.alpha);
  const bool has_alpha = layout.alpha != 0;
  for (size_t i = 0; i < pixels.size(); ++i) {
    const uint32_t pixel = ReadPixel(data + i * kBytesPerPixel, kBytesPerPixel);
    const uint32_t a = has_alpha ? alpha.Read(pixel) : 0xFF;
    pixels[i] = a << 24 | red.Read(pixel) << 16 | green.Read(pixel) << 8 | blue.Read(pixel);
  }
}

// Pixels stored as the decoder gives them, with or without alpha: the pictures a converter writes most.
bool IsArgb8888(const MaskedLayout& layout) {
  return layout.bytes_per_pixel == 4 && layout.red == 0x00FF0000u && layout.green == 0x0000FF00u &&
         layout.blue == 0x000000FFu && (layout.alpha == 0xFF000000u || layout.alpha == 0);
}

void CopyArgb8888(bool has_alpha, const uint8_t* data, std::vector<uint32_t>& pixels) {
  const uint32_t opaque = has_alpha ? 0 : 0xFF000000u;
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = ReadPixel(data + i * 4, 4) | opaque;
}

}  // namespace

bool MasksFit(const MaskedLayout& layout) {
  return layout.bytes_per_pixel >= 1 && layout.bytes_per_pixel <= 4 && FitsPixel(layout.red, layout.bytes_per_pixel) &&
         FitsPixel(layout.green, layout.bytes_per_pixel) && FitsPixel(layout.blue, layout.bytes_per_pixel) &&
         FitsPixel(layout.alpha, layout.bytes_per_pixel);
}

Image DecodeMasked(const MaskedLayout& layout, int width, int height, std::span<const uint8_t> data) {
  Image image{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
  if (IsArgb8888(layout)) {
    CopyArgb8888(layout.alpha != 0, data.data(), image.pixels);
    return image;
  }
  switch (layout.bytes_per_pixel) {
    case 1:
      DecodePixels<1>(layout, data.data(), image.pixels);
      break;
    case 2:
      DecodePixels<2>(layout, data.data(), image.pixels);
      break;
    case 3:
      DecodePixels<3>(layout, data.data(), image.pixels);
      break;
    default:
      DecodePixels<4>(layout, data.data(), image.pixels);
      break;
  }
  return image;
}

}  // namespace plat::dds
