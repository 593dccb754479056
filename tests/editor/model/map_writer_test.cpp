/*
 * Checks the map text that `WriteStageMap` produces and the rules `SaveMap` applies before it
 * replaces a file. `DrawSmallMap` builds a 3 by 3 map through clicks with queued random values, so
 * the written text can be compared whole with `kSmallMapText`, which is written with '\n' line
 * ends and turned into CR LF by `WithCrLf`. Other tests check the grids of an empty map, that only
 * intact gate pairs are written, and that a refused save leaves the file on disk as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/model/document_fixture.h"
#include "platform/fakes/temp_folder.h"
#include "platform/files.h"
#include "stagemap/stage_map.h"
#include "stagemap/stage_map_writer.h"

namespace {

// The text as written with '\n' for each line end; the file holds CR LF.
std::string WithCrLf(std::string_view text) {
  // Each '\n' gets a '\r' before it, and every other character is copied as it is.
  std::string out;
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

class MapWriter : public DocumentFixture {
 protected:
  // A 3 by 3 map: a gate pair in row 1, one paper cell with edge pieces, a stone, an object in slot 2.
  void DrawSmallMap() {
    document.NewMap(3, 3);
    random.Queue({1, 2, 3});  // the gate pair's colour
    Click(CellKind::kGate, ToolMode::kOneCell, 0, 1);
    ClickAt(2, 1);
    random.Queue({0, 2, 2, 2});  // paper picture, base piece, south-west and south-east corners
    Click(CellKind::kPaper, ToolMode::kOneCell, 1, 0);
    random.Queue({0});  // the first stone picture
    Click(CellKind::kStone, ToolMode::kOneCell, 0, 2);
    tool.slot = 2;
    ASSERT_TRUE(document.SetObjectImage("tree.dds", tool.slot));
    Click(CellKind::kNone, ToolMode::kObject, 2, 2);
    document.SetStartPoint({0, 0});
    document.SetEndPoint({2, 0});
    document.SetUseLimits({5, 1, 0, 2, 0, 3, 1});
    // An empty queue shows that every queued value was used, so the random draws match the
    // comments above.
    ASSERT_EQ(random.Remaining(), 0u);
  }
};

// The section order and the tab in the lower-layer atlas line are part of the expected format; the
// lower grid holds the codes 2, 20, 12 and 7 of the cells drawn above.
constexpr std::string_view kSmallMapText =
    "*START_POINT 0 0\n"
    "*END_POINT 2 0\n"
    "*UPPER_SHELL_COUNT 1\n"
    "*UPPER_SHELL 0\n"
    "\t*UPPER_SHELL_URL tree.dds\n"
    "\n"
    "*LOWER_SHELL_URL\tmap.dds\n"
    "\n"
    "*MAX_SHELL_WIDTH_HEIGHT 3 3\n"
    "\n"
    "*LOWER_SHELL\n"
    "2 20 2 \n"
    "12 2 12 \n"
    "7 2 2 \n"
    "\n"
    "*SIZZLE_SHELL\n"
    "0 -1 -1 -1 -1 117 -1 107 -1 162 0 -1 -1 -1 -1 \n"
    "0 -1 -1 -1 -1 0 -1 -1 -1 -1 0 -1 -1 -1 -1 \n"
    "0 -1 -1 -1 -1 0 -1 -1 -1 -1 0 -1 -1 -1 -1 \n"
    "\n"
    "\n"
    "*MATTER_COUNT 1\n"
    "\n"
    "*MATTER 2\n"
    "\t*MATTER_DATA_COUNT 9\n"
    "\t*MATTER_DATA\n"
    "\t0 0 33\n\t1 0 34\n\t2 0 35\n\t0 1 43\n\t1 1 44\n\t2 1 45\n\t0 2 53\n\t1 2 54\n\t2 2 55\n"
    "\t*REF 0\n"
    "*MATTER_END\n"
    "\n"
    "*GATE\n"
    "*GATE_COUNT 2\n"
    "0 1 2 1\n"
    "2 1 0 1\n"
    "\n"
    "\n"
    "*MAXUSE\n"
    "*MAXUSE_DIG 5\n"
    "*MAXUSE_STONE 1\n"
    "*MAXUSE_MUD 0\n"
    "*MAXUSE_FOOD 2\n"
    "*MAXUSE_DIRTY 0\n"
    "*MAXUSE_GO 3\n"
    "*MAXUSE_MINE 1\n"
    "*MAXUSE_END\n";

TEST_F(MapWriter, WritesEverySectionInOrderWithCrLf) {
  DrawSmallMap();
  EXPECT_EQ(WriteStageMap(document.GetMap()), WithCrLf(kSmallMapText));
}

TEST_F(MapWriter, ANewMapHasEmptyGridsAndNoObjectsOrGates) {
  document.NewMap(10, 10);
  const std::string text = WriteStageMap(document.GetMap());
  std::string lower_row;
  std::string edge_row;
  for (int i = 0; i < 10; ++i) {
    lower_row += "2 ";
    edge_row += "0 -1 -1 -1 -1 ";
  }
  // Each of the ten rows is ten "2 " cells, or ten groups of one 0 and four -1 in the second grid,
  // with a CR LF after each row.
  std::string grids = "*LOWER_SHELL\r\n";
  for (int i = 0; i < 10; ++i) grids += lower_row + "\r\n";
  grids += "\r\n*SIZZLE_SHELL\r\n";
  for (int i = 0; i < 10; ++i) grids += edge_row + "\r\n";
  EXPECT_NE(text.find("*UPPER_SHELL_COUNT 0\r\n\r\n*LOWER_SHELL_URL\tmap.dds\r\n"), std::string::npos);
  EXPECT_NE(text.find(grids + "\r\n\r\n*MATTER_COUNT 0\r\n\r\n*GATE\r\n*GATE_COUNT 0\r\n"), std::string::npos);
}

TEST_F(MapWriter, OnlyIntactGatePairsAreWritten) {
  document.NewMap(5, 5);
  Click(CellKind::kGate, ToolMode::kOneCell, 0, 0);
  ClickAt(4, 0);
  Click(CellKind::kGate, ToolMode::kOneCell, 0, 4);
  // The second pair makes (4, 0) name (0, 4), so the record at (0, 0) still names (4, 0) but is no
  // longer part of a pair.
  ClickAt(4, 0);  // a second pair over an end of the first: (0, 0) still names (4, 0)
  Click(CellKind::kGate, ToolMode::kOneCell, 2, 2);
  ClickAt(3, 3);
  Click(CellKind::kStone, ToolMode::kOneCell, 3, 3);  // removes the third pair
  const std::string text = WriteStageMap(document.GetMap());
  // Only the lines for the pair (4, 0)-(0, 4) are written; the stale end and the removed third
  // pair write nothing.
  EXPECT_NE(text.find("*GATE_COUNT 2\r\n4 0 0 4\r\n0 4 4 0\r\n\r\n"), std::string::npos) << text;
}

TEST_F(MapWriter, SavingReplacesTheFileOnlyForAMapTheGameCanRead) {
  plat::TempFolder folder;
  const plat::Files files(folder.Path());
  // With no map open, saving refuses before it tries to write anything.
  EXPECT_EQ(document.SaveMap(files, "level.vmz"), SaveResult::kNoMap);

  DrawSmallMap();
  ASSERT_EQ(document.SaveMap(files, "level.vmz"), SaveResult::kSaved);
  const std::optional<plat::FileBytes> saved = files.ReadAll("level.vmz", kMaxMapFileBytes);
  ASSERT_TRUE(saved);
  EXPECT_EQ(std::string(saved->begin(), saved->end()), WithCrLf(kSmallMapText));
  // `SaveMap` leaves the modified flag set; the command that calls it is what clears the flag.
  EXPECT_TRUE(document.IsModified()) << "the save command clears the flag";

  document.SetEndPoint({3, 0});
  // (3, 0) lies outside the 3 by 3 map.
  EXPECT_EQ(document.SaveMap(files, "level.vmz"), SaveResult::kStartOrEndOutsideMap);
  document.SetEndPoint({2, 0});
  EXPECT_EQ(document.SaveMap(files, "../level.vmz"), SaveResult::kWriteFailed);
  EXPECT_EQ(document.SaveMap(files, "missing_folder/level.vmz"), SaveResult::kWriteFailed);
  // Each refused save leaves the earlier file's bytes as they were.
  EXPECT_EQ(*files.ReadAll("level.vmz", kMaxMapFileBytes), *saved) << "the file on disk is untouched";
}

}  // namespace
