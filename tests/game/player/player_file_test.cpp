#include "game/player/player_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/fakes/temp_folder.h"
#include "support/replace_faults.h"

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

  plat::TempFolder data;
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

// Where the folder takes no new file, a writable player file is rewritten where it stands, longer or
// shorter than before; a read-only one is still left as it is, with the reason.
TEST_F(PlayerFileTest, InAFolderThatTakesNoNewFileTheFileIsRewrittenInPlace) {
  const plat::Files read_only_folder(data.Path(), test_support::InReadOnlyFolder());
  WriteFile("#ClearStage 1\n");
  const fs::file_status before = fs::status(data.Path() / kPlayerFileName);
  const auto inode = [this] {
    struct stat status {};
    ::stat((data.Path() / kPlayerFileName).c_str(), &status);
    return status.st_ino;
  };
  const ino_t first_inode = inode();
  PlayerData player = ReadPlayerFile(read_only_folder).value();
  player.progress = 2;
  player.ranking[0] = {"Somebody", 123456};
  ASSERT_TRUE(WritePlayerFile(read_only_folder, player));
  EXPECT_EQ(FileText(), FormatPlayerData(player));

  const std::string longer_than_next = FileText();
  player.ranking = {};
  ASSERT_TRUE(WritePlayerFile(read_only_folder, player));
  ASSERT_LT(FormatPlayerData(player).size(), longer_than_next.size());
  EXPECT_EQ(FileText(), FormatPlayerData(player)) << "nothing of the longer text is left at the end";
  EXPECT_EQ(inode(), first_inode) << "the same file, not a new one";
  EXPECT_EQ(fs::status(data.Path() / kPlayerFileName).permissions(), before.permissions());
  EXPECT_EQ(FilesInFolder(), 1u);

  const std::string kept = FileText();
  fs::permissions(data.Path() / kPlayerFileName, fs::perms::owner_read);
  std::error_code why;
  EXPECT_FALSE(WritePlayerFile(read_only_folder, PlayerData{}, &why));
  EXPECT_EQ(why, std::errc::permission_denied);
  EXPECT_EQ(FileText(), kept);
}

TEST_F(PlayerFileTest, TheFileIsFoundWhateverTheCaseOfItsName) {
  data.Write("UserData.DAT", {'#', 'C', 'l', 'e', 'a', 'r', 'S', 't', 'a', 'g', 'e', ' ', '3'});
  EXPECT_EQ(ReadPlayerFile(files).value().progress, 3);
  ASSERT_TRUE(WritePlayerFile(files, PlayerData{}));
  EXPECT_EQ(ReadPlayerFile(files).value().progress, 1);
  EXPECT_EQ(FilesInFolder(), 1u);
}

}  // namespace
