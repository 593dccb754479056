/*
 * Tests ReadStageMap, which turns a map file's text into an optional StageMap, mostly with
 * kSizeAndGround followed by key lines. Keys are starred capital words whose numbers fill fields.
 * Grids take their numbers across line breaks. A malformed number leaves its field as it was. A
 * gate's colour takes three draws from the random source. Empty or blank text, NUL bytes and a
 * lone size line give no map.
 */
#include "stagemap/stage_map_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/fakes/scripted_random.h"
#include "platform/trace.h"

namespace {

// A 3 by 2 map: paper, empty, stone on the first row; empty, paper, empty on the second.
constexpr std::string_view kSizeAndGround =
    "*MAX_SHELL_WIDTH_HEIGHT 3 2\n"
    "*LOWER_SHELL\n"
    "20 2 7 \n"
    "2 21 2 \n";

// A fresh random with nothing queued per read; the gate test builds its own, since a colour takes
// three draws.
std::optional<StageMap> Read(std::string_view text) {
  plat::ScriptedRandom random;
  plat::CapturedTrace trace;
  return ReadStageMap(text, random, trace);
}

TEST(StageMapReader, EdgeCellsAreUsedWherePaperLiesOrPiecesAre) {
  // Each row gives five numbers per cell, a base and four corners, where -1 marks a missing
  // corner.
  const std::optional<StageMap> map = Read(std::string(kSizeAndGround) +
                                           "*SIZZLE_SHELL\n"
                                           "0 -1 -1 -1 -1 0 -1 -1 -1 -1 0 -1 -1 -1 -1 \n"
                                           "40 -1 -1 -1 -1 0 -1 -1 -1 -1 0 -1 -1 -1 120 \n");
  ASSERT_TRUE(map);
  EXPECT_TRUE(map->edges.At(0, 0).used);   // paper without pieces
  EXPECT_FALSE(map->edges.At(1, 0).used);  // empty without pieces
  EXPECT_TRUE(map->edges.At(0, 1).used);   // empty with a base piece
  EXPECT_TRUE(map->edges.At(1, 1).used);
  // Empty ground, used only because its last corner holds 120.
  EXPECT_EQ(map->edges.At(2, 1), (SizzleCell{true, 0, -1, -1, -1, 120}));
}

TEST(StageMapReader, GridsReadNumbersAcrossAnyLineBreaks) {
  // Six numbers fill the 3 by 2 grid row by row, through CR LF pairs, a tab and a blank line.
  const std::optional<StageMap> map =
      Read("*MAX_SHELL_WIDTH_HEIGHT 3 2\r\n*LOWER_SHELL\r\n20\r\n2\t7 2\r\n\r\n   21 2 8 8 8\r\n*END_POINT 2 1\r\n");
  ASSERT_TRUE(map);
  // Tile 20 reads as paper and keeps its code; 7 reads as stone, 2 as empty and 21 as paper.
  EXPECT_EQ(map->lower.At(0, 0), (LowerShellCell{CellKind::kPaper, 20}));
  EXPECT_EQ(map->lower.At(2, 0).kind, CellKind::kStone);
  EXPECT_EQ(map->lower.At(1, 1).kind, CellKind::kPaper);
  EXPECT_EQ(map->lower.At(2, 1).kind, CellKind::kEmpty);
  EXPECT_EQ(map->lower.At(0, 2).kind, CellKind::kNone);  // the extra numbers after the grid are ignored
  EXPECT_EQ(map->end, (IntPoint{2, 1}));
}

TEST(StageMapReader, AGridCutShortLeavesItsOtherCellsOutsideAndTheNextKeyIsRead) {
  // With only the first row given, the starred line is read as a key, not as grid numbers.
  const std::optional<StageMap> map = Read("*MAX_SHELL_WIDTH_HEIGHT 3 2\n*LOWER_SHELL\n20 2 7\n*END_POINT 1 1\n");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->lower.At(2, 0).kind, CellKind::kStone);
  EXPECT_EQ(map->lower.At(0, 1).kind, CellKind::kNone);
  EXPECT_EQ(map->end, (IntPoint{1, 1}));
}

// Lower case, a plural, a missing star and a glued number name no key, so start stays (0, 0) and
// tool 0 stays 0. Leading blanks are allowed, and surplus numbers are ignored.
TEST(StageMapReader, KeysAreWholeWordsInCapitals) {
  const std::optional<StageMap> map = Read(std::string(kSizeAndGround) +
                                           "*start_point 2 1\n"
                                           "*START_POINTS 2 1\n"
                                           "START_POINT 2 1\n"
                                           "  \t*END_POINT\t2 1 9 9\n"
                                           "*MAXUSE_DIG3\n"
                                           "*MAXUSE_STONE 4\n");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->start, (IntPoint{0, 0}));
  EXPECT_EQ(map->end, (IntPoint{2, 1}));
  EXPECT_EQ(map->tool_uses[0].maximum, 0);
  EXPECT_EQ(map->tool_uses[1].maximum, 4);
}

TEST(StageMapReader, AKeyLineWithoutItsNumbersKeepsTheFieldsItLacks) {
  // A single number replaces only x, so end goes from (2, 1) to (1, 1). A word that is no number
  // stops the line and start stays (0, 0); a bare key keeps mud at 5.
  const std::optional<StageMap> map = Read(std::string(kSizeAndGround) +
                                           "*END_POINT 2 1\n"
                                           "*END_POINT 1\n"
                                           "*START_POINT x 1\n"
                                           "*MAXUSE_MUD 5\n"
                                           "*MAXUSE_MUD\n");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->end, (IntPoint{1, 1}));
  EXPECT_EQ(map->start, (IntPoint{0, 0}));
  EXPECT_EQ(map->tool_uses[2].maximum, 5);
}

