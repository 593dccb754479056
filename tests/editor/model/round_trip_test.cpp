/*
 * Builds a 12 by 10 map with paper, a cleared run of cells, stone, a turned one-way cell, two gate
 * pairs, a trap, three objects, start and end points and use limits, then saves it as level.vmz in
 * a temporary folder. One test loads the file through the game's loader and the other through a
 * fresh MapDocument. Both compare what they get against the map the document saved. Edge cells are
 * compared with SameEdge, which ignores leftover pieces on cells outside the paper area.
 */
#include <gtest/gtest.h>

#include "editor/model/document_fixture.h"
#include "editor/model/game_loader.h"
#include "platform/fakes/temp_folder.h"
#include "platform/files.h"
#include "stagemap/stage_map_writer.h"

namespace {

// Edge cells out of the paper area are written as having no pieces, whatever pieces they kept.
bool SameEdge(const SizzleCell& a, const SizzleCell& b) { return a.used == b.used && (!a.used || a == b); }

// A map written by the editor must reach the game, and the editor again, as the same map.
class RoundTrip : public DocumentFixture {
 protected:
  // Any failed step here stops the test before either reader runs.
  void SetUp() override {
    document.NewMap(12, 10);
    // Fill from (0,0) on the empty map, which the tests then expect to hold paper wherever later
    // clicks leave it.
    Click(CellKind::kPaper, ToolMode::kFill, 0, 0);
    // Clearing columns 3 to 8 of row 4 splits the paper, so edge cells get different neighbour
    // sets.
    for (int column = 3; column < 9; ++column) Click(CellKind::kEmpty, ToolMode::kOneCell, column, 4);
    // Queues the value 1 on the scripted random source ahead of the stone click.
    random.Queue({1});
    Click(CellKind::kStone, ToolMode::kOneCell, 5, 5);
    Click(CellKind::kOneWay, ToolMode::kOneCell, 7, 7);
    // Two more clicks turn the one-way cell twice, to code 53 by the cycle the painting test
    // checks.
    ClickAt(7, 7);
    ClickAt(7, 7);
    // The gate click and the three ClickAt calls give four gate ends. The read-back test checks
    // them as two pairs at (1,8), (10,8), (2,9) and (11,0).
    Click(CellKind::kGate, ToolMode::kOneCell, 1, 8);
    ClickAt(10, 8);
    ClickAt(2, 9);
    ClickAt(11, 0);
    Click(CellKind::kTrap, ToolMode::kOneCell, 11, 9);
    // Each object goes to cell (slot, slot - 4): (5,1), (9,5) and (11,7). Two slots share one
    // image, and the reopened map must count 3 objects.
    for (const auto& [slot, image] : {std::pair{5, "tree.dds"}, std::pair{9, "rock.dds"}, std::pair{11, "tree.dds"}}) {
      tool.slot = slot;
      ASSERT_TRUE(document.SetObjectImage(image, tool.slot));
      Click(CellKind::kNone, ToolMode::kObject, slot, slot - 4);
    }
    document.SetStartPoint({0, 9});
    document.SetEndPoint({11, 1});
    document.SetUseLimits({4, 0, 3, 2, 1, 5, 6});
    ASSERT_EQ(document.SaveMap(files, "level.vmz"), SaveResult::kSaved);
  }

  // The document's in-memory map after saving serves as the expected value for both readers.
  const StageMap& Written() const { return document.GetMap(); }

