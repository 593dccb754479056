/*
 * Checks the DDS decoder on uncompressed data and on refusals. Each masked pixel format is decoded
 * from a 2x2 file built with MaskedFile. The top mip level is read whatever the pitch field holds,
 * and EncodeDds output must decode back to the same pixels. Every damaged or unsupported header
 * must come back as an ImageError whose message contains a given phrase.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dds_writer.h"
#include "platform/images/image.h"

namespace dds_test {
namespace {

// One uncompressed format: its header flags and bit count, its four channel masks, and its stored
// pixels beside the ARGB values they must decode to.
struct MaskedCase {
  const char* name;
  uint32_t flags;
  uint32_t bit_count;
  std::array<uint32_t, 4> masks;  // red, green, blue, alpha
  std::vector<uint32_t> raw;      // 2x2 pixels as stored
  plat::Pixels argb;              // what they decode to
};

// Each channel is read through its mask and widened by repeating its high bits. A format without
// an alpha mask decodes as opaque whatever its spare bits hold, so 0xAB654321 becomes 0xFF654321
// in X8R8G8B8. Luminance fills red, green and blue alike, and A8 leaves the colour black.
TEST(DecodeDds, UncompressedFormatsScaleEveryChannelToEightBits) {
  // clang-format off
  const MaskedCase cases[] = {
      {"A8R8G8B8", kRgb | kAlphaPixels, 32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
       {0x80123456, 0x00FFFFFF, 0xFF000000, 0x7F654321}, {0x80123456, 0x00FFFFFF, 0xFF000000, 0x7F654321}},
      {"X8R8G8B8", kRgb, 32, {0xFF0000, 0xFF00, 0xFF, 0},
       {0x00123456, 0xAB654321, 0x00000000, 0xFFFFFFFF}, {0xFF123456, 0xFF654321, 0xFF000000, 0xFFFFFFFF}},
      {"A8B8G8R8", kRgb | kAlphaPixels, 32, {0xFF, 0xFF00, 0xFF0000, 0xFF000000},
       {0x80563412, 0x00000000, 0xFF0000FF, 0x01FF0000}, {0x80123456, 0x00000000, 0xFFFF0000, 0x010000FF}},
      {"R8G8B8", kRgb, 24, {0xFF0000, 0xFF00, 0xFF, 0},
       {0x123456, 0xFEDCBA, 0x000000, 0xFFFFFF}, {0xFF123456, 0xFFFEDCBA, 0xFF000000, 0xFFFFFFFF}},
      // 5-bit 16 widens to 132, 6-bit 32 to 130, 5-bit 1 to 8.
      {"R5G6B5", kRgb, 16, {0xF800, 0x07E0, 0x001F, 0},
       {0xFFFF, 0x8410, 0x0001, 0x0000}, {0xFFFFFFFF, 0xFF848284, 0xFF000008, 0xFF000000}},
      {"A1R5G5B5", kRgb | kAlphaPixels, 16, {0x7C00, 0x03E0, 0x001F, 0x8000},
       {0xFC00, 0x7FFF, 0x0421, 0x83E0}, {0xFFFF0000, 0x00FFFFFF, 0x00080808, 0xFF00FF00}},
      {"X1R5G5B5", kRgb, 16, {0x7C00, 0x03E0, 0x001F, 0},
       {0x7C00, 0x801F, 0x0000, 0xFFFF}, {0xFFFF0000, 0xFF0000FF, 0xFF000000, 0xFFFFFFFF}},
      {"A4R4G4B4", kRgb | kAlphaPixels, 16, {0x0F00, 0x00F0, 0x000F, 0xF000},
       {0x8F3C, 0x0000, 0xFFFF, 0x1234}, {0x88FF33CC, 0x00000000, 0xFFFFFFFF, 0x11223344}},
      {"X4R4G4B4", kRgb, 16, {0x0F00, 0x00F0, 0x000F, 0},
       {0x0123, 0xF000, 0xFFFF, 0x0ABC}, {0xFF112233, 0xFF000000, 0xFFFFFFFF, 0xFFAABBCC}},
      {"L8", kLuminance, 8, {0xFF, 0, 0, 0},
       {0x7F, 0x00, 0xFF, 0x01}, {0xFF7F7F7F, 0xFF000000, 0xFFFFFFFF, 0xFF010101}},
      {"A8L8", kLuminance | kAlphaPixels, 16, {0xFF, 0, 0, 0xFF00},
       {0x40C0, 0xFF00, 0x00FF, 0x8001}, {0x40C0C0C0, 0xFF000000, 0x00FFFFFF, 0x80010101}},
      {"A8", kAlphaOnly, 8, {0, 0, 0, 0xFF},
       {0x80, 0xFF, 0x00, 0x01}, {0x80000000, 0xFF000000, 0x00000000, 0x01000000}},
  };
  // clang-format on
  for (const MaskedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // For example, in R5G6B5 the value 0x8410 splits into red 0x8410 >> 11 = 16, green (0x8410 >>
    // 5) & 0x3F = 32 and blue 16.
    const plat::Image image = Decoded(MaskedFile(c.flags, c.bit_count, c.masks, c.raw).Bytes());
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.pixels, c.argb);
  }
}

// The top level is sized from its width, height and bit count, so no pitch value changes the
// result, not even 0xFFFFFFFF. The bytes after the 3x2 level belong to a second mip level, and
// only the top level is returned.
TEST(DecodeDds, ReadsTheTopLevelWhateverThePitchFieldSays) {
  const std::vector<uint32_t> pixels = {0xFF000001, 0xFF000002, 0xFF000003, 0x80000004, 0x80000005, 0x80000006};
  for (uint32_t pitch : {0u, 4u, 12u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(pitch);
    DdsFile file = MaskedFile(kRgb | kAlphaPixels, 32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, pixels, 3, 2);
    file.pitch = pitch;
    file.mip_levels = 2;
    file.data.insert(file.data.end(), 8, 0xEE);  // the 1x1 level below
    const plat::Image image = Decoded(file.Bytes());
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_TRUE(std::ranges::equal(image.pixels, pixels));
  }
}

// The encoder's output must decode to exactly the same pixels, so fully transparent and partly
// transparent colours must come back unchanged.
TEST(DecodeDds, GivesBackWhatEncodeDdsWrote) {
  plat::Image image{3, 2, {0x00000000, 0xFFFFFFFF, 0x80FF0000, 0x0100FF00, 0x7F0000FF, 0x12345678}};
  const plat::Image decoded = Decoded(plat::EncodeDds(image));
  EXPECT_EQ(decoded.width, image.width);
  EXPECT_EQ(decoded.height, image.height);
  EXPECT_EQ(decoded.pixels, image.pixels);
}

// A valid 2x2 A8R8G8B8 file, changed by `change`.
std::vector<uint8_t> ValidFileWith(const std::function<void(DdsFile&)>& change) {
  // The data is the four 32-bit pixels 1, 2, 3 and 4, which is 16 bytes, so each case starts from
  // a file the decoder accepts and changes one thing.
  DdsFile file = MaskedFile(kRgb | kAlphaPixels, 32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, {1, 2, 3, 4});
  change(file);
  return file.Bytes();
}

// Only a phrase of each message is matched, so the wording around it can change freely.
TEST(DecodeDds, RefusesDamagedAndUnsupportedFilesWithAReason) {
  struct Refused {
    const char* name;
    std::vector<uint8_t> bytes;
    std::string reason;
  };
  std::vector<uint8_t> short_header = ValidFileWith([](DdsFile&) {});
  // The 4 magic bytes plus the 124-byte header make 128 bytes, so 127 leaves the header
  // incomplete.
  short_header.resize(127);  // one byte short of the header
  std::vector<uint8_t> one_byte_short = ValidFileWith([](DdsFile&) {});
  one_byte_short.pop_back();
  // 16384 per side passes the size check while 16385 fails it, so the lying size reaches the data
  // check: 16384 * 16384 * 4 = 1073741824 bytes are expected and 16 are present. DXT5 at 5x3 needs
  // two blocks of 16 bytes, which is 32.
  const Refused cases[] = {
      {"empty file", {}, "not a DDS file"},
      {"bad magic", ValidFileWith([](DdsFile& f) { f.magic = FourCc("DDS_"); }), "not a DDS file"},
      {"truncated header", short_header, "header is truncated"},
      {"header size", ValidFileWith([](DdsFile& f) { f.header_size = 123; }), "header size is 123"},
      {"pixel-format size", ValidFileWith([](DdsFile& f) { f.format_size = 24; }), "pixel format size is 24"},
      {"zero width", ValidFileWith([](DdsFile& f) { f.width = 0; }), "image size 0x2 is outside"},
      {"zero height", ValidFileWith([](DdsFile& f) { f.height = 0; }), "image size 2x0 is outside"},
      {"width too large", ValidFileWith([](DdsFile& f) { f.width = 16385; }), "image size 16385x2 is outside"},
      {"lying size", ValidFileWith([](DdsFile& f) { f.width = f.height = 16384; }),
       "truncated: 16 of 1073741824 bytes"},
      {"data short by one byte", one_byte_short, "truncated: 15 of 16 bytes"},
      {"compressed data short by one byte", BlockFile("DXT5", 5, 3, std::vector<uint8_t>(31)).Bytes(),
       "truncated: 31 of 32 bytes"},
      {"cube map", ValidFileWith([](DdsFile& f) { f.caps2 = kCubeMap | kCubeFaces; }), "cube maps"},
      {"volume", ValidFileWith([](DdsFile& f) { f.caps2 = kVolume; }), "volume textures"},
      {"depth above one", ValidFileWith([](DdsFile& f) {
         // With the depth flag set, a depth of 2 must be refused as a volume texture.
         f.header_flags |= kHeaderDepth;
         f.depth = 2;
       }),
       "volume textures"},
      {"DX10 header", BlockFile("DX10", 2, 2, std::vector<uint8_t>(64)).Bytes(), "DX10"},
      {"unknown four-character code", BlockFile("ATI2", 4, 4, std::vector<uint8_t>(16)).Bytes(),
       "unsupported four-character code 'ATI2'"},
      {"floating-point format", ValidFileWith([](DdsFile& f) {
         // Here the format is a numeric code instead of four letters: 113 must be refused as
         // floating-point, and 36 as unsupported with its number named.
         f.format_flags = kFourCcFlag;
         f.four_cc = 113;
       }),
       "floating-point"},
      {"numeric format code", ValidFileWith([](DdsFile& f) {
         f.format_flags = kFourCcFlag;
         f.four_cc = 36;
       }),
       "unsupported numeric format code 36"},
      {"palette", ValidFileWith([](DdsFile& f) { f.format_flags = kPalette8 | kRgb; }), "palette"},
      {"8-bit colour", ValidFileWith([](DdsFile& f) { f.bit_count = 8; }), "8-bit pixels"},
      {"broken mask", ValidFileWith([](DdsFile& f) { f.masks[0] = 0x00F000F0; }), "masks"},
      {"mask past the pixel", ValidFileWith([](DdsFile& f) { f.bit_count = 16; }), "masks"},
      {"no format", ValidFileWith([](DdsFile& f) { f.format_flags = 0; }), "unsupported pixel format"},
  };
  // In the two mask cases, 0x00F000F0 is two separate runs of bits, and a 16-bit pixel cannot hold
  // the default masks, which reach bit 31.
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = plat::DecodeDds(c.bytes);
    // A refusal must come back as the error alternative of the variant. The ASSERT ends the case
    // before a null pointer is used.
    const auto* error = std::get_if<plat::ImageError>(&result);
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error->message.find(c.reason), std::string::npos) << error->message;
  }
}

}  // namespace
}  // namespace dds_test