TEST(StageMapReader, CountsAreKeptAsWrittenAndMarkerLinesChangeNothing) {
  // The counts are kept as written though no images or objects follow them.
  const std::optional<StageMap> map = Read(std::string(kSizeAndGround) +
                                           "*UPPER_SHELL_COUNT 7\n*UPPER_SHELL 0\n*MATTER_COUNT 2\n"
                                           "*GATE\n*MAXUSE\n*MAXUSE_END\n");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->upper_image_count, 7);
  EXPECT_TRUE(map->upper_images.empty());
  EXPECT_EQ(map->matter_count, 2);
  for (const MatterRecord& slot : map->matters) EXPECT_FALSE(slot.used);
}

// A gate line's colour draws red, green and blue in that order, each one of four steps of 64.
TEST(StageMapReader, AGateColourDrawsRedThenGreenThenBlue) {
  struct Case {
    std::initializer_list<int> draws;
    uint32_t colour;
  };
  // Each expected channel is 64 times its draw modulo 4: draws 1, 3, 6 give 0x40, 0xC0, 0x80 under
  // an alpha of 0xFF.
  for (const Case& c : {Case{{1, 3, 6}, 0xFF40C080u}, Case{{0, 0, 7}, 0xFF0000C0u}, Case{{5, 0, 0}, 0xFF400000u}}) {
    plat::ScriptedRandom random(c.draws);
    plat::CapturedTrace trace;
    const std::optional<StageMap> map =
        ReadStageMap("*MAX_SHELL_WIDTH_HEIGHT 2 1\n*LOWER_SHELL\n12 12\n*GATE_COUNT 1\n0 0 1 0\n", random, trace);
    ASSERT_TRUE(map);
    EXPECT_EQ(random.Draws(), 3);
    EXPECT_EQ(map->gates.At(0, 0).colour, c.colour) << std::hex << c.colour;
    EXPECT_EQ(map->gates.At(1, 0).colour, c.colour) << std::hex << c.colour;
  }
}

TEST(StageMapReader, ObjectSlotsKeepTheirNumbersAndCoverTheirCells) {
  // REF 1 picks the second image, prefixed with the image folder; the object keeps slot 7, and
  // each point covers the cell at its first two numbers.
  const std::optional<StageMap> map =
      Read(std::string(kSizeAndGround) +
           "*UPPER_SHELL_URL a.dds\n*UPPER_SHELL_URL b.dds\n*MATTER_COUNT 1\n"
           "*MATTER 7\n*MATTER_DATA_COUNT 2\n*MATTER_DATA\n2 1 12\n0 1 3\n*REF 1\n*MATTER_END\n");
  ASSERT_TRUE(map);
  const MatterRecord& slot = map->matters[7];
  EXPECT_TRUE(slot.used);
  EXPECT_EQ(slot.image, "image\\b.dds");
  EXPECT_EQ(slot.points, (std::vector<MatterPoint>{{2, 1, 12}, {0, 1, 3}}));
  EXPECT_TRUE(map->covers.At(2, 1).covered);
  EXPECT_TRUE(map->covers.At(0, 1).covered);
  EXPECT_FALSE(map->covers.At(1, 1).covered);
  EXPECT_EQ(map->matter_count, 1);
}

// A number is the sign and digits a word starts with; a word that starts with none, or a number beyond 32
// bits, is no number and leaves the field as it was.
TEST(StageMapReader, NumbersAreTheLeadingDigitsOfAWord) {
  // +7 and 3x give 7 and 3. The 11-digit number exceeds 32 bits, and x3 and +-2 start with no
  // number, so those keep 0; 0x10 and -0 end as 0.
  const std::optional<StageMap> map = Read(std::string(kSizeAndGround) +
                                           "*MAXUSE_DIG +7\n*MAXUSE_STONE 3x\n*MAXUSE_MUD 99999999999\n"
                                           "*MAXUSE_FOOD 0x10\n*MAXUSE_DIRTY -0\n*MAXUSE_GO x3\n"
                                           "*MAXUSE_MINE +-2\n*START_POINT \t 2,1 1;\n");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->tool_uses[0].maximum, 7);
  EXPECT_EQ(map->tool_uses[1].maximum, 3);
  EXPECT_EQ(map->tool_uses[2].maximum, 0);
  EXPECT_EQ(map->tool_uses[3].maximum, 0);
  EXPECT_EQ(map->tool_uses[4].maximum, 0);
  EXPECT_EQ(map->tool_uses[5].maximum, 0);
  EXPECT_EQ(map->tool_uses[6].maximum, 0);
  EXPECT_EQ(map->start, (IntPoint{2, 0})) << "the comma stops the line's numbers";
}

TEST(StageMapReader, AGridNumberWithLettersEndsTheGridAfterIt) {
  // 2x still gives 2 but ends the grid, so neither the 7 nor the second row is read.
  const std::optional<StageMap> map = Read("*MAX_SHELL_WIDTH_HEIGHT 3 2\n*LOWER_SHELL\n20 2x 7 \n2 21 2 \n");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->lower.At(1, 0).tile, 2);
  EXPECT_EQ(map->lower.At(2, 0).kind, CellKind::kNone);
}

TEST(StageMapReader, EmptyOrKeylessTextMakesNoLevel) {
  EXPECT_FALSE(Read(""));
  EXPECT_FALSE(Read("\n\r\n\t \n"));
  EXPECT_FALSE(Read("*MAX_SHELL_WIDTH_HEIGHT 3 2\n"));
  // Three NUL bytes.
  EXPECT_FALSE(Read(std::string("\0\0\0", 3)));
}

}  // namespace
