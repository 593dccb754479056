// Damaged map files: each row changes one part of a small valid map and states whether the file is
// rejected or loads with the damaged item left out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/field/world_fixture.h"
#include "stagemap/gate_colours.h"
#include "stagemap/stage_map.h"

namespace {

constexpr std::string_view kBaseMap =
    "*START_POINT 0 0\n"
    "*END_POINT 3 2\n"
    "*UPPER_SHELL_COUNT 1\n"
    "*UPPER_SHELL 0\n"
    "\t*UPPER_SHELL_URL rock.dds\n"
    "\n*LOWER_SHELL_URL\tmap.dds\n\n"
    "*MAX_SHELL_WIDTH_HEIGHT 4 3\n\n"
    "*LOWER_SHELL\n"
    "2 20 12 2 \n"
    "2 7 7 2 \n"
    "12 2 2 2 \n"
    "\n*SIZZLE_SHELL\n"
    "0 -1 -1 -1 -1 115 -1 105 -1 160 0 -1 -1 -1 -1 0 -1 -1 -1 -1 \n"
    "0 -1 -1 -1 -1 0 -1 -1 -1 -1 0 -1 -1 -1 -1 0 -1 -1 -1 -1 \n"
    "0 -1 -1 -1 -1 0 -1 -1 -1 -1 0 -1 -1 -1 -1 0 -1 -1 -1 -1 \n"
    "\n\n*MATTER_COUNT 1\n\n"
    "*MATTER 0\n"
    "\t*MATTER_DATA_COUNT 1\n"
    "\t*MATTER_DATA\n"
    "\t1 1 0\n"
    "\t*REF 0\n"
    "*MATTER_END\n\n"
    "*GATE\n"
    "*GATE_COUNT 2\n"
    "2 0 0 2\n"
    "0 2 2 0\n"
    "\n\n*MAXUSE\n"
    "*MAXUSE_DIG 2\n"
    "*MAXUSE_STONE 1\n"
    "*MAXUSE_MUD 1\n"
    "*MAXUSE_FOOD 1\n"
    "*MAXUSE_DIRTY 1\n"
    "*MAXUSE_GO 1\n"
    "*MAXUSE_MINE 1\n"
    "*MAXUSE_END\n";

constexpr std::string_view kMatterBlock =
    "*MATTER 0\n\t*MATTER_DATA_COUNT 1\n\t*MATTER_DATA\n\t1 1 0\n\t*REF 0\n*MATTER_END\n";
constexpr std::string_view kGateLines = "*GATE_COUNT 2\n2 0 0 2\n0 2 2 0\n";

std::string Repeat(int times, const std::function<std::string(int)>& line) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line(i);
  return text;
}

std::string Matter(std::string_view slot, std::string_view count, std::string_view points, std::string_view ref) {
  return "*MATTER " + std::string(slot) + "\n\t*MATTER_DATA_COUNT " + std::string(count) + "\n\t*MATTER_DATA\n" +
         std::string(points) + "\t*REF " + std::string(ref) + "\n*MATTER_END\n";
}

struct FaultCase {
  const char* name;
  std::string_view find;    // the part of the base map to change
  std::string replacement;  // what it becomes
  bool loads;
  std::function<void(const StageWorld&)> check = [](const StageWorld&) {};
  bool after_base_level = false;  // load the base map first, so nothing of it may linger
  std::string_view trace = {};    // the one trace line the load writes, if any
};

void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

const MatterRecord& Slot(const StageWorld& world, int slot) { return world.GetMatters()[slot]; }

