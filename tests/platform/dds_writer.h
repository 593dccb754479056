/*
 * Builds DDS files byte by byte for the decoder tests. DdsFile holds every header field, with
 * defaults that make a valid 2x2 file. MaskedFile and BlockFile fill it for masked or
 * block-compressed pixels, and Decoded runs the decoder and turns a refusal into a test failure.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/images/image.h"

namespace dds_test {

inline constexpr uint32_t kAlphaPixels = 0x1, kAlphaOnly = 0x2, kFourCcFlag = 0x4, kPalette8 = 0x20, kRgb = 0x40,
                          kLuminance = 0x20000;
inline constexpr uint32_t kCubeMap = 0x200, kCubeFaces = 0xFC00, kVolume = 0x200000;
inline constexpr uint32_t kHeaderFlags = 0x100F, kHeaderDepth = 0x800000;

// Writes the value little-endian: 0x12345678 is pushed as 78 56 34 12.
inline void Put32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// The first character lands in the low byte, so after Put32 the code reads in file order. The view
// must hold at least four characters.
inline uint32_t FourCc(std::string_view code) {
  return uint32_t{static_cast<uint8_t>(code[0])} | uint32_t{static_cast<uint8_t>(code[1])} << 8 |
         uint32_t{static_cast<uint8_t>(code[2])} << 16 | uint32_t{static_cast<uint8_t>(code[3])} << 24;
}

// A DDS file for fixtures: every header field settable, the pixel data written as given.
struct DdsFile {
  uint32_t magic = FourCc("DDS ");
  uint32_t header_size = 124;
  uint32_t header_flags = kHeaderFlags;
  uint32_t width = 2;
  uint32_t height = 2;
  uint32_t pitch = 0;
  uint32_t depth = 0;
  uint32_t mip_levels = 0;
  uint32_t format_size = 32;
  uint32_t format_flags = 0;
  uint32_t four_cc = 0;
  uint32_t bit_count = 0;
  std::array<uint32_t, 4> masks{};  // red, green, blue, alpha
  uint32_t caps2 = 0;
  std::vector<uint8_t> data;

  std::vector<uint8_t> Bytes() const {
    std::vector<uint8_t> out;
    // Height is written before width, in the header's own field order.
    for (uint32_t value : {magic, header_size, header_flags, height, width, pitch, depth, mip_levels}) {
      Put32(out, value);
    }
    // Eleven reserved zero words come before the pixel format.
    for (int i = 0; i < 11; ++i) Put32(out, 0);
    for (uint32_t value : {format_size, format_flags, four_cc, bit_count}) Put32(out, value);
    for (uint32_t mask : masks) Put32(out, mask);
    // With the magic this makes 128 bytes: 8 words, 11 reserved, 8 words of pixel format and 5 of
    // caps. That matches the default header_size of 124 plus the 4 magic bytes.
    for (uint32_t value : {0x1000u, caps2, 0u, 0u, 0u}) Put32(out, value);
    out.insert(out.end(), data.begin(), data.end());
    return out;
  }
};

// An uncompressed file whose pixels are given as raw values of bit_count / 8 little-endian bytes.
inline DdsFile MaskedFile(uint32_t flags, uint32_t bit_count, std::array<uint32_t, 4> masks,
                          const std::vector<uint32_t>& raw, uint32_t width = 2, uint32_t height = 2) {
  DdsFile file;
  file.width = width;
  file.height = height;
  file.format_flags = flags;
  file.bit_count = bit_count;
  file.masks = masks;
  // Each value gives its low bit_count / 8 bytes, low byte first, so a 24-bit 0x123456 becomes 56
  // 34 12.
  for (uint32_t pixel : raw) {
    for (uint32_t byte = 0; byte < bit_count / 8; ++byte)
      file.data.push_back(static_cast<uint8_t>(pixel >> (8 * byte)));
  }
  return file;
}

// bit_count and the masks stay zero, and the blocks become the data as given, with no check of
// their size against the dimensions.
inline DdsFile BlockFile(std::string_view four_cc, uint32_t width, uint32_t height, std::vector<uint8_t> blocks) {
  DdsFile file;
  file.width = width;
  file.height = height;
  file.format_flags = kFourCcFlag;
  file.four_cc = FourCc(four_cc);
  file.data = std::move(blocks);
  return file;
}

// The decoded image, or an empty one and a test failure.
inline plat::Image Decoded(const std::vector<uint8_t>& bytes) {
  auto result = plat::DecodeDds(bytes);
  // ADD_FAILURE does not stop the test, so the caller goes on to compare against the empty image
  // and reports those mismatches as well.
  if (const auto* error = std::get_if<plat::ImageError>(&result)) {
    ADD_FAILURE() << "refused: " << error->message;
    return {};
  }
  return std::get<plat::Image>(std::move(result));
}

}  // namespace dds_test
