// Every picture the programs load, under its exact name, decoded by the game's reader, covering every
// rectangle the programs cut from it.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "built_data.h"
#include "platform/files.h"
#include "platform/images/image.h"

namespace {

using assets_test::BuiltDataFolder;
using assets_test::Picture;

// A rectangle cut from a picture file, in pixels from the picture's top-left corner.
struct Cut {
  std::string file;
  int x, y, width, height;
};

// Cells of a grid: `columns` by `rows` cells of the given size from the origin.
void AddGrid(std::vector<Cut>& cuts, const std::string& file, int left, int top, int width, int height, int columns,
             int rows) {
  // Cells are added row by row, left to right. With left 272, width 18 and 10 columns, the x
  // values run 272, 290 and so on up to 434.
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      cuts.push_back({file, left + column * width, top + row * height, width, height});
    }
  }
}

std::vector<Cut> AllCuts() {
  std::vector<Cut> cuts;
  // The map atlas holds 20 tiles of 24 pixels per row, so code 45 is at x 5 × 24 = 120 and y 2 ×
  // 24 = 48. The 180 codes fill 9 rows, an area of 480 by 216 pixels.
  for (int code = 0; code < 180; ++code) cuts.push_back({"map.dds", code % 20 * 24, code / 20 * 24, 24, 24});
  cuts.push_back({"cur.dds", 0, 0, 24, 24});
  // The two text grids share x 272. The second one starts 18 pixels lower, with 4 rows of 13 cells
  // that reach x 272 + 13 × 18 = 506.
  AddGrid(cuts, "text.dds", 272, 0, 18, 18, 10, 1);
  AddGrid(cuts, "text.dds", 272, 18, 18, 18, 13, 4);
  cuts.push_back({"text.dds", 0, 0, 256, 74});
  cuts.push_back({"text.dds", 0, 74, 274, 74});
  cuts.push_back({"text.dds", 0, 294, 464, 88});
  cuts.push_back({"interface.dds", 58, 0, 198, 480});
  cuts.push_back({"interface.dds", 96, 480, 50, 3});
  cuts.push_back({"interface_play.dds", 58, 0, 198, 480});
  AddGrid(cuts, "mouse.dds", 0, 0, 32, 32, 4, 8);
  // Each character sheet is a grid of equal frames, 6 by 4 here, so Character_Data spans 6 × 89 =
  // 534 by 4 × 140 = 560 pixels.
  AddGrid(cuts, "Character_Data.dds", 0, 0, 89, 140, 6, 4);
  AddGrid(cuts, "Character_Data_lady.dds", 0, 0, 94, 117, 6, 4);
  AddGrid(cuts, "Character_Soda.dds", 0, 0, 100, 100, 6, 4);
  AddGrid(cuts, "Character_Data_Elite.dds", 0, 0, 102, 140, 6, 4);
  AddGrid(cuts, "Character_Data_Funeral.dds", 0, 0, 105, 190, 6, 4);
  AddGrid(cuts, "Character_Data_Head.dds", 0, 0, 118, 173, 4, 5);
  cuts.push_back({"inZorvworld.dds", 0, 0, 640, 480});
  // Normal and highlighted frames of the seven world objects.
  const std::array<int, 4> objects[] = {
      {593, 0, 324, 220},  {593, 220, 324, 220}, {0, 0, 265, 366},     {265, 0, 265, 366}, {0, 428, 72, 84},
      {72, 428, 72, 84},   {265, 365, 164, 147}, {429, 365, 164, 147}, {529, 75, 64, 145}, {529, 220, 64, 145},
      {917, 75, 107, 145}, {917, 220, 107, 145}, {917, 0, 107, 75},    {917, 365, 107, 75}};
  // Each array holds x, y, width and height in that order, unpacked by the structured binding.
  for (const auto& [x, y, width, height] : objects) cuts.push_back({"TitleObject.dds", x, y, width, height});
  cuts.push_back({"Sighboard.dds", 0, 0, 256, 128});
  cuts.push_back({"Normalboard.dds", 0, 0, 256, 128});
  for (const char* file : {"Effect_Gun.dds", "Effect_doong.dds", "Effect_Fire.dds", "Effect_Ice.dds", "Effect_Mine.dds",
                           "Mouse_Light.dds", "Effect_fink.dds", "Effect_Green.dds", "Effect_leaf.dds"}) {
    cuts.push_back({file, 0, 0, 32, 32});
  }
  for (const char* file : {"Effect_CreateEnemy.dds", "Effect_Land.dds", "zoomin.dds"})
    cuts.push_back({file, 0, 0, 64, 64});
  cuts.push_back({"Effect_Food.dds", 0, 0, 24, 24});
  cuts.push_back({"Effect_Light.dds", 0, 0, 100, 100});
  cuts.push_back({"mouse_cloud.dds", 0, 0, 194, 169});
  cuts.push_back({"mouse_cloud.dds", 194, 0, 148, 135});
  cuts.push_back({"mouse_cloud.dds", 0, 169, 90, 91});
  cuts.push_back({"mouse_cloud.dds", 89, 169, 122, 152});
  AddGrid(cuts, "Effect_Teleport.dds", 0, 0, 128, 102, 1, 4);
  cuts.push_back({"logo.dds", 0, 0, 170, 62});
  AddGrid(cuts, "Help.dds", 0, 0, 128, 64, 1, 7);
  cuts.push_back({"result.dds", 0, 0, 480, 480});
  cuts.push_back({"ranking.dds", 0, 0, 640, 480});
  cuts.push_back({"icon.dds", 0, 0, 64, 64});
  return cuts;
}

