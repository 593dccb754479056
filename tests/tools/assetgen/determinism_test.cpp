// The same sources give the same data folder: a second run, here, writes exactly the bytes the build wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "built_data.h"
#include "platform/files.h"
#include "tools/assetgen/data_set.h"

namespace {

TEST(Determinism, ASecondRunGivesTheBuiltFolderByteForByte) {
  std::string error;
  const auto text = assetgen::TextRenderer::Open(error);
  ASSERT_TRUE(text) << error;
  const std::vector<assetgen::DataFile> files = assetgen::BuildDataSet(assetgen::PaintImages(*text));
  const plat::Files built(assets_test::BuiltDataFolder());
  std::set<std::string> written;
  for (const assetgen::DataFile& file : files) {
    written.insert(file.path);
    if (file.keep_existing) continue;  // the player's file may have moved on since
    const auto on_disk = built.ReadAll(file.path, file.bytes.size());
    ASSERT_TRUE(on_disk) << file.path;
    EXPECT_TRUE(std::ranges::equal(*on_disk, file.bytes)) << file.path << " differs between two runs";
  }
  int images = 0, sounds = 0, music = 0, maps = 0, editor_maps = 0;
  for (const std::string& path : written) {
    images += path.starts_with("image/") && path.ends_with(".dds");
    sounds += path.starts_with("sound/") && path.ends_with(".wav");
    music += path.starts_with("sound/") && path.ends_with(".mid");
    maps += path.starts_with("mapdata/") && path.ends_with(".vmz");
    editor_maps += path.starts_with("data/") && path.ends_with(".vmz");
  }
  EXPECT_EQ(images, 37);  // the 36 the game cuts from, and the window icon
  EXPECT_EQ(sounds, 26);
  EXPECT_EQ(music, 4);
  // The stages' 35 levels and the three maps offered to be picked; the editor's folder has the 35.
  EXPECT_EQ(maps, 38);
  EXPECT_EQ(editor_maps, 35);
  EXPECT_EQ(written.count("userdata.dat"), 1u);
}

}  // namespace