const FaultCase kCases[] = {
    // The size must be 1 to 100 each way and come before the grids.
    {"SizeAboveHundred", "*MAX_SHELL_WIDTH_HEIGHT 4 3", "*MAX_SHELL_WIDTH_HEIGHT 101 3", false},
    {"SizeZero", "*MAX_SHELL_WIDTH_HEIGHT 4 3", "*MAX_SHELL_WIDTH_HEIGHT 4 0", false},
    {"SizeNegative", "*MAX_SHELL_WIDTH_HEIGHT 4 3", "*MAX_SHELL_WIDTH_HEIGHT -4 3", false},
    {"SizeAfterTheGrids", "*MAX_SHELL_WIDTH_HEIGHT 4 3\n\n*LOWER_SHELL\n2 20 12 2 \n2 7 7 2 \n12 2 2 2 \n",
     "*LOWER_SHELL\n2 20 12 2 \n2 7 7 2 \n12 2 2 2 \n*MAX_SHELL_WIDTH_HEIGHT 4 3\n", false},
    // A size beyond the layers' room, wherever it stands, rejects the file before any later line indexes a
    // layer with it: objects and gates far outside the room follow each of these lines.
    {"SizeAboveHundredAfterTheGrids", "*MAXUSE_END\n",
     "*MAXUSE_END\n*MAX_SHELL_WIDTH_HEIGHT 4 500\n" + Matter("5", "1", "1 400 0\n", "0") +
         "*GATE_COUNT 2\n1 400 2 450\n2 450 1 400\n*MAX_SHELL_WIDTH_HEIGHT 4 3\n",
     false},
    {"SizeWithOneNumberAfterTheGrids", "*MAXUSE_END\n",
     "*MAXUSE_END\n*MAX_SHELL_WIDTH_HEIGHT 500\n" + Matter("5", "1", "400 2 0\n", "0") +
         "*GATE_COUNT 2\n400 2 450 1\n450 1 400 2\n*MAX_SHELL_WIDTH_HEIGHT 4\n",
     false},
    {"SizeAboveHundredBeforeTheObjects", "*MAX_SHELL_WIDTH_HEIGHT 4 3\n\n",
     "*MAX_SHELL_WIDTH_HEIGHT 4 3\n\n*MAX_SHELL_WIDTH_HEIGHT 4 300\n" + Matter("7", "1", "2 250 0\n", "0") +
         "*MAX_SHELL_WIDTH_HEIGHT 4 3\n",
     false},
    // Start and end inside the map.
    {"StartOutside", "*START_POINT 0 0", "*START_POINT 4 0", false},
    {"EndOutside", "*END_POINT 3 2", "*END_POINT 3 -1", false},
    // An object in a slot outside 0 to 49 is skipped whole.
    {"SlotFifty", kMatterBlock, Matter("50", "1", "1 1 0\n", "0"), true,
     [](const StageWorld& world) {
       for (const MatterRecord& slot : world.GetMatters()) EXPECT_FALSE(slot.used);
       EXPECT_FALSE(world.GetCovers().At(1, 1).covered);
     }},
    {"SlotNegativeThenValid", kMatterBlock, Matter("-1", "1", "2 1 0\n", "0") + Matter("3", "1", "1 1 4\n", "0"), true,
     [](const StageWorld& world) {
       EXPECT_FALSE(Slot(world, 0).used);
       EXPECT_TRUE(Slot(world, 3).used);
       EXPECT_EQ(Slot(world, 3).points, (std::vector<MatterPoint>{{1, 1, 4}}));
       EXPECT_FALSE(world.GetCovers().At(2, 1).covered);
     }},
    // At most 100 points are kept; a negative count reads none.
    {"HundredAndFiftyPoints", kMatterBlock,
     Matter("0", "150",
            Repeat(150,
                   [](int i) {
                     return std::to_string(i % 4) + " " + std::to_string(i / 4 % 3) + " " + std::to_string(i) + "\n";
                   }),
            "0"),
     true,
     [](const StageWorld& world) {
       ASSERT_EQ(Slot(world, 0).points.size(), 100u);
       EXPECT_EQ(Slot(world, 0).points.back(), (MatterPoint{3, 0, 99}));
     }},
    {"NegativePointCount", kMatterBlock, Matter("0", "-3", "1 1 0\n", "0"), true,
     [](const StageWorld& world) {
       EXPECT_TRUE(Slot(world, 0).points.empty());
       EXPECT_FALSE(world.GetCovers().At(1, 1).covered);
     }},
    // Points outside the map are dropped.
    {"PointsOutsideTheMap", kMatterBlock, Matter("0", "4", "4 1 0\n1 -1 1\n1 1 2\n200 200 3\n", "0"), true,
     [](const StageWorld& world) {
       EXPECT_EQ(Slot(world, 0).points, (std::vector<MatterPoint>{{1, 1, 2}}));
     }},
    // A size line after the objects leaves out their points outside the map it makes.
    {"SizeShrinksAfterTheObjects", "*MAXUSE_END\n",
     "*MAXUSE_END\n" + Matter("4", "2", "1 1 5\n3 2 6\n", "0") + "*END_POINT 1 1\n*MAX_SHELL_WIDTH_HEIGHT 2 2\n", true,
     [](const StageWorld& world) {
       EXPECT_EQ(Slot(world, 4).points, (std::vector<MatterPoint>{{1, 1, 5}}));
       EXPECT_EQ(Slot(world, 0).points, (std::vector<MatterPoint>{{1, 1, 0}}));
     }},
    // Image lines beyond 50 are ignored; the base map's image is the first of them.
    {"FiftyOneMoreImages", "*MAXUSE_END\n",
     "*MAXUSE_END\n" + Repeat(51, [](int i) { return "\t*UPPER_SHELL_URL image" + std::to_string(i) + ".dds\n"; }) +
         Matter("1", "1", "2 1 0\n", "49") + Matter("2", "1", "3 1 0\n", "50"),
     true,
     [](const StageWorld& world) {
       EXPECT_EQ(Slot(world, 1).image, "image\\image48.dds");
       EXPECT_TRUE(Slot(world, 1).used);
       EXPECT_TRUE(Slot(world, 2).used);
       EXPECT_EQ(Slot(world, 2).image, "");
     }},
    // An image index outside the images read names no image; the ended block is still an object over its cells.
    {"RefBeyondTheImages", "\t*REF 0", "\t*REF 1", true,
     [](const StageWorld& world) {
       EXPECT_TRUE(Slot(world, 0).used);
       EXPECT_EQ(Slot(world, 0).ref, -1);
       EXPECT_EQ(Slot(world, 0).image, "");
       EXPECT_TRUE(world.GetCovers().At(1, 1).covered);
     }},
    // An object's points cover their cells as they are read, even in a block that is never ended.
    {"BlockCutBeforeItsEnd", "\t*REF 0\n*MATTER_END\n", "", true,
     [](const StageWorld& world) {
       EXPECT_FALSE(Slot(world, 0).used);
       EXPECT_TRUE(world.GetCovers().At(1, 1).covered);
       EXPECT_FALSE(world.GetCovers().At(2, 1).covered);
     }},
    {"RefNegative", "\t*REF 0", "\t*REF -1", true,
     [](const StageWorld& world) {
       EXPECT_TRUE(Slot(world, 0).used);
       EXPECT_EQ(Slot(world, 0).image, "");
     }},
    // More than 64 gate lines load; line i takes colour i mod 64.
    {"SixtySixGateLines", kGateLines, "*GATE_COUNT 66\n" + Repeat(66, [](int) { return std::string("2 0 0 2\n"); }),
     true,
     [](const StageWorld& world) {
       plat::LcgRandom same_sequence;
       EXPECT_EQ(world.GetGates().At(2, 0).colour, DrawGateColours(66, same_sequence)[65 % 64]);
     }},
    // Gate lines that leave the map or land on another kind are ignored; a short list ends early.
    {"GateEndOutside", kGateLines, "*GATE_COUNT 2\n2 0 4 2\n0 2 2 0\n", true,
     [](const StageWorld& world) {
       EXPECT_EQ(world.GetGates().At(0, 2).partner_x, 2);
       EXPECT_FALSE(world.GetGates().At(4, 2).used);
     }},
    {"GateOnPaper", kGateLines, "*GATE_COUNT 2\n2 0 1 0\n-1 0 0 2\n", true,
     [](const StageWorld& world) {
       EXPECT_FALSE(world.GetGates().At(2, 0).used);
       EXPECT_FALSE(world.GetGates().At(1, 0).used);
       EXPECT_FALSE(world.GetGates().At(0, 2).used);
     }},
    {"GateListCutShort", kGateLines, "*GATE_COUNT 9\n2 0 0 2\n0 2\n", true,
     [](const StageWorld& world) {
       EXPECT_TRUE(world.GetGates().At(2, 0).used);
       EXPECT_EQ(world.GetToolUses()[0].maximum, 2);
     }},
    // A level without gate lines keeps no gate of the level before.
    {"GatesOfTheLevelBefore", kGateLines, "", true,
     [](const StageWorld& world) {
       EXPECT_FALSE(world.GetGates().At(2, 0).used);
       EXPECT_FALSE(world.GetGates().At(0, 2).used);
     },
     true},
    // A point list cut short keeps the points read and uses no value it did not read.
    {"PointListCutShort", kMatterBlock, Matter("0", "3", "1 1 0\n2\n", "0"), true,
     [](const StageWorld& world) {
       EXPECT_TRUE(Slot(world, 0).used);
       EXPECT_EQ(Slot(world, 0).points, (std::vector<MatterPoint>{{1, 1, 0}}));
     }},
    // Nothing of the level before lingers; the lower layer is required.
    {"NoLimitLines", "*MAXUSE_DIG 2\n*MAXUSE_STONE 1\n", "", true,
     [](const StageWorld& world) {
       EXPECT_EQ(world.GetToolUses()[0], (ToolUse{0, 0}));
       EXPECT_EQ(world.GetToolUses()[1], (ToolUse{0, 0}));
       EXPECT_EQ(world.GetToolUses()[2], (ToolUse{1, 1}));
     },
     true},
    {"NoAtlasLine", "\n*LOWER_SHELL_URL\tmap.dds\n", "", true,
     [](const StageWorld& world) { EXPECT_EQ(world.GetLowerAtlas(), ""); }, true},
    {"EdgeGridCutShort", "115 -1 105 -1 160", "*MATTER_COUNT 1", true,
     [](const StageWorld& world) {
       EXPECT_EQ(world.GetEdgeLayer().At(1, 0), SizzleCell{});
       EXPECT_EQ(world.GetEdgeLayer().At(0, 1), SizzleCell{});
     },
     true},
    {"NoLowerLayer", "*LOWER_SHELL\n", "", false},
    // Names must be bare file names; an object whose image is refused has none.
    {"AtlasLeavesItsFolder", "map.dds", "../secret.dds", true,
     [](const StageWorld& world) { EXPECT_EQ(world.GetLowerAtlas(), "image\\map.dds"); }, false,
     "tile atlas name refused, map.dds used: ../secret.dds"},
    {"ImageWithAbsolutePath", "rock.dds", "/etc/passwd", true,
     [](const StageWorld& world) { EXPECT_EQ(Slot(world, 0).image, ""); }},
    {"ImageWithBackslash", "rock.dds", "sub\\rock.dds", true,
     [](const StageWorld& world) { EXPECT_EQ(Slot(world, 0).image, ""); }},
    {"HiddenImage", "rock.dds", ".rock.dds", true,
     [](const StageWorld& world) { EXPECT_EQ(Slot(world, 0).image, ""); }},
    // A refused or missing image name keeps its index: the images after it keep theirs.
    {"RefusedImageKeepsItsIndex", "*MAXUSE_END\n",
     "*MAXUSE_END\n\t*UPPER_SHELL_URL ../tree.dds\n\t*UPPER_SHELL_URL\n\t*UPPER_SHELL_URL tree.dds\n" +
         Matter("1", "1", "2 1 0\n", "1") + Matter("2", "1", "3 1 0\n", "2") + Matter("3", "1", "3 0 0\n", "3"),
     true,
     [](const StageWorld& world) {
       EXPECT_EQ(Slot(world, 1).image, "");
       EXPECT_EQ(Slot(world, 2).image, "");
       EXPECT_TRUE(Slot(world, 3).used);
       EXPECT_EQ(Slot(world, 3).ref, 3);
       EXPECT_EQ(Slot(world, 3).image, "image\\tree.dds");
       EXPECT_TRUE(world.GetCovers().At(2, 1).covered) << "its points still cover their cells";
     }},
    // Numbers are read as C's "%d" reads them, from lines of any length.
    {"NumberWithLettersAfterIt", "*MAXUSE_DIG 2", "*MAXUSE_DIG 3x", true,
     [](const StageWorld& world) { EXPECT_EQ(world.GetToolUses()[0].maximum, 3); }},
    {"LongKeyLine", "*MAXUSE_DIG 2", "*MAXUSE_DIG" + std::string(300, ' ') + "5", true,
     [](const StageWorld& world) { EXPECT_EQ(world.GetToolUses()[0].maximum, 5); }},
    // Maximums stay within 0 to 999.
    {"NegativeMaximum", "*MAXUSE_DIG 2", "*MAXUSE_DIG -5", true,
     [](const StageWorld& world) {
       EXPECT_EQ(world.GetToolUses()[0], (ToolUse{0, 0}));
     }},
    {"HugeMaximum", "*MAXUSE_MINE 1", "*MAXUSE_MINE 2147483647", true,
     [](const StageWorld& world) {
       EXPECT_EQ(world.GetToolUses()[6], (ToolUse{999, 999}));
     }},
};

