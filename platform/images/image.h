#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/prefaulted_memory.h"

namespace plat {

// A picture's pixels: most are large and all of them are written at once, so they start with their pages.
using Pixels = std::vector<uint32_t, PrefaultedAllocator<uint32_t>>;

// A decoded picture: straight (not premultiplied) ARGB pixels, row by row, top row first.
struct Image {
  int width = 0;
  int height = 0;
  Pixels pixels;  // 0xAARRGGBB

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Larger picture files are refused unread: four times a 2048 by 2048 picture at 32 bits; the game's largest
// is a quarter of that.
inline constexpr std::uintmax_t kMaxPictureFileBytes = 64 << 20;

struct ImageError {
  std::string message;
};

// Decodes the top level of a DDS file: uncompressed RGB and ARGB bit masks at 16, 24 and 32 bits,
// luminance and alpha formats, and DXT1, DXT3 and DXT5 blocks. Cube maps, volumes, the DX10 header and
// files shorter than their header promises are refused.
std::variant<Image, ImageError> DecodeDds(std::span<const uint8_t> bytes);

// Writes an uncompressed 32-bit A8R8G8B8 DDS file of the image (top level only).
std::vector<uint8_t> EncodeDds(const Image& image);

// The image on a canvas whose sides are the next powers of two, the rest transparent black; an image whose
// sides are powers of two already is given back as it is.
Image PadToPowerOfTwo(Image image);

}  // namespace plat
