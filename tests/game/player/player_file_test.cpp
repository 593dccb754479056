#include "game/player/player_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/data_folder.h"

namespace {

namespace fs = std::filesystem;

class PlayerFileTest : public ::testing::Test {
 protected:
  void WriteFile(std::string_view text) const {
    data.Write(kPlayerFileName, std::vector<uint8_t>(text.begin(), text.end()));
  }
  std::string FileText() const {
    std::ifstream in(data.Path() / kPlayerFileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  size_t FilesInFolder() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(data.Path()), fs::directory_iterator()));
  }

  test_support::DataFolder data;
  plat::Files files{data.Path()};
};

TEST_F(PlayerFileTest, WrittenFileReadsBackAndReplacesTheOldOneWhole) {
  WriteFile("#ClearStage 1\n\n#Collection 0\n0 0 0 0 0 0 0 0 0 0 \n#Ranking\nOld 5\n");
  PlayerData player = ReadPlayerFile(files).value();
  EXPECT_EQ(player.progress, 1);
  EXPECT_EQ(player.ranking[0].name, "Old");
  player.progress = 2;
  player.ranking[0] = {"New", 77};

  ASSERT_TRUE(WritePlayerFile(files, player));
  EXPECT_EQ(FileText(), FormatPlayerData(player));
  const PlayerData back = ReadPlayerFile(files).value();
  EXPECT_EQ(back.progress, 2);
  EXPECT_EQ(back.ranking[0].name, "New");
  EXPECT_EQ(back.ranking[0].total, 77);
  EXPECT_EQ(FilesInFolder(), 1u) << "no temporary file is left behind";
}

TEST_F(PlayerFileTest, AMissingFileIsNeitherReadNorCreated) {
  EXPECT_FALSE(ReadPlayerFile(files).has_value());
  EXPECT_FALSE(WritePlayerFile(files, PlayerData{}));
  EXPECT_FALSE(fs::exists(data.Path() / kPlayerFileName));
  EXPECT_EQ(FilesInFolder(), 0u);

  // A folder of that name is no player file either.
  fs::create_directory(data.Path() / kPlayerFileName);
  EXPECT_FALSE(ReadPlayerFile(files).has_value());
  EXPECT_FALSE(WritePlayerFile(files, PlayerData{}));
  EXPECT_TRUE(fs::is_directory(data.Path() / kPlayerFileName));
}

TEST_F(PlayerFileTest, AFileWithoutWritePermissionKeepsItsContent) {
  const std::string old_text = "#ClearStage 4\r\n";
  WriteFile(old_text);
  fs::permissions(data.Path() / kPlayerFileName, fs::perms::owner_read | fs::perms::group_read);
  PlayerData player = ReadPlayerFile(files).value();
  EXPECT_EQ(player.progress, 4);
  player.progress = 5;
  EXPECT_FALSE(WritePlayerFile(files, player));
  EXPECT_EQ(FileText(), old_text);
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(PlayerFileTest, TheFileIsFoundWhateverTheCaseOfItsName) {
  data.Write("UserData.DAT", {'#', 'C', 'l', 'e', 'a', 'r', 'S', 't', 'a', 'g', 'e', ' ', '3'});
  EXPECT_EQ(ReadPlayerFile(files).value().progress, 3);
  ASSERT_TRUE(WritePlayerFile(files, PlayerData{}));
  EXPECT_EQ(ReadPlayerFile(files).value().progress, 1);
  EXPECT_EQ(FilesInFolder(), 1u);
}

}  // namespace
