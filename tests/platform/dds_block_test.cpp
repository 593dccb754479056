/*
 * Assembles DXT1 to DXT5 blocks by hand and checks the decoded pixels: the palette chosen by
 * end-point order, explicit and interpolated alpha, blocks cut at the image edge, and the order of
 * blocks in the data. Each builder returns the bytes of one 4x4 block, Joined concatenates blocks,
 * and Pick spells out the expected pixels from a palette.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dds_writer.h"
#include "platform/images/image.h"

namespace dds_test {
namespace {
using Indices = std::array<int, 16>;  // one per pixel of a 4x4 block, row by row

// A colour block: two 5:6:5 end points, then a 2-bit palette index per pixel.
std::vector<uint8_t> ColourBlock(uint16_t colour0, uint16_t colour1, const Indices& indices) {
  // End points are stored low byte first.
  std::vector<uint8_t> block = {static_cast<uint8_t>(colour0), static_cast<uint8_t>(colour0 >> 8),
                                static_cast<uint8_t>(colour1), static_cast<uint8_t>(colour1 >> 8)};
  for (int row = 0; row < 4; ++row) {
    int bits = 0;
    // Pixel x of a row takes bits 2x and 2x+1, so the indices 0, 1, 2, 3 pack to 0b11100100.
    for (int x = 0; x < 4; ++x) bits |= indices[row * 4 + x] << (2 * x);
    block.push_back(static_cast<uint8_t>(bits));
  }
  return block;
}

// An explicit alpha block: 4 bits per pixel.
std::vector<uint8_t> ExplicitAlphaBlock(const Indices& alphas) {
  std::vector<uint8_t> block;
  // Pixel i goes in the low nibble and pixel i+1 in the high one.
  for (int i = 0; i < 16; i += 2) block.push_back(static_cast<uint8_t>(alphas[i] | alphas[i + 1] << 4));
  return block;
}

// An interpolated alpha block: two end points, then a 3-bit palette index per pixel.
std::vector<uint8_t> InterpolatedAlphaBlock(uint8_t alpha0, uint8_t alpha1, const Indices& indices) {
  uint64_t bits = 0;
  // Sixteen 3-bit indices fill 48 bits, which are written below as six little-endian bytes.
  for (int i = 0; i < 16; ++i) bits |= static_cast<uint64_t>(indices[i]) << (3 * i);
  std::vector<uint8_t> block = {alpha0, alpha1};
  for (int byte = 0; byte < 6; ++byte) block.push_back(static_cast<uint8_t>(bits >> (8 * byte)));
  return block;
}

std::vector<uint8_t> Joined(std::vector<uint8_t> first, const std::vector<uint8_t>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

plat::Pixels Pick(const std::array<uint32_t, 4>& palette, const Indices& indices) {
  plat::Pixels pixels;
  for (int index : indices) pixels.push_back(palette[index]);
  return pixels;
}

// Each half of the block uses every 2-bit index at least once.
constexpr Indices kEveryIndex = {0, 1, 2, 3, 3, 2, 1, 0, 0, 0, 1, 1, 2, 2, 3, 3};

TEST(DecodeDdsBlocks, Dxt1ChoosesFourOrThreeColoursByTheOrderOfItsEndPoints) {
  struct Case {
    const char* name;
    uint16_t colour0, colour1;
    std::array<uint32_t, 4> palette;
  };
  // When colour0 is above colour1 as an unsigned number, the block has four colours; otherwise it
  // has three plus transparent black, and equal end points count as not above. For 0xFFE0 and
  // 0x001F, index 2 is two thirds of 255 plus one third of 0, which gives 170 = 0xAA in red and
  // green, and 85 = 0x55 in blue.
  const Case cases[] = {
      // Yellow above blue: two thirds between them, all opaque.
      {"four colours", 0xFFE0, 0x001F, {0xFFFFFF00, 0xFF0000FF, 0xFFAAAA55, 0xFF5555AA}},
      // 5-bit 16 widens to 132; the midpoint of 0 and 132 is 66; index 3 is transparent black.
      {"three colours", 0x8000, 0x8010, {0xFF840000, 0xFF840084, 0xFF840042, 0x00000000}},
      {"equal end points", 0x07E0, 0x07E0, {0xFF00FF00, 0xFF00FF00, 0xFF00FF00, 0x00000000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A declared size of 4x4 makes this one block the whole image.
    const plat::Image image = Decoded(BlockFile("DXT1", 4, 4, ColourBlock(c.colour0, c.colour1, kEveryIndex)).Bytes());
    EXPECT_EQ(image.pixels, Pick(c.palette, kEveryIndex));
  }
}

TEST(DecodeDdsBlocks, Dxt3TakesExplicitAlphaAndAlwaysFourColours) {
  // Each 4-bit alpha widens by repeating its nibble, so 0x5 becomes 0x55 and 0xC becomes 0xCC.
  const Indices alphas = {0x0, 0x5, 0xA, 0xF, 0x8, 0x8, 0x8, 0x8, 0x1, 0x2, 0x3, 0x4, 0xF, 0xE, 0xD, 0xC};
  const std::array<uint8_t, 16> alpha_bytes = {0x00, 0x55, 0xAA, 0xFF, 0x88, 0x88, 0x88, 0x88,
                                               0x11, 0x22, 0x33, 0x44, 0xFF, 0xEE, 0xDD, 0xCC};
  // Blue below red would mean three colours in DXT1; here index 3 is an opaque mix.
  const std::array<uint32_t, 4> colours = {0x0000FF, 0xFF0000, 0x5500AA, 0xAA0055};
  plat::Pixels expected;
  // The alpha comes from the alpha block and the colour from the palette index.
  for (int i = 0; i < 16; ++i) expected.push_back(uint32_t{alpha_bytes[i]} << 24 | colours[kEveryIndex[i]]);
  const auto blocks = Joined(ExplicitAlphaBlock(alphas), ColourBlock(0x001F, 0xF800, kEveryIndex));
  // The same bytes must decode to the same pixels under both codes.
  for (const char* four_cc : {"DXT2", "DXT3"}) {
    SCOPED_TRACE(four_cc);
    EXPECT_EQ(Decoded(BlockFile(four_cc, 4, 4, blocks).Bytes()).pixels, expected);
  }
}

TEST(DecodeDdsBlocks, Dxt5InterpolatesAlphaInSevenOrFiveSteps) {
  struct Case {
    const char* name;
    uint8_t alpha0, alpha1;
    std::array<uint32_t, 8> alphas;
  };
  // When alpha0 is above alpha1 there are six interpolated steps: index 2 is (6*210 + 0)/7 = 180
  // and index 7 is 210/7 = 30. Otherwise there are four steps between the end points, then 0 and
  // 255: index 2 is 200/5 = 40 and index 5 is 800/5 = 160.
  const Case cases[] = {
      {"seven steps", 210, 0, {210, 0, 180, 150, 120, 90, 60, 30}},
      {"five steps, then 0 and 255", 0, 200, {0, 200, 40, 80, 120, 160, 0, 255}},
  };
  const Indices indices = {0, 1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1, 0};
  // Equal white end points with all-zero indices make every colour 0xFFFFFF, so only the alpha
  // varies.
  const auto white = ColourBlock(0xFFFF, 0xFFFF, {});
  for (const Case& c : cases) {
    plat::Pixels expected;
    for (int index : indices) expected.push_back(c.alphas[index] << 24 | 0xFFFFFF);
    for (const char* four_cc : {"DXT4", "DXT5"}) {
      SCOPED_TRACE(std::string(c.name) + " " + four_cc);
      const auto blocks = Joined(InterpolatedAlphaBlock(c.alpha0, c.alpha1, indices), white);
      EXPECT_EQ(Decoded(BlockFile(four_cc, 4, 4, blocks).Bytes()).pixels, expected);
    }
  }
}

TEST(DecodeDdsBlocks, EdgeBlocksAreCutToTheImage) {
  // 5x3: the second block shows only its first column, and both show only three rows.
  constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kTwoThirdsRed = 0xFFAA0055, kOneThirdRed = 0xFF5500AA;
  // The image is two blocks wide and one high. The first block is all index 0, which is red. In
  // the second, only column 0 of rows 0 to 2 is shown, with indices 1, 2 and 3: blue, then the
  // two-thirds mix and the one-third mix.
  const Indices right = {1, 3, 3, 3, 2, 3, 3, 3, 3, 0, 0, 0, 1, 1, 1, 1};
  const auto blocks = Joined(ColourBlock(0xF800, 0x001F, {}), ColourBlock(0xF800, 0x001F, right));
  const plat::Image image = Decoded(BlockFile("DXT1", 5, 3, blocks).Bytes());
  EXPECT_EQ(image.width, 5);
  EXPECT_EQ(image.height, 3);
  EXPECT_EQ(image.pixels, (plat::Pixels{kRed, kRed, kRed, kRed, kBlue,          //
                                        kRed, kRed, kRed, kRed, kTwoThirdsRed,  //
                                        kRed, kRed, kRed, kRed, kOneThirdRed}));
}

TEST(DecodeDdsBlocks, BlocksAreStoredRowOfBlocksByRowOfBlocks) {
  // 6x5: four solid blocks, each cut at the right or bottom edge.
  const std::array<uint16_t, 4> colours = {0xF800, 0x07E0, 0x001F, 0xFFFF};
  const std::array<uint32_t, 4> argb = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
  std::vector<uint8_t> blocks;
  // A 6x5 image needs 2x2 blocks. Pixel (x, y) comes from block (y/4)*2 + x/4, so (5, 4) comes
  // from block 3, which is white.
  for (uint16_t colour : colours) blocks = Joined(blocks, ColourBlock(colour, colour, {}));
  const plat::Image image = Decoded(BlockFile("DXT1", 6, 5, blocks).Bytes());
  ASSERT_EQ(image.pixels.size(), 30u);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 6; ++x) EXPECT_EQ(image.At(x, y), argb[(y / 4) * 2 + x / 4]) << x << "," << y;
  }
}

}  // namespace
}  // namespace dds_test
