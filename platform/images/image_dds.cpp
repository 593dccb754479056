/*
 * Parses a DDS file's header and decodes its top level. DecodeDds checks the magic and the length,
 * reads the header fields at fixed offsets, and refuses unsupported headers in CheckHeader.
 * StorageOf then turns the pixel format into a block coding, a channel-mask layout or an error,
 * all carried in one Storage variant. The bytes needed follow from the dimensions and that
 * storage. They are checked against what follows the header, and exactly that many go to the block
 * or masked decoder.
 */
#include <optional>
#include <string>
#include <variant>

#include "platform/images/dds_blocks.h"
#include "platform/images/dds_masked.h"
#include "platform/images/image.h"

namespace plat {

namespace {

constexpr uint32_t kMagic = 0x20534444;  // "DDS "
constexpr uint32_t kHeaderSize = 124;
constexpr uint32_t kPixelFormatSize = 32;
constexpr size_t kDataOffset = 4 + kHeaderSize;
constexpr uint32_t kMaxSide = 16384;

// Header flag: the depth field is in use.
constexpr uint32_t kHasDepth = 0x800000;
// Pixel-format flags.
constexpr uint32_t kAlphaPixels = 0x1, kAlphaOnly = 0x2, kFourCc = 0x4, kRgb = 0x40, kLuminance = 0x20000;
constexpr uint32_t kPaletteIndexed = 0x8 | 0x10 | 0x20 | 0x800 | 0x1000;
// Second capability word.
constexpr uint32_t kCubeMap = 0x200, kVolume = 0x200000;

constexpr uint32_t FourCc(const char (&code)[5]) {
  // The first character lands in the low byte, which matches how the field reads through Read32.
  return uint32_t{static_cast<uint8_t>(code[0])} | uint32_t{static_cast<uint8_t>(code[1])} << 8 |
         uint32_t{static_cast<uint8_t>(code[2])} << 16 | uint32_t{static_cast<uint8_t>(code[3])} << 24;
}

// Numeric format codes stored in place of a four-character code: 111 to 116 are the 16- and 32-bit
// floating-point formats.
constexpr uint32_t kFirstFloatCode = 111, kLastFloatCode = 116;

struct PixelFormat {
  uint32_t size, flags, four_cc, bit_count, red, green, blue, alpha;
};

struct Header {
  uint32_t size, flags, height, width, depth;
  PixelFormat format;
  uint32_t caps2;
};

// How the top level is stored, or why it cannot be read.
using Storage = std::variant<dds::MaskedLayout, dds::BlockCoding, ImageError>;

ImageError Refuse(const std::string& reason) { return ImageError{"DDS: " + reason}; }

// Little-endian; the caller keeps offset + 4 within bytes.
uint32_t Read32(std::span<const uint8_t> bytes, size_t offset) {
  return uint32_t{bytes[offset]} | uint32_t{bytes[offset + 1]} << 8 | uint32_t{bytes[offset + 2]} << 16 |
         uint32_t{bytes[offset + 3]} << 24;
}

// `bytes` holds at least kDataOffset bytes.
Header ReadHeader(std::span<const uint8_t> bytes) {
  const auto at = [&](size_t offset) { return Read32(bytes, offset); };
  // Offsets count from the file's start, so each one is the field's place in the header plus the
  // 4-byte magic; the pixel format starts at 76.
  return Header{.size = at(4),
                .flags = at(8),
                .height = at(12),
                .width = at(16),
                .depth = at(24),
                .format = {at(76), at(80), at(84), at(88), at(92), at(96), at(100), at(104)},
                .caps2 = at(112)};
}

ImageError UnsupportedCode(uint32_t code) {
  std::string text;
  // Shows the code as text, lowest byte first, only when all four bytes are printable ASCII;
  // otherwise it gives the code's number.
  for (int shift = 0; shift < 32; shift += 8) {
    const char c = static_cast<char>(code >> shift);
    if (c < ' ' || c > '~') return Refuse("unsupported numeric format code " + std::to_string(code));
    text += c;
  }
  return Refuse("unsupported four-character code '" + text + "'");
}

Storage BlockStorage(uint32_t four_cc) {
  // DXT2 and DXT4 hold premultiplied colour; it is kept as stored.
  if (four_cc == FourCc("DXT1")) return dds::BlockCoding::kDxt1;
  if (four_cc == FourCc("DXT2") || four_cc == FourCc("DXT3")) return dds::BlockCoding::kDxt3;
  if (four_cc == FourCc("DXT4") || four_cc == FourCc("DXT5")) return dds::BlockCoding::kDxt5;
  if (four_cc == FourCc("DX10")) return Refuse("the DX10 extended header is not supported");
  // Tested after the named codes. A value in this range cannot be four printable characters, so it
  // is a plain number.
  if (four_cc >= kFirstFloatCode && four_cc <= kLastFloatCode) {
    return Refuse("floating-point formats are not supported");
  }
  return UnsupportedCode(four_cc);
}

Storage MaskedStorage(const PixelFormat& format) {
  const bool rgb = (format.flags & kRgb) != 0;
  // When several layout flags are set, RGB wins over luminance, and luminance wins over
  // alpha-only.
  const bool luminance = !rgb && (format.flags & kLuminance) != 0;
  const bool alpha_only = !rgb && !luminance && (format.flags & kAlphaOnly) != 0;
  const bool bits_allowed = rgb         ? format.bit_count == 16 || format.bit_count == 24 || format.bit_count == 32
                            : luminance ? format.bit_count == 8 || format.bit_count == 16
                                        : format.bit_count == 8;
  if (!bits_allowed) return Refuse(std::to_string(format.bit_count) + "-bit pixels are not supported");

  // Every allowed bit count is a multiple of 8, so 24 bits give 3 bytes.
  dds::MaskedLayout layout{.bytes_per_pixel = static_cast<int>(format.bit_count / 8)};
  if (rgb) {
    layout.red = format.red;
    layout.green = format.green;
    layout.blue = format.blue;
  } else if (luminance) {
    // The single luminance mask sits in the red field and feeds all three colour channels, so the
    // pixel comes out grey.
    layout.red = layout.green = layout.blue = format.red;
  }
  // An alpha-only format keeps its colour masks at 0, so its colours read as 0. Without either
  // alpha flag, the pixels are opaque.
  if (alpha_only || (format.flags & kAlphaPixels) != 0) layout.alpha = format.alpha;
  if (!dds::MasksFit(layout)) return Refuse("channel masks do not fit the pixel size");
  return layout;
}

Storage StorageOf(const PixelFormat& format) {
  // A four-character code decides the storage whatever other flags are set.
  if ((format.flags & kFourCc) != 0) return BlockStorage(format.four_cc);
  if ((format.flags & kPaletteIndexed) != 0) return Refuse("palette formats are not supported");
  if ((format.flags & (kRgb | kLuminance | kAlphaOnly)) == 0) return Refuse("unsupported pixel format");
  return MaskedStorage(format);
}

std::optional<ImageError> CheckHeader(const Header& header) {
  if (header.size != kHeaderSize) return Refuse("header size is " + std::to_string(header.size) + ", not 124");
  if (header.format.size != kPixelFormatSize) {
    return Refuse("pixel format size is " + std::to_string(header.format.size) + ", not 32");
  }
  // The fields are unsigned, so below 1 means 0. The cap keeps width * height * 4 within 2^30 and
  // each side within int.
  if (header.width < 1 || header.width > kMaxSide || header.height < 1 || header.height > kMaxSide) {
    return Refuse("image size " + std::to_string(header.width) + "x" + std::to_string(header.height) +
                  " is outside 1 to 16384");
  }
  if ((header.caps2 & kCubeMap) != 0) return Refuse("cube maps are not supported");
  // A depth of 0 or 1 with the depth flag set is still one flat image.
  if ((header.caps2 & kVolume) != 0 || ((header.flags & kHasDepth) != 0 && header.depth > 1)) {
    return Refuse("volume textures are not supported");
  }
  return std::nullopt;
}

size_t TopLevelSize(const Storage& storage, int width, int height) {
  if (const auto* coding = std::get_if<dds::BlockCoding>(&storage)) {
    return dds::BlockDataSize(*coding, width, height);
  }
  // A 3 x 2 image at 24 bits needs 3 * 2 * 3 = 18 bytes.
  return static_cast<size_t>(width) * height * std::get<dds::MaskedLayout>(storage).bytes_per_pixel;
}

}  // namespace

std::variant<Image, ImageError> DecodeDds(std::span<const uint8_t> bytes) {
  // The magic is checked before the length, so a short file of another kind is reported as not a
  // DDS file.
  if (bytes.size() < 4 || Read32(bytes, 0) != kMagic) return Refuse("not a DDS file");
  if (bytes.size() < kDataOffset) return Refuse("header is truncated");
  const Header header = ReadHeader(bytes);
  if (auto error = CheckHeader(header)) return *error;
  const Storage storage = StorageOf(header.format);
  if (const auto* error = std::get_if<ImageError>(&storage)) return *error;

  // The size comes from the dimensions and the format; the pitch field is not trusted.
  const int width = static_cast<int>(header.width), height = static_cast<int>(header.height);
  const size_t needed = TopLevelSize(storage, width, height);
  const auto data = bytes.subspan(kDataOffset);
  // Bytes past the top level, such as further levels, are left unread; only the first needed bytes
  // are decoded.
  if (data.size() < needed) {
    return Refuse("pixel data is truncated: " + std::to_string(data.size()) + " of " + std::to_string(needed) +
                  " bytes");
  }
  if (const auto* coding = std::get_if<dds::BlockCoding>(&storage)) {
    return dds::DecodeBlocks(*coding, width, height, data.first(needed));
  }
  return dds::DecodeMasked(std::get<dds::MaskedLayout>(storage), width, height, data.first(needed));
}

}  // namespace plat