// directory_iterator does not descend into subfolders and yields only file names, so a subfolder
// of image would appear under its own name and break the comparison.
std::set<std::string> FilesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Only the right and bottom edges are checked, because every x and y in the table is zero or
// positive.
TEST(ImageFiles, EveryCutRectangleLiesInsideItsPicture) {
  const std::vector<Cut> cuts = AllCuts();
  for (const Cut& cut : cuts) {
    const plat::Image& image = Picture(cut.file);
    EXPECT_LE(cut.x + cut.width, image.width) << cut.file << " cut at x " << cut.x << " y " << cut.y;
    EXPECT_LE(cut.y + cut.height, image.height) << cut.file << " cut at x " << cut.x << " y " << cut.y;
  }
}

// The expected set is built from the cut table, so a new picture needs at least one cut listed for
// it. The 37 counts distinct files, not cuts. std::has_single_bit is false for 0, so a picture
// with no width or height also fails.
TEST(ImageFiles, TheFolderHoldsExactlyTheNamedPicturesAtPowerOfTwoSizes) {
  std::set<std::string> expected;
  for (const Cut& cut : AllCuts()) expected.insert(cut.file);
  EXPECT_EQ(expected.size(), 37u);
  EXPECT_EQ(FilesIn(BuiltDataFolder() / "image"), expected);
  for (const std::string& file : expected) {
    const plat::Image& image = Picture(file);
    EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(image.width))) << file << " width " << image.width;
    EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(image.height))) << file << " height " << image.height;
  }
}

// A spelling with a backslash and lower-case "ice" must read the same bytes as the canonical path.
TEST(ImageFiles, OtherSpellingsAndTheEditorsCopiesReachTheSamePictures) {
  const plat::Files files(BuiltDataFolder());
  EXPECT_EQ(files.ReadAll("image\\Effect_ice.dds", plat::kMaxPictureFileBytes),
            files.ReadAll("image/Effect_Ice.dds", plat::kMaxPictureFileBytes));
  // The editor's copies at the top of the folder must be regular files whose bytes match the
  // pictures under image/.
  for (const char* copy : {"map.dds", "cur.dds"}) {
    ASSERT_TRUE(std::filesystem::is_regular_file(BuiltDataFolder() / copy)) << copy;
    EXPECT_EQ(files.ReadAll(copy, plat::kMaxPictureFileBytes),
              files.ReadAll(std::string("image/") + copy, plat::kMaxPictureFileBytes))
        << copy;
  }
}

}  // namespace
