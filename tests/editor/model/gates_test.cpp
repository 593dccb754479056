/*
 * Checks how the editor's gate tool builds, keeps and breaks pairs of gate cells, and that the
 * pairs survive saving and loading by the game. Each test works through a `DocumentFixture` on a
 * 10 by 10 map: `Click` sets the tool's kind and mode and clicks a cell, `ClickAt` clicks with the
 * tool as it is, and `Lower` and `Gate` read a cell of the lower layer and its gate record. A
 * first gate click only leaves an end pending in the document; the second click writes both ends
 * with one shared colour. The parameterised suite replays stroke lists and then requires every
 * gate cell to be one end of an intact pair, both in the document and in the level the game loads.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "editor/model/document_fixture.h"
#include "editor/model/game_loader.h"
#include "platform/fakes/temp_folder.h"
#include "platform/files.h"

namespace {

// Each test here starts from a fresh 10 by 10 map, so cells up to (9, 9) are on the map.
class Gates : public DocumentFixture {
 protected:
  void SetUp() override { document.NewMap(10, 10); }
};

TEST_F(Gates, TwoClicksMakeAPairOfOneColour) {
  // The three queued random values decide the pair's colour, and the test expects the exact colour
  // they give.
  random.Queue({1, 2, 15});
  Click(CellKind::kGate, ToolMode::kOneCell, 1, 2);
  ASSERT_TRUE(document.GetPendingGate().has_value());
  EXPECT_EQ(Lower(1, 2).kind, CellKind::kEmpty) << "the map changes with the second end";
  EXPECT_EQ(document.GetPendingGate()->colour, 0xFF1020F0u);

  ClickAt(6, 7);
  EXPECT_FALSE(document.GetPendingGate().has_value());
  // Each end's record names the other end as its partner and holds tile 12, which is the file code
  // for a gate.
  EXPECT_EQ(Gate(1, 2), (GateCell{true, 1, 2, 6, 7, 12, 0xFF1020F0u}));
  EXPECT_EQ(Gate(6, 7), (GateCell{true, 6, 7, 1, 2, 12, 0xFF1020F0u}));
  EXPECT_EQ(Lower(1, 2).kind, CellKind::kGate);
  EXPECT_EQ(Lower(6, 7).tile, 12);
  // The count of 3 is one change for `NewMap` plus one for each of the two ends.
  EXPECT_EQ(document.GetUndoCount(), 3) << "each end is a recorded change";
}

// The second click on (2, 2), the end just written, neither starts a pending end nor changes the
// finished pair; only a click on another cell starts a new first end.
TEST_F(Gates, AClickOnTheEndJustMadeWaitsForAnotherCell) {
  Click(CellKind::kGate, ToolMode::kOneCell, 1, 1);
  ClickAt(2, 2);
  ClickAt(2, 2);
  EXPECT_FALSE(document.GetPendingGate().has_value());
  ClickAt(3, 3);
  EXPECT_TRUE(document.GetPendingGate().has_value());
}

// The pending end at (1, 1) was never written to the map, so dropping it leaves that cell as
// ground.
TEST_F(Gates, AClickInAnotherModeDropsTheWaitingEnd) {
  Click(CellKind::kGate, ToolMode::kOneCell, 1, 1);
  Click(CellKind::kGate, ToolMode::kFill, 5, 5);
  EXPECT_FALSE(document.GetPendingGate().has_value());
  Click(CellKind::kGate, ToolMode::kOneCell, 4, 4);
  EXPECT_TRUE(document.GetPendingGate().has_value()) << "a new first end";
  EXPECT_EQ(Lower(1, 1).kind, CellKind::kEmpty);
}

// Painting a different kind over one end of a finished pair turns the other end into ground and
// clears both gate records.
TEST_F(Gates, PaintingOverAnEndRemovesThePair) {
  Click(CellKind::kGate, ToolMode::kOneCell, 1, 1);
  ClickAt(4, 4);
  Click(CellKind::kStone, ToolMode::kOneCell, 4, 4);
  EXPECT_EQ(Lower(4, 4).kind, CellKind::kStone);
  EXPECT_EQ(Lower(1, 1).kind, CellKind::kEmpty) << "the partner becomes ground";
  EXPECT_FALSE(Gate(1, 1).used);
  EXPECT_FALSE(Gate(4, 4).used);
}

// After the stone, the undo presses bring both gate cells back. Painting mud over (9, 9) must then
// still reach (0, 0) through the partner cell named in the record at (9, 9).
TEST_F(Gates, AnEndBroughtBackByUndoStillFindsItsPartner) {
  Click(CellKind::kGate, ToolMode::kOneCell, 0, 0);
  ClickAt(9, 9);
  Click(CellKind::kStone, ToolMode::kOneCell, 9, 9);
  PressUndo();
  PressUndo();
  PressUndo();
  ASSERT_EQ(Lower(9, 9).kind, CellKind::kGate);
  ASSERT_EQ(Lower(0, 0).kind, CellKind::kGate);

  Click(CellKind::kMud, ToolMode::kOneCell, 9, 9);
  EXPECT_EQ(Lower(9, 9).kind, CellKind::kMud);
  EXPECT_EQ(Lower(0, 0).kind, CellKind::kEmpty) << "the partner named by the unused record";
}

// A fill over one end takes the pair; the presses that bring both ends back bring the pair back in its one
// colour, so that the saved map gives the game the same pair.
TEST_F(Gates, UndoGivesBackThePairAFillTook) {
  plat::TempFolder folder;
  const plat::Files files(folder.Path());
  // The queued values fix the colour the restored pair must still carry after the undo presses.
  random.Queue({3, 5, 7});
  Click(CellKind::kGate, ToolMode::kOneCell, 1, 1);
  ClickAt(5, 5);
  Click(CellKind::kStone, ToolMode::kFill, 5, 5);
  ASSERT_EQ(Lower(5, 5).kind, CellKind::kStone);
  ASSERT_FALSE(Gate(1, 1).used);

  // The number of presses needed to bring back the gate is not fixed, so the loop stops as soon as
  // (5, 5) is a gate again and allows at most three.
  for (int press = 0; press < 3 && Lower(5, 5).kind != CellKind::kGate; ++press) PressUndo();
  ASSERT_EQ(Lower(5, 5).kind, CellKind::kGate);
  ASSERT_EQ(Lower(1, 1).kind, CellKind::kGate);
  EXPECT_EQ(Gate(1, 1), (GateCell{true, 1, 1, 5, 5, 12, 0xFF305070u}));
  EXPECT_EQ(Gate(5, 5), (GateCell{true, 5, 5, 1, 1, 12, 0xFF305070u}));

  // Saving and loading through `GameLoader` shows that the restored pair is written in the file,
  // not only held in the document.
  ASSERT_EQ(document.SaveMap(files, "undone.vmz"), SaveResult::kSaved);
  GameLoader game(files, random);
  ASSERT_TRUE(game.world.LoadMap("undone.vmz"));
  const GateCell& played = game.world.GetGates().At(1, 1);
  EXPECT_TRUE(played.used);
  EXPECT_EQ((IntPoint{played.partner_x, played.partner_y}), (IntPoint{5, 5}));
  EXPECT_EQ(game.world.GetLowerLayer().At(5, 5).kind, CellKind::kGate);
  EXPECT_TRUE(GatesPaired(game.world.GetLowerLayer(), game.world.GetGates(), 10, 10));
}

// One click, or a move with the left button held, with the given kind and mode.
struct Stroke {
  CellKind kind;
  ToolMode mode;
  IntPoint cell;
  bool held = false;
};

// One row of the parameterised gate test: a name for the test, the strokes to replay, and the
// cells whose kind is checked afterwards.
struct PairCase {
  const char* name;
  std::vector<Stroke> strokes;
  std::vector<std::pair<IntPoint, CellKind>> kinds;  // what chosen cells are afterwards
};

// Four cells spread over the 10 by 10 map, so that pairs built between them never overlap.
constexpr IntPoint kA{2, 1};
constexpr IntPoint kB{4, 4};
constexpr IntPoint kC{6, 6};
constexpr IntPoint kD{8, 2};
constexpr CellKind kGate = CellKind::kGate;
constexpr CellKind kEmpty = CellKind::kEmpty;
constexpr ToolMode kOneCell = ToolMode::kOneCell;

// In each row a stroke that reuses an end of an older pair turns that pair's other end into
// ground. For example, "JoiningTwoPairs" pairs A with C, which empties B and D. Painting `kNone`
// leaves a pair as it was, and pairing the same two ends again keeps both. In "DragOntoAnEnd",
// held moves from the pending end at C onto A pair C with A.
const PairCase kPairCases[] = {
    {"KindNone",
     {{kGate, kOneCell, kA}, {kGate, kOneCell, kB}, {CellKind::kNone, kOneCell, kB}},
     {{kA, kGate}, {kB, kGate}}},
    {"OneWayOnAnEnd",
     {{kGate, kOneCell, kA}, {kGate, kOneCell, kB}, {CellKind::kOneWay, kOneCell, kB}},
     {{kA, kEmpty}, {kB, CellKind::kOneWay}}},
    {"FromAnEnd",
     {{kGate, kOneCell, kA}, {kGate, kOneCell, kB}, {kGate, kOneCell, kA}, {kGate, kOneCell, kC}},
     {{kA, kGate}, {kB, kEmpty}, {kC, kGate}}},
    {"ToAnEnd",
     {{kGate, kOneCell, kA}, {kGate, kOneCell, kB}, {kGate, kOneCell, kC}, {kGate, kOneCell, kB}},
     {{kA, kEmpty}, {kB, kGate}, {kC, kGate}}},
    {"JoiningTwoPairs",
     {{kGate, kOneCell, kA},
      {kGate, kOneCell, kB},
      {kGate, kOneCell, kC},
      {kGate, kOneCell, kD},
      {kGate, kOneCell, kA},
      {kGate, kOneCell, kC}},
     {{kA, kGate}, {kB, kEmpty}, {kC, kGate}, {kD, kEmpty}}},
    {"SamePairAgain",
     {{kGate, kOneCell, kA}, {kGate, kOneCell, kB}, {kGate, kOneCell, kA}, {kGate, kOneCell, kB}},
     {{kA, kGate}, {kB, kGate}}},
    {"DragOntoAnEnd",
     {{kGate, kOneCell, kA},
      {kGate, kOneCell, kB},
      {kGate, kOneCell, kC},
      {kGate, kOneCell, kC, true},
      {kGate, kOneCell, kA, true}},
     {{kA, kGate}, {kB, kEmpty}, {kC, kGate}}},
};

// Lets gtest print a row by its name instead of its bytes.
void PrintTo(const PairCase& pair_case, std::ostream* out) { *out << pair_case.name; }

// The temporary folder gives each row a place to save the map for the game load.
class GatePairs : public DocumentFixture, public testing::WithParamInterface<PairCase> {
 protected:
  plat::TempFolder folder;
  plat::Files files{folder.Path()};
};

// After each row's strokes every gate cell is one end of an intact pair, in the document and in the level the
// game loads from the saved map.
TEST_P(GatePairs, NoneLeftAlone) {
  document.NewMap(10, 10);
  for (const Stroke& stroke : GetParam().strokes) {
    // The tool's fields and the held flag are set directly, so a row can stand for a held drag as
    // well as a plain click.
    tool.kind = stroke.kind;
    tool.mode = stroke.mode;
    held = stroke.held;
    ClickAt(stroke.cell.x, stroke.cell.y);
  }
  for (const auto& [cell, kind] : GetParam().kinds)
    EXPECT_EQ(Lower(cell.x, cell.y).kind, kind) << cell.x << "," << cell.y;
  const StageMap& map = document.GetMap();
  EXPECT_TRUE(GatesPaired(map.lower, map.gates, map.width, map.height));

  // `GameLoader` reads the saved file the way the game does. Its lower layer must equal the
  // document's, and its gates must still pair up.
  ASSERT_EQ(document.SaveMap(files, "gates.vmz"), SaveResult::kSaved);
  GameLoader game(files, random);
  ASSERT_TRUE(game.world.LoadMap("gates.vmz"));
  EXPECT_TRUE(game.world.GetLowerLayer() == map.lower);
  EXPECT_TRUE(GatesPaired(game.world.GetLowerLayer(), game.world.GetGates(), map.width, map.height));
}

// The name generator reuses each row's name, so failures are reported under names such as
// `Strokes/GatePairs.NoneLeftAlone/ToAnEnd`.
INSTANTIATE_TEST_SUITE_P(Strokes, GatePairs, testing::ValuesIn(kPairCases),
                         [](const testing::TestParamInfo<PairCase>& param_info) { return param_info.param.name; });

}  // namespace