  // The folder is declared before files, so it is built first and its path exists when files is
  // made from it.
  plat::TempFolder folder;
  plat::Files files{folder.Path()};
};

TEST_F(RoundTrip, TheGameLoadsTheMapTheEditorWrote) {
  GameLoader game(files, random);
  const StageWorld& world = game.world;
  ASSERT_TRUE(game.world.LoadMap("level.vmz"));

  EXPECT_EQ(world.GetWidth(), 12);
  EXPECT_EQ(world.GetHeight(), 10);
  EXPECT_EQ(world.GetStartCell(), Written().start);
  EXPECT_EQ(world.GetEndCell(), Written().end);
  EXPECT_EQ(world.GetLowerAtlas(), "image\\map.dds");
  // The loop covers the whole kLayerSide square, not just the 12 by 10 map, so cells past the map
  // must match too.
  for (int row = 0; row < kLayerSide; ++row) {
    for (int column = 0; column < kLayerSide; ++column) {
      const LowerShellCell& loaded = world.GetLowerLayer().At(column, row);
      const LowerShellCell& written = Written().lower.At(column, row);
      ASSERT_EQ(loaded.kind, written.kind) << column << "," << row;
      ASSERT_EQ(loaded.tile, written.tile) << column << "," << row;
      ASSERT_TRUE(SameEdge(world.GetEdgeLayer().At(column, row), Written().edges.At(column, row)))
          << column << "," << row;
      // For gate cells, the partner must match the saved one and both ends of a pair must share
      // one colour.
      if (written.kind != CellKind::kGate) continue;
      const GateCell& gate = world.GetGates().At(column, row);
      EXPECT_TRUE(gate.used);
      const GateCell& written_gate = Written().gates.At(column, row);
      EXPECT_EQ((IntPoint{gate.partner_x, gate.partner_y}), (IntPoint{written_gate.partner_x, written_gate.partner_y}));
      EXPECT_EQ(gate.colour, world.GetGates().At(gate.partner_x, gate.partner_y).colour);
    }
  }
  for (size_t slot = 0; slot < kMatterSlots; ++slot) {
    const MatterRecord& loaded = world.GetMatters()[slot];
    const MatterRecord& written = Written().matters[slot];
    ASSERT_EQ(loaded.used, written.used) << slot;
    if (!written.used) continue;
    EXPECT_EQ(loaded.points, written.points);
    EXPECT_EQ(loaded.ref, written.ref);
    // The game stores each image name behind an "image\\" prefix, as with the lower atlas.
    EXPECT_EQ(loaded.image, "image\\" + written.image);
  }
  for (size_t kind = 0; kind < kToolCount; ++kind) {
    EXPECT_EQ(world.GetToolUses()[kind].maximum, Written().tool_uses[kind].maximum);
  }
  // A clean load raises no message boxes and writes no trace lines.
  EXPECT_TRUE(game.dialogs.MessageBoxes().empty());
  EXPECT_TRUE(game.trace.Lines().empty());
}

TEST_F(RoundTrip, TheEditorReadsBackWhatItWrote) {
  MapDocument reopened(random);
  ASSERT_TRUE(reopened.LoadMap(files, "level.vmz"));
  const StageMap& read = reopened.GetMap();

  EXPECT_TRUE(reopened.IsFileOpen());
  EXPECT_FALSE(reopened.IsModified());
  // A freshly loaded map holds one undo level and counts as unmodified.
  EXPECT_EQ(reopened.GetUndoCount(), 1);
  EXPECT_EQ(read.width, 12);
  EXPECT_EQ(read.start, Written().start);
  EXPECT_EQ(read.end, Written().end);
  // The editor keeps the atlas name bare, unlike the game's prefixed one.
  EXPECT_EQ(read.lower_atlas, "map.dds");
  EXPECT_EQ(read.upper_images, Written().upper_images);
  EXPECT_TRUE(read.lower == Written().lower);
  for (int row = 0; row < kLayerSide; ++row) {
    for (int column = 0; column < kLayerSide; ++column) {
      ASSERT_TRUE(SameEdge(read.edges.At(column, row), Written().edges.At(column, row))) << column << "," << row;
    }
  }
  EXPECT_EQ(read.matter_count, 3);
  for (size_t slot = 0; slot < kMatterSlots; ++slot) {
    EXPECT_EQ(read.matters[slot].used, Written().matters[slot].used) << slot;
    EXPECT_EQ(read.matters[slot].points, Written().matters[slot].points) << slot;
    EXPECT_EQ(read.matters[slot].image, Written().matters[slot].image) << slot;
    EXPECT_EQ(reopened.IsSlotMarked(static_cast<int>(slot)), read.matters[slot].used) << slot;
  }
  for (const IntPoint end : {IntPoint{1, 8}, IntPoint{10, 8}, IntPoint{2, 9}, IntPoint{11, 0}}) {
    const GateCell& gate = read.gates.At(end.x, end.y);
    const GateCell& written = Written().gates.At(end.x, end.y);
    EXPECT_TRUE(gate.used);
    EXPECT_EQ((IntPoint{gate.partner_x, gate.partner_y}), (IntPoint{written.partner_x, written.partner_y}));
    EXPECT_EQ(gate.colour, read.gates.At(gate.partner_x, gate.partner_y).colour) << "one colour per pair";
  }
  EXPECT_EQ(reopened.GetUseLimits(), document.GetUseLimits());
  // Writing the read-back map must give the same text as writing the saved one.
  EXPECT_EQ(WriteStageMap(read), WriteStageMap(Written())) << "written again, the same text";
}

}  // namespace
