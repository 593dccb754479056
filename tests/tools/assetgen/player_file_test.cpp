// The player file a new game starts with, byte for byte, and kept when the data folder is made again.
#include "game/player/player_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "built_data.h"
#include "platform/fakes/temp_folder.h"
#include "tools/assetgen/data_set.h"

namespace {

// The exact bytes of a fresh player file: CRLF line ends, a blank line after the progress line,
// ten zero collection flags each followed by a space, twelve NoName places with score 0, and a
// final blank line.
constexpr char kNewPlayer[] =
    "#ClearStage 0\r\n\r\n"
    "#Collection 0\r\n"
    "0 0 0 0 0 0 0 0 0 0 \r\n"
    "#Ranking\r\n"
    "NoName 0\r\nNoName 0\r\nNoName 0\r\nNoName 0\r\nNoName 0\r\nNoName 0\r\n"
    "NoName 0\r\nNoName 0\r\nNoName 0\r\nNoName 0\r\nNoName 0\r\nNoName 0\r\n"
    "\r\n";

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Binary mode keeps the CR bytes, so comparisons see the line ends exactly as written. A file
  // that cannot be opened reads as an empty string.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<assetgen::DataFile> PlayerFileOnly() {
  std::vector<assetgen::DataFile> files = assetgen::BuildDataSet({});
  // Builds the whole data set, then keeps only userdata.dat, so WriteDataSet below writes nothing
  // but the player file.
  std::erase_if(files, [](const assetgen::DataFile& file) { return file.path != "userdata.dat"; });
  return files;
}

TEST(PlayerFile, NewGameHasNoProgressNoCollectionAndTwelveEmptyPlaces) {
  const std::vector<assetgen::DataFile> files = PlayerFileOnly();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(std::string(files[0].bytes.begin(), files[0].bytes.end()), kNewPlayer);
  // The built folder's copy is checked only through the first line, up to and including its CR.
  EXPECT_EQ(ReadText(assets_test::BuiltDataFolder() / "userdata.dat").substr(0, 14), "#ClearStage 0\r");
}

TEST(PlayerFile, TheGameReadsTheNewGameFileAndWritesItBackByteForByte) {
  const std::optional<PlayerData> data = ReadPlayerFile(plat::Files(assets_test::BuiltDataFolder()));
  ASSERT_TRUE(data.has_value());
  EXPECT_EQ(data->progress, 0);
  EXPECT_EQ(data->collection, (std::array<int32_t, kCollectionFlagCount>{}));
  for (const RankingEntry& entry : data->ranking) {
    EXPECT_EQ(entry.name, "NoName");
    EXPECT_EQ(entry.total, 0);
  }
  EXPECT_EQ(FormatPlayerData(*data), kNewPlayer);
}

TEST(PlayerFile, MakingTheDataFolderAgainKeepsThePlayersProgress) {
  const plat::TempFolder folder;
  std::string error;
  ASSERT_TRUE(assetgen::WriteDataSet(folder.Path(), PlayerFileOnly(), error)) << error;
  EXPECT_EQ(ReadText(folder.Path() / "userdata.dat"), kNewPlayer);

  const std::string progress = "#ClearStage 3\r\n";
  // The player file is overwritten with different, shorter content. The second WriteDataSet must
  // leave it exactly as it is rather than restore the new-game bytes.
  std::ofstream(folder.Path() / "userdata.dat", std::ios::binary) << progress;
  ASSERT_TRUE(assetgen::WriteDataSet(folder.Path(), PlayerFileOnly(), error)) << error;
  EXPECT_EQ(ReadText(folder.Path() / "userdata.dat"), progress);
}

TEST(PlayerFile, AFolderThatCannotBeMadeIsReported) {
  const plat::TempFolder folder;
  // A plain file sits where the data folder should be made, so WriteDataSet cannot create the
  // folder and must fail with a message.
  std::ofstream(folder.Path() / "taken") << "a file where the data folder should go";
  std::string error;
  EXPECT_FALSE(assetgen::WriteDataSet(folder.Path() / "taken", PlayerFileOnly(), error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