class DamagedMap : public WorldFixture, public testing::WithParamInterface<FaultCase> {};

TEST_P(DamagedMap, RejectedOrLoadsWithoutIt) {
  const FaultCase& fault = GetParam();
  std::string text(kBaseMap);
  const size_t at = text.find(fault.find);
  ASSERT_NE(at, std::string::npos);
  ASSERT_EQ(text.find(fault.find, at + 1), std::string::npos) << "the part to change must be unique";
  text.replace(at, fault.find.size(), fault.replacement);
  if (fault.after_base_level) {
    ASSERT_TRUE(LoadText(kBaseMap));
  }

  EXPECT_EQ(LoadText(text), fault.loads);
  EXPECT_EQ(world.IsLoaded(), fault.loads);
  if (fault.loads) {
    EXPECT_TRUE(dialogs.MessageBoxes().empty());
    EXPECT_FALSE(window.QuitRequested());
    if (fault.trace.empty()) {
      EXPECT_TRUE(trace.Lines().empty());
    } else {
      ASSERT_EQ(trace.Lines().size(), 1u);
      EXPECT_NE(trace.Lines()[0].find(fault.trace), std::string::npos) << trace.Lines()[0];
    }
    fault.check(world);
  } else {
    ASSERT_EQ(dialogs.MessageBoxes().size(), 1u);
    EXPECT_EQ(dialogs.MessageBoxes()[0].text, "level.vmz 파일을 열지 못했습니다.");
    EXPECT_EQ(dialogs.MessageBoxes()[0].title, "Open Error");
    EXPECT_EQ(dialogs.MessageBoxes()[0].buttons, plat::DialogButtons::kOk);
    EXPECT_TRUE(window.QuitRequested());
    EXPECT_EQ(world.KindAt(5 * 24, 5 * 24), CellKind::kNone);
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedMap, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FaultCase>& param_info) { return param_info.param.name; });

