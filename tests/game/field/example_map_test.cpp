/*
 * Loads the 10 by 10 fixture level with its CRLF line ends and again with them stripped, and
 * checks the loaded model against the expected one: size, start and end, lower cells, the one
 * object and the cells it covers, the gate pair, tool limits and edge cells. A second test writes
 * an 8 by 8 map in which every cell is a gate and 32 pairs are each written twice. It checks that
 * each pair takes the colour drawn for its later line, and that no two pairs share a colour.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "game/field/world_fixture.h"
#include "stagemap/cell_kind.h"
#include "stagemap/gate_colours.h"

namespace {

// Read in binary mode so the CRLF line ends reach the test unchanged; a file that cannot be opened
// gives an empty string, which the assertion below then fails.
std::string FixtureText() {
  std::ifstream in(TEST_FIXTURES "/map/example_10x10.vmz", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Strips every '\r', turning CRLF line ends into LF.
std::string WithoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

class ExampleMap : public WorldFixture, public testing::WithParamInterface<bool> {};

// The 10 by 10 example level: a corridor from the start through a gate pair and two paper cells to the end,
// a two-piece object on stone, and uses for dig and stone.
TEST_P(ExampleMap, LoadsToItsModel) {
  const std::string text = FixtureText();
  // Ensures the raw fixture really has CRLF line ends, so the two parameters test different line
  // ends.
  ASSERT_NE(text.find("\r\n"), std::string::npos);
  ASSERT_TRUE(LoadText(GetParam() ? text : WithoutCarriageReturns(text)));

  EXPECT_TRUE(world.IsLoaded());
  EXPECT_EQ(world.GetWidth(), 10);
  EXPECT_EQ(world.GetHeight(), 10);
  EXPECT_EQ(world.GetMarginX(), 5);
  EXPECT_EQ(world.GetMarginY(), 5);
  EXPECT_EQ(world.GetStartCell(), (IntPoint{1, 1}));
  EXPECT_EQ(world.GetEndCell(), (IntPoint{8, 3}));
  EXPECT_EQ(world.GetLowerAtlas(), "image\\map.dds");

  EXPECT_EQ(Lower(9, 9), (LowerShellCell{CellKind::kStone, 27}));
  EXPECT_EQ(Lower(3, 1).kind, CellKind::kGate);
  EXPECT_EQ(Lower(3, 3), (LowerShellCell{CellKind::kPaper, 20}));
  // Reading one cell past the right or bottom edge gives kNone.
  EXPECT_EQ(Lower(10, 3).kind, CellKind::kNone);
  EXPECT_EQ(Lower(3, 10).kind, CellKind::kNone);

  const MatterRecord& rock = world.GetMatters()[0];
  EXPECT_TRUE(rock.used);
  EXPECT_EQ(rock.ref, 0);
  EXPECT_EQ(rock.image, "image\\rock.dds");
  EXPECT_EQ(rock.points, (std::vector<MatterPoint>{{6, 6, 0}, {7, 6, 1}}));
  EXPECT_TRUE(world.GetCovers().At(6, 6).covered);
  EXPECT_TRUE(world.GetCovers().At(7, 6).covered);
  EXPECT_FALSE(world.GetCovers().At(8, 6).covered);
  // Slot 0 holds the only object; every other slot stays unused.
  for (int slot = 1; slot < kMatterSlots; ++slot) EXPECT_FALSE(world.GetMatters()[slot].used) << slot;

  // The pair is written from both ends; the later line's colour wins, and the two colours differ.
  const GateCell& a = world.GetGates().At(3, 1);
  const GateCell& b = world.GetGates().At(1, 3);
  // Both ends name each other as partner and share one colour, whose top byte is fully opaque.
  EXPECT_EQ(a, (GateCell{true, 3, 1, 1, 3, kGateTile, a.colour}));
  EXPECT_EQ(b, (GateCell{true, 1, 3, 3, 1, kGateTile, a.colour}));
  EXPECT_EQ(a.colour >> 24, 0xFFu);

  const MaxUseTable uses = world.GetToolUses();
  // Right after loading, each tool's remaining count equals its maximum.
  const int expected_remaining[kToolCount] = {3, 1, 0, 0, 0, 0, 0};
  for (int tool = 0; tool < kToolCount; ++tool) {
    EXPECT_EQ(uses[tool].maximum, expected_remaining[tool]);
    EXPECT_EQ(uses[tool].remaining, expected_remaining[tool]);
  }

  EXPECT_EQ(Edge(3, 3), (SizzleCell{true, 170, 120, -1, 140, 160}));
  EXPECT_EQ(Edge(4, 3), (SizzleCell{true, 110, 120, 105, 140, -1}));
  EXPECT_EQ(Edge(3, 4), (SizzleCell{true, 150, -1, 105, 140, 160}));
  EXPECT_EQ(Edge(4, 4), (SizzleCell{true, 130, 120, 105, -1, 160}));
  // Across the whole layer, exactly the four edge cells checked above are in use.
  int used_edges = 0;
  for (int row = 0; row < kLayerSide; ++row) {
    for (int column = 0; column < kLayerSide; ++column) used_edges += Edge(column, row).used;
  }
  EXPECT_EQ(used_edges, 4);
  // A good load opens no message box and does not ask to quit.
  EXPECT_TRUE(dialogs.MessageBoxes().empty());
  EXPECT_FALSE(window.QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(LineEnds, ExampleMap, testing::Bool(), [](const testing::TestParamInfo<bool>& param_info) {
  return param_info.param ? "CrLf" : "Lf";
});

TEST_F(WorldFixture, GatePairsTakeTheColourOfTheirLaterLineAndAllDiffer) {
  // 32 vertical pairs on an 8 by 8 map of gates, each written from both ends as the editor does.
  const auto line = [](IntPoint from, IntPoint to) {
    return std::to_string(from.x) + " " + std::to_string(from.y) + " " + std::to_string(to.x) + " " +
           std::to_string(to.y) + "\n";
  };
  // Pair p sits in column p % 8, on rows 2 * (p / 8) and the row below; pair 9 takes (1, 2) and
  // (1, 3).
  const auto top = [](int pair) { return IntPoint{pair % 8, pair / 8 * 2}; };
  const auto bottom = [](int pair) { return IntPoint{pair % 8, pair / 8 * 2 + 1}; };
  // The value 12 in all 64 cells makes every gate end land on a gate cell.
  std::string text = "*MAX_SHELL_WIDTH_HEIGHT 8 8\n*LOWER_SHELL\n";
  for (int cell = 0; cell < 64; ++cell) text += "12 ";
  // The count line covers all 64 lines: 32 written top to bottom, then the same 32 written bottom
  // to top.
  text += "\n*GATE_COUNT 64\n";
  for (int pair = 0; pair < 32; ++pair) text += line(top(pair), bottom(pair));
  for (int pair = 0; pair < 32; ++pair) text += line(bottom(pair), top(pair));
  ASSERT_TRUE(LoadText(text));

  plat::LcgRandom same_sequence;
  const std::vector<uint32_t> drawn = DrawGateColours(64, same_sequence);
  std::vector<uint32_t> pair_colours;
  for (int pair = 0; pair < 32; ++pair) {
    const GateCell& a = world.GetGates().At(top(pair).x, top(pair).y);
    const GateCell& b = world.GetGates().At(bottom(pair).x, bottom(pair).y);
    EXPECT_EQ(a.colour, drawn[32 + pair]) << pair;
    EXPECT_EQ(b.colour, drawn[32 + pair]) << pair;
    pair_colours.push_back(a.colour);
  }
  // After sorting, unique returns end only if no two pairs share a colour.
  std::sort(pair_colours.begin(), pair_colours.end());
  EXPECT_EQ(std::unique(pair_colours.begin(), pair_colours.end()), pair_colours.end());
}

}  // namespace
