/*
 * Writes an Image as an uncompressed DDS file and pads images onto power-of-two canvases.
 * EncodeDds emits the magic and then a 124-byte header that declares 32-bit RGB pixels with alpha,
 * with masks matching 0xAARRGGBB. Each pixel follows as four little-endian bytes, a layout that
 * DecodeDds reads back by straight copy.
 */
#include "platform/images/image.h"

#include <bit>

namespace plat {

namespace {

constexpr uint32_t kDdsMagic = 0x20534444;  // "DDS "
constexpr uint32_t kHeaderSize = 124;
constexpr uint32_t kPixelFormatSize = 32;
constexpr uint32_t kCaps = 0x1, kHeight = 0x2, kWidth = 0x4, kPitch = 0x8, kPixelFormat = 0x1000;
constexpr uint32_t kRgb = 0x40, kAlphaPixels = 0x1;
constexpr uint32_t kCapsTexture = 0x1000;

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  // Least significant byte first, the order in which every DDS field is stored.
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

}  // namespace

std::vector<uint8_t> EncodeDds(const Image& image) {
  std::vector<uint8_t> out;
  out.reserve(4 + kHeaderSize + image.pixels.size() * 4);
  Put32(out, kDdsMagic);
  Put32(out, kHeaderSize);
  Put32(out, kCaps | kHeight | kWidth | kPitch | kPixelFormat);
  Put32(out, static_cast<uint32_t>(image.height));
  Put32(out, static_cast<uint32_t>(image.width));
  // Bytes per row: a width of 100 gives 400.
  Put32(out, static_cast<uint32_t>(image.width) * 4);  // pitch
  Put32(out, 0);                                       // depth
  Put32(out, 0);                                       // mip levels
  for (int i = 0; i < 11; ++i) Put32(out, 0);          // reserved
  Put32(out, kPixelFormatSize);
  Put32(out, kRgb | kAlphaPixels);
  Put32(out, 0);  // four-character code
  Put32(out, 32);
  Put32(out, 0x00FF0000);
  Put32(out, 0x0000FF00);
  Put32(out, 0x000000FF);
  Put32(out, 0xFF000000);
  Put32(out, kCapsTexture);
  for (int i = 0; i < 4; ++i) Put32(out, 0);  // caps 2 to 4, reserved
  for (uint32_t pixel : image.pixels) Put32(out, pixel);
  return out;
}

Image PadToPowerOfTwo(Image image) {
  // bit_ceil rounds up, so 300 gives 512 and 256 stays 256. A side of 0 becomes 1, so an empty
  // image comes back as one transparent pixel.
  const auto width = static_cast<int>(std::bit_ceil(static_cast<unsigned>(image.width)));
  const auto height = static_cast<int>(std::bit_ceil(static_cast<unsigned>(image.height)));
  if (width == image.width && height == image.height) return image;
  // Each pixel of the canvas is written once: rows of the image with their padding, then padding rows.
  Image padded{width, height, {}};
  padded.pixels.reserve(static_cast<size_t>(width) * height);
  for (int y = 0; y < image.height; ++y) {
    const auto row = image.pixels.begin() + static_cast<ptrdiff_t>(y) * image.width;
    padded.pixels.insert(padded.pixels.end(), row, row + image.width);
    // The zeroed pixels appended here are transparent black and fill the row out to the padded
    // width.
    padded.pixels.resize(padded.pixels.size() + static_cast<size_t>(width - image.width));
  }
  // Adds the whole padding rows below the image.
  padded.pixels.resize(static_cast<size_t>(width) * height);
  return padded;
}

}  // namespace plat