// A file that cannot be opened, or one larger than any map (refused unread, though it starts as a good map),
// is a failed load, not a cleared level that claims to be loaded.
class UnreadableMap : public WorldFixture, public testing::WithParamInterface<std::string_view> {};

TEST_P(UnreadableMap, FailsShowsTheOpenErrorAndQuits) {
  folder.WriteSparse("mapdata/data0_1.vmz", std::vector<uint8_t>(kBaseMap.begin(), kBaseMap.end()),
                     kMaxMapFileBytes + 1);
  ASSERT_TRUE(LoadText(kBaseMap));
  EXPECT_FALSE(world.LoadMap(GetParam()));
  EXPECT_FALSE(world.IsLoaded());
  ASSERT_EQ(dialogs.MessageBoxes().size(), 1u);
  EXPECT_EQ(dialogs.MessageBoxes()[0].text, std::string(GetParam()) + " 파일을 열지 못했습니다.");
  EXPECT_EQ(dialogs.MessageBoxes()[0].title, "Open Error");
  EXPECT_TRUE(window.QuitRequested());
  EXPECT_EQ(world.GetWidth(), 0);
  EXPECT_EQ(world.GetToolUses(), MaxUseTable{});
  EXPECT_FALSE(world.GetGates().At(2, 0).used);
  EXPECT_FALSE(world.GetMatters()[0].used);
  EXPECT_FALSE(world.PlaceTool(10, 10, CellKind::kEmpty));
}

INSTANTIATE_TEST_SUITE_P(MissingOrOversized, UnreadableMap,
                         testing::Values("mapdata\\data9_9.vmz", "mapdata\\data0_1.vmz"));

}  // namespace
