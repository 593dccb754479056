#include <gtest/gtest.h>

#include <string>

#include "editor/model/document_fixture.h"
#include "editor/model/editor_map_reader.h"
#include "platform/files.h"
#include "support/data_folder.h"
#include "support/map_text_builder.h"

namespace {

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
  bool Load(std::string_view text) {
    folder.Write("level.vmz", std::vector<uint8_t>(text.begin(), text.end()));
    return document.LoadMap(files, "level.vmz");
  }
  const StageMap& Map() const { return document.GetMap(); }

  test_support::DataFolder folder;
  plat::Files files{folder.Path()};
};

TEST_F(MapReader, FilesThatMakeNoMapLeaveTheDocumentAsItWas) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"no size", Replace(BaseMap(), "*MAX_SHELL_WIDTH_HEIGHT 4 3", "")},
      {"width 0", Replace(BaseMap(), "*MAX_SHELL_WIDTH_HEIGHT 4 3", "*MAX_SHELL_WIDTH_HEIGHT 0 3")},
      {"height 101", Replace(BaseMap(), "*MAX_SHELL_WIDTH_HEIGHT 4 3", "*MAX_SHELL_WIDTH_HEIGHT 4 101")},
      {"no lower layer", Replace(BaseMap(), "*LOWER_SHELL\n", "*LOWER\n")},
      {"empty", ""},
  };
  document.NewMap(20, 20);
  for (const Case& c : cases) {
    dialogs = {};
    EXPECT_FALSE(Load(c.text)) << c.name;
    EXPECT_EQ(document.GetWidth(), 20) << c.name;
    EXPECT_TRUE(document.IsModified()) << c.name;
    ASSERT_EQ(dialogs.MessageBoxes().size(), 1u) << c.name;
    EXPECT_EQ(dialogs.MessageBoxes()[0].text, "level.vmz 파일을 열지 못했습니다.");
    EXPECT_EQ(dialogs.MessageBoxes()[0].title, "Open Error");
  }
  EXPECT_FALSE(document.LoadMap(files, "missing.vmz"));
  EXPECT_FALSE(document.LoadMap(files, "../level.vmz"));
  EXPECT_EQ(document.GetWidth(), 20);
}

TEST_F(MapReader, CrLfAndLfReadAlike) {
  const std::string lf = BaseMap();
  std::string crlf;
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

TEST_F(MapReader, DamagedPartsAreLeftOutAndTheRestIsRead) {
  std::string text = BaseMap();
  text = Replace(text, "*MATTER 0", "*MATTER 60");
  text = Replace(text, "*MATTER_COUNT 1\n\n",
                 "*MATTER_COUNT 2\n\n*MATTER 7\n\t*MATTER_DATA_COUNT 3\n\t*MATTER_DATA\n"
                 "\t3.5 1.25 12\n\t9 9 13\n\t1e30 -1e30 14\n\t*REF 4\n*MATTER_END\n\n");
  text = Replace(text, "*GATE_COUNT 0\n", "*GATE_COUNT 3\n1 1 2 1\n2 1 1 1\n1 1 40 1\n");
  text = Replace(text, "*UPPER_SHELL_URL rock.dds", "*UPPER_SHELL_URL ../rock.dds");
  ASSERT_TRUE(Load(text));

  EXPECT_FALSE(Map().matters[0].used) << "the block of slot 60";
  const MatterRecord& slot = Map().matters[7];
  EXPECT_TRUE(slot.used);
  EXPECT_EQ(slot.points, (std::vector<MatterPoint>{{3.5f, 1.25f, 12}})) << "the points off the map are left out";
  EXPECT_EQ(slot.ref, 4);
  EXPECT_EQ(slot.image, "") << "no image with that index";
  EXPECT_TRUE(Map().upper_images.empty()) << "a name with a folder";
  EXPECT_TRUE(document.IsSlotMarked(7));
  EXPECT_EQ(Map().matter_count, 2);
  EXPECT_TRUE(Map().gates.At(1, 1).used);
  EXPECT_EQ(Map().gates.At(1, 1).partner_x, 2) << "the line leaving the map is left out";
  EXPECT_EQ(Map().gates.At(1, 1).colour, Map().gates.At(2, 1).colour);
}

TEST_F(MapReader, ShortGridsAndMissingNumbersLeaveTheirFieldsAsTheyWere) {
  std::string text = BaseMap();
  text = Replace(text, "2 12 12 2 \n2 2 2 2 \n", "2 12 \n");
  text = Replace(text, "*START_POINT 0 0", "*START_POINT 2");
  ASSERT_TRUE(Load(text));
  EXPECT_EQ(Map().lower.At(1, 1).kind, CellKind::kGate);
  EXPECT_EQ(Map().lower.At(2, 1).kind, CellKind::kNone) << "the rest of the grid stays cleared";
  EXPECT_EQ(document.GetStartPoint(), (IntPoint{2, 0}));
}

TEST_F(MapReader, AStartOffTheMapIsReadButNotSavedUntilMoved) {
  ASSERT_TRUE(Load(Replace(BaseMap(), "*START_POINT 0 0", "*START_POINT 9 9")));
  EXPECT_EQ(document.GetStartPoint(), (IntPoint{9, 9}));
  EXPECT_EQ(document.SaveMap(files, "level.vmz"), SaveResult::kStartOrEndOutsideMap);
  document.SetStartPoint({0, 0});
  EXPECT_EQ(document.SaveMap(files, "level.vmz"), SaveResult::kSaved);
}

TEST_F(MapReader, AGateCellWithoutALineChangesOnlyItselfWhenPaintedOver) {
  ASSERT_TRUE(Load(BaseMap()));
  Click(CellKind::kStone, ToolMode::kOneCell, 2, 1);
  EXPECT_EQ(Map().lower.At(2, 1).kind, CellKind::kStone);
  EXPECT_EQ(Map().lower.At(1, 1).kind, CellKind::kGate);
  EXPECT_EQ(Map().lower.At(0, 0).kind, CellKind::kEmpty);
}

}  // namespace
