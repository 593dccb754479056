/*
 * Checks how the editor reads map text: bad files that must leave the document as it was, missing
 * or damaged lines that keep earlier values or are left out, and how gate records and object
 * images come through a later save and a game load. `Replace` edits the text built by
 * `MapTextBuilder` for `BaseMap`. The `MapReader` fixture writes that text into a temporary folder
 * and loads it into the document. The parameterised `EditorReadFaults` suite then requires that
 * writing a damaged map and reading it back gives the same text again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editor/model/document_fixture.h"
#include "editor/model/editor_map_reader.h"
#include "editor/model/game_loader.h"
#include "editor/model/unlinked_gate.h"
#include "platform/fakes/temp_folder.h"
#include "platform/files.h"
#include "stagemap/stage_map.h"
#include "stagemap/stage_map_writer.h"
#include "support/map_text_builder.h"

namespace {

// Only the first match is replaced. A pattern that is not found fails the test and returns the
// text unchanged, so a stale pattern cannot pass silently.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A 4 by 3 map with an object in slot 0 over (1, 1) and (2, 1).
std::string BaseMap() {
  MapTextBuilder builder;
  builder.ground = {"....", ".GG.", "...."};
  builder.end = {3, 2};
  builder.maximums = {1, 2, 3, 4, 5, 6, 7};
  builder.object_cells = {{1, 1}, {2, 1}};
  return builder.Build();
}

class MapReader : public DocumentFixture {
 protected:
  // Each call overwrites the same file, so later loads in one test read into the document left by
  // the earlier ones.
  bool Load(std::string_view text) {
    folder.Write("level.vmz", std::vector<uint8_t>(text.begin(), text.end()));
    return document.LoadMap(files, "level.vmz");
  }
  const StageMap& Map() const { return document.GetMap(); }

  plat::TempFolder folder;
  plat::Files files{folder.Path()};
};

TEST_F(MapReader, FilesThatMakeNoMapLeaveTheDocumentAsItWas) {
  struct Case {
    const char* name;
    std::string text;
  };
  // Each text lacks something a map cannot do without: a size, a size in range (0 and 101 are
  // refused), the lower layer, or any text at all.
  const Case cases[] = {
      {"no size", Replace(BaseMap(), "*MAX_SHELL_WIDTH_HEIGHT 4 3", "")},
      {"width 0", Replace(BaseMap(), "*MAX_SHELL_WIDTH_HEIGHT 4 3", "*MAX_SHELL_WIDTH_HEIGHT 0 3")},
      {"height 101", Replace(BaseMap(), "*MAX_SHELL_WIDTH_HEIGHT 4 3", "*MAX_SHELL_WIDTH_HEIGHT 4 101")},
      {"no lower layer", Replace(BaseMap(), "*LOWER_SHELL\n", "*LOWER\n")},
      {"empty", ""},
  };
  // The 20 by 20 map must survive each failed load with its width and modified flag as they were.
  document.NewMap(20, 20);
  for (const Case& c : cases) {
    EXPECT_FALSE(Load(c.text)) << c.name;
    EXPECT_EQ(document.GetWidth(), 20) << c.name;
    EXPECT_TRUE(document.IsModified()) << c.name;
  }
  EXPECT_FALSE(document.LoadMap(files, "missing.vmz"));
  // A name that climbs out of the folder is refused in the same way as a missing file.
  EXPECT_FALSE(document.LoadMap(files, "../level.vmz"));
  EXPECT_EQ(document.GetWidth(), 20);
}

TEST_F(MapReader, FieldsWhoseLinesAreMissingKeepTheirEarlierValues) {
  // The first load sets the values that the second one, with its broken lines, must keep.
  ASSERT_TRUE(Load(Replace(BaseMap(), "*LOWER_SHELL_URL\tmap.dds", "*LOWER_SHELL_URL\tcave.dds")));
  document.SetStartPoint({4, 5});
  document.SetEndPoint({6, 7});
  document.SetUseLimits({9, 9, 9, 9, 9, 9, 9});
  std::string text = Replace(BaseMap(), "*END_POINT 3 2", "*END_POINT x");
  text = Replace(text, "*START_POINT", "*STARTING");
  text = Replace(text, "*MAXUSE_DIG 1", "");
  text = Replace(text, "*LOWER_SHELL_URL\tmap.dds", "*LOWER_SHELL_URL");
  ASSERT_TRUE(Load(text));
  EXPECT_EQ(document.GetStartPoint(), (IntPoint{4, 5}));
  EXPECT_EQ(document.GetEndPoint(), (IntPoint{6, 7}));
  // Only the dig limit's line is removed, so only the first entry keeps the 9 set before; the
  // others are read from the file.
  EXPECT_EQ(document.GetUseLimits(), (std::array<int, kToolCount>{9, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(Map().lower_atlas, "cave.dds");
}

TEST_F(MapReader, CrLfAndLfReadAlike) {
  const std::string lf = BaseMap();
  std::string crlf;
  // Every '\n' becomes "\r\n", so the two texts differ only in their line ends.
  for (const char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  ASSERT_TRUE(Load(lf));
  const StageMap from_lf = Map();
  ASSERT_TRUE(Load(crlf));
  EXPECT_TRUE(Map().lower == from_lf.lower);
  EXPECT_EQ(Map().matters[0].points, from_lf.matters[0].points);
  EXPECT_EQ(Map().upper_images, (std::vector<std::string>{"rock.dds"}));
  EXPECT_EQ(document.GetUseLimits(), (std::array<int, kToolCount>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(document.GetEndPoint(), (IntPoint{3, 2}));
}

// A map read over a larger one that had paper, gates and an object keeps nothing of it: it is the map a
// fresh read gives.
TEST_F(MapReader, AMapReadIntoAUsedMapIsTheMapAFreshReadGives) {
  MapTextBuilder large;
  large.ground = EmptyGround(30, 20);
  large.ground[19][29] = 'G';
  large.ground[5][25] = 'G';
  large.ground[10][12] = 'P';
  large.gate_pairs = {{{29, 19}, {25, 5}}};
  large.object_cells = {{20, 15}};
  large.end = {29, 18};
  StageMap map;
  // Reading into the same `StageMap` twice must leave nothing of the larger first map, such as its
  // gates, paper or object cells. This is compared with a read into a fresh map, both field by
  // field and through the written text.
  ASSERT_TRUE(ReadEditorMap(large.Build(), random, map));
  ASSERT_TRUE(ReadEditorMap(BaseMap(), random, map));

  const std::optional<StageMap> fresh = ReadEditorMap(BaseMap(), random);
  ASSERT_TRUE(fresh);
  EXPECT_TRUE(map.lower == fresh->lower);
  EXPECT_TRUE(map.edges == fresh->edges);
  EXPECT_TRUE(map.gates == fresh->gates);
  EXPECT_EQ(WriteStageMap(map), WriteStageMap(*fresh));
}

TEST_F(MapReader, DamagedPartsAreLeftOutAndTheRestIsRead) {
  std::string text = BaseMap();
  // Slot 0's block is renamed to slot 60, which must be dropped, and a block for slot 7 is added.
  // Of its three points, (9, 9) and the huge values lie off the 4 by 3 map, and image index 4
  // names no image.
  text = Replace(text, "*MATTER 0", "*MATTER 60");
  text = Replace(text, "*MATTER_COUNT 1\n\n",
                 "*MATTER_COUNT 2\n\n*MATTER 7\n\t*MATTER_DATA_COUNT 3\n\t*MATTER_DATA\n"
                 "\t3.5 1.25 12\n\t9 9 13\n\t1e30 -1e30 14\n\t*REF 4\n*MATTER_END\n\n");
  // Of the three gate lines, the third points to column 40, off the map, so (1, 1) must keep the
  // partner (2, 1) from the first line.
  text = Replace(text, "*GATE_COUNT 0\n", "*GATE_COUNT 3\n1 1 2 1\n2 1 1 1\n1 1 40 1\n");
  text = Replace(text, "*UPPER_SHELL_URL rock.dds", "*UPPER_SHELL_URL ../rock.dds");
  ASSERT_TRUE(Load(text));

  EXPECT_FALSE(Map().matters[0].used) << "the block of slot 60";
  const MatterRecord& slot = Map().matters[7];
  EXPECT_TRUE(slot.used);
  EXPECT_EQ(slot.points, (std::vector<MatterPoint>{{3.5f, 1.25f, 12}})) << "the points off the map are left out";
  EXPECT_EQ(slot.ref, 4);
  EXPECT_EQ(slot.image, "") << "no image with that index";
  EXPECT_EQ(Map().upper_images, (std::vector<std::string>{"../rock.dds"})) << "a name with a folder keeps its place";
  EXPECT_TRUE(document.IsSlotMarked(7));
  EXPECT_EQ(Map().matter_count, 2);
  EXPECT_TRUE(Map().gates.At(1, 1).used);
  EXPECT_EQ(Map().gates.At(1, 1).partner_x, 2) << "the line leaving the map is left out";
  EXPECT_EQ(Map().gates.At(1, 1).colour, Map().gates.At(2, 1).colour);
}

TEST_F(MapReader, ShortGridsAndMissingNumbersLeaveTheirFieldsAsTheyWere) {
  std::string text = BaseMap();
  // Rows 1 and 2 are cut down to one row with two numbers, so only (0, 1) and (1, 1) get values.
  text = Replace(text, "2 12 12 2 \n2 2 2 2 \n", "2 12 \n");
  // A start line with one number sets x to 2 and keeps y as it was, 0.
  text = Replace(text, "*START_POINT 0 0", "*START_POINT 2");
  ASSERT_TRUE(Load(text));
  EXPECT_EQ(Map().lower.At(1, 1).kind, CellKind::kGate);
  EXPECT_EQ(Map().lower.At(2, 1).kind, CellKind::kNone) << "the rest of the grid stays cleared";
  EXPECT_EQ(document.GetStartPoint(), (IntPoint{2, 0}));
}

TEST_F(MapReader, AStartOffTheMapIsReadButNotSavedUntilMoved) {
  // Reading accepts a start off the map; saving refuses it until the start is moved back onto the
  // map.
  ASSERT_TRUE(Load(Replace(BaseMap(), "*START_POINT 0 0", "*START_POINT 9 9")));
  EXPECT_EQ(document.GetStartPoint(), (IntPoint{9, 9}));
  EXPECT_EQ(document.SaveMap(files, "level.vmz"), SaveResult::kStartOrEndOutsideMap);
  document.SetStartPoint({0, 0});
  EXPECT_EQ(document.SaveMap(files, "level.vmz"), SaveResult::kSaved);
}

// A loaded map's gate records that no line wrote name no partner, as on a new map, wherever they lie.
TEST_F(MapReader, GateRecordsWithoutALineAreUnlinked) {
  MapTextBuilder builder;
  builder.ground = {"G..G", "....", "G..."};
  builder.end = {3, 1};
  builder.gate_pairs = {{{0, 0}, {3, 0}}};
  ASSERT_TRUE(Load(builder.Build()));
  // (3, 0) names (0, 0) through its line, while the gate cell at (0, 2) and cells that are not
  // gates get `kUnlinkedGate`.
  EXPECT_EQ(Map().gates.At(3, 0).partner_x, 0);
  for (const IntPoint cell : {IntPoint{0, 2}, IntPoint{1, 1}, IntPoint{kLayerSide - 1, kLayerSide - 1}}) {
    EXPECT_EQ(Map().gates.At(cell.x, cell.y), kUnlinkedGate) << cell.x << "," << cell.y;
  }
}

TEST_F(MapReader, AGateCellWithoutALineChangesOnlyItselfWhenPaintedOver) {
  ASSERT_TRUE(Load(BaseMap()));
  // The two gate cells in `BaseMap` have no gate lines, so painting over (2, 1) changes only that
  // cell; the other gate cell and the ground elsewhere are untouched.
  Click(CellKind::kStone, ToolMode::kOneCell, 2, 1);
  EXPECT_EQ(Map().lower.At(2, 1).kind, CellKind::kStone);
  EXPECT_EQ(Map().lower.At(1, 1).kind, CellKind::kGate);
  EXPECT_EQ(Map().lower.At(0, 0).kind, CellKind::kEmpty);
}

// A drag that sets a first gate end and goes on to a gate cell without a line pairs the two.
TEST_F(MapReader, ADragPairsANewEndWithAGateCellWithoutALine) {
  ASSERT_TRUE(Load(BaseMap()));
  Click(CellKind::kGate, ToolMode::kOneCell, 0, 0);
  // With the button held, the click on (0, 0) and the move onto (1, 1) make one drag from the
  // pending end onto a gate cell that has no line.
  held = true;
  ClickAt(0, 0);
  ClickAt(1, 1);
  EXPECT_EQ(Map().lower.At(0, 0).kind, CellKind::kGate);
  EXPECT_EQ(Map().gates.At(1, 1).partner_x, 0);
  EXPECT_EQ(Map().lower.At(2, 1).kind, CellKind::kGate) << "a cell without a line stays as it is";
  EXPECT_FALSE(Map().gates.At(2, 1).used);
}

// A stale gate end, whose partner has been paired again since, changes only itself when painted over.
TEST_F(MapReader, AStaleGateEndSparesAPair) {
  MapTextBuilder builder;
  builder.ground = {"G..G", "....", "...G"};
  builder.end = {3, 2};
  // (3, 2) names (0, 0), but (0, 0) and (3, 0) name each other, so (3, 2) is a stale end.
  builder.gate_pairs = {{{3, 2}, {0, 0}}, {{0, 0}, {3, 0}}, {{3, 0}, {0, 0}}};
  ASSERT_TRUE(Load(builder.Build()));
  ASSERT_EQ(Map().gates.At(3, 2).partner_x, 0);

  Click(CellKind::kStone, ToolMode::kOneCell, 3, 2);
  EXPECT_EQ(Map().lower.At(3, 2).kind, CellKind::kStone);
  EXPECT_EQ(Map().lower.At(0, 0).kind, CellKind::kGate);
  EXPECT_TRUE(Map().gates.At(0, 0).used);
  EXPECT_TRUE(GatesPaired(Map().lower, Map().gates, Map().width, Map().height));
}

// Image names the editor will not load keep their places, so the objects after them keep their images, and
// the names go back into the file as they came; the game then draws the objects whose images it may load.
TEST_F(MapReader, RefusedImagesThroughSaveAndGame) {
  // The first image name is one the editor refuses, so slot 0, which refers to index 0, gets no
  // image. The new slot 4 refers to index 1 and gets rock.dds.
  std::string text = Replace(BaseMap(), "\t*UPPER_SHELL_URL rock.dds\n",
                             "\t*UPPER_SHELL_URL /etc/rock.dds\n\t*UPPER_SHELL_URL rock.dds\n");
  text = Replace(text, "*MATTER_COUNT 1\n\n",
                 "*MATTER_COUNT 2\n\n*MATTER 4\n\t*MATTER_DATA_COUNT 1\n\t*MATTER_DATA\n\t3 2 0\n\t*REF 1\n"
                 "*MATTER_END\n\n");
  ASSERT_TRUE(Load(text));
  EXPECT_EQ(Map().upper_images, (std::vector<std::string>{"/etc/rock.dds", "rock.dds"}));
  EXPECT_EQ(Map().matters[0].image, "") << "never loaded";
  EXPECT_EQ(Map().matters[4].image, "rock.dds");

  ASSERT_EQ(document.SaveMap(files, "saved.vmz"), SaveResult::kSaved);
  const std::optional<plat::FileBytes> saved = files.ReadAll("saved.vmz", kMaxMapFileBytes);
  ASSERT_TRUE(saved);
  // The saved file keeps the refused name at index 0, so index 1 still names rock.dds for slot 4.
  EXPECT_NE(std::string(saved->begin(), saved->end())
                .find("*UPPER_SHELL 0\r\n\t*UPPER_SHELL_URL /etc/rock.dds\r\n*UPPER_SHELL 1\r\n"
                      "\t*UPPER_SHELL_URL rock.dds\r\n"),
            std::string::npos);

  GameLoader game(files, random);
  ASSERT_TRUE(game.world.LoadMap("saved.vmz"));
  EXPECT_TRUE(game.world.GetMatters()[0].used);
  EXPECT_EQ(game.world.GetMatters()[0].image, "");
  EXPECT_TRUE(game.world.GetMatters()[4].used);
  // The game keeps slot 0 but with no image, and gives slot 4 its image under the game's image
  // folder.
  EXPECT_EQ(game.world.GetMatters()[4].image, "image\\rock.dds");
}

// Each row damages the base map in one way. The editor reads what it can, and writing the map and reading
// it back gives the same text again.
struct ReadCase {
  // One row of the damaged-read suite: a name for the test, a list of (pattern, replacement) edits
  // applied in order to `BaseMap`, and checks run on the document after loading.
  const char* name;
  std::vector<std::pair<std::string_view, std::string>> changes;
  std::function<void(const MapDocument&)> check;
};

void PrintTo(const ReadCase& read_case, std::ostream* out) { *out << read_case.name; }

const ReadCase kReadCases[] = {
    {"RefusedImage",
     {{"\t*UPPER_SHELL_URL rock.dds\n",
       "\t*UPPER_SHELL_URL ../rock.dds\n\t*UPPER_SHELL_URL\n\t*UPPER_SHELL_URL tree.dds\n"},
      {"\t*REF 0", "\t*REF 2"}},
     [](const MapDocument& document) {
       EXPECT_EQ(document.GetMap().upper_images, (std::vector<std::string>{"../rock.dds", "", "tree.dds"}));
       EXPECT_EQ(document.GetMap().matters[0].ref, 2);
       EXPECT_EQ(document.GetMap().matters[0].image, "tree.dds");
     }},
    {"SizeShrinks",
     {{"*MAXUSE_END\n", "*MAXUSE_END\n*MAX_SHELL_WIDTH_HEIGHT 2 3\n"}},
     [](const MapDocument& document) {
       EXPECT_EQ(document.GetMap().matters[0].points, (std::vector<MatterPoint>{{1, 1, 0}}));
     }},
    {"LeadingDigits",
     {{"*MAXUSE_DIG 1", "*MAXUSE_DIG 3x"},
      {"*MAXUSE_STONE 2", "*MAXUSE_STONE x3"},
      {"*MAXUSE_MUD 3", "*MAXUSE_MUD +4"},
      {"\t1 1 0", "\t1.5 +1e0 0x"}},
     [](const MapDocument& document) {
       EXPECT_EQ(document.GetUseLimits(), (std::array<int, kToolCount>{3, 0, 4, 4, 5, 6, 7}));
       EXPECT_EQ(document.GetMap().matters[0].points, (std::vector<MatterPoint>{{1.5f, 1, 0}}))
           << "the letter ends the point list";
     }},
    {"LongLines",
     {{"*MAXUSE_DIG 1", "*MAXUSE_DIG" + std::string(300, '\t') + "9"}, {"rock.dds", std::string(300, 'r') + ".dds"}},
     [](const MapDocument& document) {
       EXPECT_EQ(document.GetUseLimits()[0], 9);
       EXPECT_EQ(document.GetMap().matters[0].image, std::string(300, 'r') + ".dds");
     }},
};

class EditorReadFaults : public MapReader, public testing::WithParamInterface<ReadCase> {};

// Writing the damaged map and reading it back must give the same text, so nothing the reader
// accepted is changed again by a second round.
TEST_P(EditorReadFaults, WriteThenReadIsAFixedPoint) {
  std::string text = BaseMap();
  for (const auto& [from, to] : GetParam().changes) text = Replace(text, from, to);
  ASSERT_TRUE(Load(text));
  GetParam().check(document);

  const std::string written = WriteStageMap(Map());
  const std::optional<StageMap> reread = ReadEditorMap(written, random);
  ASSERT_TRUE(reread);
  EXPECT_EQ(WriteStageMap(*reread), written);
}

INSTANTIATE_TEST_SUITE_P(Faults, EditorReadFaults, testing::ValuesIn(kReadCases),
                         [](const testing::TestParamInfo<ReadCase>& param_info) { return param_info.param.name; });

}  // namespace
