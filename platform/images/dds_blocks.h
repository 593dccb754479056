#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/images/image.h"

namespace plat::dds {

// The block-compressed codings: each block holds 4x4 pixels in 8 bytes (DXT1) or 16 bytes (DXT3, DXT5).
enum class BlockCoding { kDxt1, kDxt3, kDxt5 };

// Bytes of the blocks that cover a width x height image; blocks at the right and bottom edges may be
// partly used.
size_t BlockDataSize(BlockCoding coding, int width, int height);

// Decodes an image from its blocks, stored row of blocks by row of blocks. `data` must hold at least
// BlockDataSize bytes.
Image DecodeBlocks(BlockCoding coding, int width, int height, std::span<const uint8_t> data);

}  // namespace plat::dds
