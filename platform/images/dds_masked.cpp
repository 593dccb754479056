#include "platform/images/dds_masked.h"

#include <bit>

namespace plat::dds {

namespace {

// One channel of a pixel, scaled from its own width to 8 bits with rounding (5-bit 31 gives 255).
class Channel {
 public:
  explicit Channel(uint32_t mask) : mask_(mask), shift_(mask == 0 ? 0 : std::countr_zero(mask)), max_(mask >> shift_) {}

  uint32_t Read(uint32_t pixel) const {
    if (mask_ == 0) return 0;
    const uint64_t value = (pixel & mask_) >> shift_;
    return static_cast<uint32_t>((value * 255 + max_ / 2) / max_);
  }

 private:
  uint32_t mask_;
  int shift_;
  uint32_t max_;
};

bool FitsPixel(uint32_t mask, int bytes_per_pixel) {
  if (mask == 0) return true;
  const uint64_t run = mask >> std::countr_zero(mask);
  const bool unbroken = (run & (run + 1)) == 0;
  return unbroken && (uint64_t{mask} >> (8 * bytes_per_pixel)) == 0;
}

uint32_t ReadPixel(std::span<const uint8_t> bytes) {
  uint32_t value = 0;
  for (size_t i = 0; i < bytes.size(); ++i) value |= uint32_t{bytes[i]} << (8 * i);
  return value;
}

}  // namespace

bool MasksFit(const MaskedLayout& layout) {
  return layout.bytes_per_pixel >= 1 && layout.bytes_per_pixel <= 4 && FitsPixel(layout.red, layout.bytes_per_pixel) &&
         FitsPixel(layout.green, layout.bytes_per_pixel) && FitsPixel(layout.blue, layout.bytes_per_pixel) &&
         FitsPixel(layout.alpha, layout.bytes_per_pixel);
}

Image DecodeMasked(const MaskedLayout& layout, int width, int height, std::span<const uint8_t> data) {
  const Channel red(layout.red), green(layout.green), blue(layout.blue), alpha(layout.alpha);
  const bool has_alpha = layout.alpha != 0;
  const size_t step = static_cast<size_t>(layout.bytes_per_pixel);
  Image image{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const uint32_t pixel = ReadPixel(data.subspan(i * step, step));
    const uint32_t a = has_alpha ? alpha.Read(pixel) : 0xFF;
    image.pixels[i] = a << 24 | red.Read(pixel) << 16 | green.Read(pixel) << 8 | blue.Read(pixel);
  }
  return image;
}

}  // namespace plat::dds
