/*
 * Decodes DXT block-compressed pixel data into an ARGB Image through the squish library.
 * BlockDataSize and DecodeBlocks count blocks the same way, rounding each side up. DecodeBlocks
 * walks the data one block after another, row of blocks by row of blocks, expanding each block
 * into 4x4 RGBA texels and keeping only those that fall inside the image.
 */
#include "platform/images/dds_blocks.h"

#include <squish.h>

#include <algorithm>
#include <array>

namespace plat::dds {

namespace {

constexpr int kBlockSide = 4;

size_t BlockBytes(BlockCoding coding) { return coding == BlockCoding::kDxt1 ? 8 : 16; }

int SquishFlags(BlockCoding coding) {
  switch (coding) {
    case BlockCoding::kDxt1:
      return squish::kDxt1;
    case BlockCoding::kDxt3:
      return squish::kDxt3;
    case BlockCoding::kDxt5:
      return squish::kDxt5;
  }
  return squish::kDxt1;
}

// Rounds up to whole blocks: a side of 5 needs (5 + 3) / 4 = 2 blocks, and a side of 4 needs 1.
size_t BlocksAcross(int side) { return static_cast<size_t>(side + kBlockSide - 1) / kBlockSide; }

}  // namespace

size_t BlockDataSize(BlockCoding coding, int width, int height) {
  return BlocksAcross(width) * BlocksAcross(height) * BlockBytes(coding);
}

Image DecodeBlocks(BlockCoding coding, int width, int height, std::span<const uint8_t> data) {
  Image image{width, height, Pixels(static_cast<size_t>(width) * height)};
  const int flags = SquishFlags(coding);
  const size_t block_bytes = BlockBytes(coding);
  std::array<uint8_t, kBlockSide * kBlockSide * 4> rgba;
  size_t offset = 0;
  for (int top = 0; top < height; top += kBlockSide) {
    for (int left = 0; left < width; left += kBlockSide, offset += block_bytes) {
      squish::Decompress(rgba.data(), data.subspan(offset, block_bytes).data(), flags);
      // Blocks at the right and bottom edges cover pixels past the image; those are dropped.
      for (int y = top; y < std::min(top + kBlockSide, height); ++y) {
        for (int x = left; x < std::min(left + kBlockSide, width); ++x) {
          // squish gives the 16 texels as R, G, B, A bytes, row by row, so the alpha byte is moved
          // to the top to make 0xAARRGGBB.
          const uint8_t* texel = &rgba[4 * ((y - top) * kBlockSide + (x - left))];
          image.pixels[static_cast<size_t>(y) * width + x] =
              uint32_t{texel[3]} << 24 | uint32_t{texel[0]} << 16 | uint32_t{texel[1]} << 8 | texel[2];
        }
      }
    }
  }
  return image;
}

}  // namespace plat::dds
