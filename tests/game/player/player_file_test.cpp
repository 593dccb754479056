#include "game/player/player_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/fakes/temp_folder.h"
#include "support/replace_faults.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// What the game's reader takes from a player file, in one comparable text; "none" when there is no file.
std::string AsRead(const std::optional<PlayerData>& player) {
  if (!player) return "none";
  return FormatPlayerData(*player) + (player->progress_read ? "progress read" : "") +
         (player->collection_read ? ", collection read" : "");
}

class PlayerFileTest : public ::testing::Test {
 protected:
  void WriteFile(std::string_view text) const { data.Write(kPlayerFileName, Bytes(text)); }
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

// A file larger than any player file reads as a damaged one, whatever it starts with: nothing in it counts,
// so no save rewrites it.
TEST_F(PlayerFileTest, AFileLargerThanAnyPlayerFileReadsAsDamaged) {
  PlayerData stored;
  stored.progress = 3;
  stored.ranking[0] = {"Amy", 900};
  const std::string text = FormatPlayerData(stored);
  for (const std::uintmax_t size : {kMaxPlayerFileBytes, kMaxPlayerFileBytes + 1, std::uintmax_t{200} << 30}) {
    SCOPED_TRACE(size);
    data.WriteSparse(kPlayerFileName, Bytes(text), size);
    const std::optional<PlayerData> read = ReadPlayerFile(files);
    ASSERT_TRUE(read.has_value()) << "the file is there";
    const bool within_limit = size <= kMaxPlayerFileBytes;
    EXPECT_EQ(read->progress_read, within_limit);
    EXPECT_EQ(read->collection_read, within_limit);
    EXPECT_EQ(read->ranking[0].name, within_limit ? "Amy" : "");
  }
}

// A save that fails gives the system's own reason, not a refusal of permission for every kind of failure.
TEST_F(PlayerFileTest, AFailedSaveGivesTheSystemsReason) {
  const fs::path file = data.Path() / kPlayerFileName;
  plat::ReplaceCalls read_only_system = plat::ReplaceCalls::System();
  read_only_system.may_write = [](const char*) {
    errno = EROFS;
    return -1;
  };
  struct Case {
    const char* what;
    std::function<void()> arrange;
    plat::ReplaceCalls calls;
    std::errc reason;
  };
  const std::vector<Case> cases = {
      {"read-only file system", [&] { WriteFile("#ClearStage 1\r\n"); }, read_only_system,
       std::errc::read_only_file_system},
      {"link to nothing", [&] { fs::create_symlink("gone.dat", file); }, plat::ReplaceCalls::System(),
       std::errc::no_such_file_or_directory},
      {"folder in its place", [&] { fs::create_directory(file); }, plat::ReplaceCalls::System(),
       std::errc::is_a_directory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(file);
    c.arrange();
    std::error_code why;
    EXPECT_FALSE(WritePlayerFile(plat::Files(data.Path(), c.calls), PlayerData{}, &why));
    EXPECT_EQ(why, c.reason) << why.message();
  }
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_EQ(FilesInFolder(), 1u);
}

// The steps of a rewrite in place end the process as the given one begins, as a kill or a power cut would.
int steps_taken = 0;
int cut_at_step = 0;
void Step() {
  if (++steps_taken == cut_at_step) ::_exit(0);
}

plat::ReplaceCalls CutInAReadOnlyFolder() {
  plat::ReplaceCalls calls = test_support::InReadOnlyFolder();
  calls.write = [](int fd, const void* bytes, size_t size) {
    Step();
    return ::write(fd, bytes, size);
  };
  calls.fsync = [](int fd) {
    Step();
    return ::fsync(fd);
  };
  calls.truncate = [](int fd, off_t length) {
    Step();
    return ::ftruncate(fd, length);
  };
  calls.close = [](int fd) {
    Step();
    return ::close(fd);
  };
  return calls;
}

// Cut after each step of a rewrite in place, the file reads as the old content or the new, never as the new
// text with the old file's tail after it. The old file is the longer, with its ranking beyond the new text's
// end, so that a tail left behind would read as a ranking of its own.
TEST_F(PlayerFileTest, ARewriteInPlaceCutAfterAnyStepReadsAsTheOldContentOrTheNew) {
  std::string old_text = "#ClearStage 4\r\n\r\n#Collection 0\r\n0 0 0 0 0 0 0 0 0 0 \r\n" + std::string(400, 'x');
  old_text += "\r\n#Ranking\r\n";
  for (int entry = 0; entry < kRankingEntryCount; ++entry) old_text += "Old 55\r\n";
  PlayerData saved;
  saved.progress = 5;
  saved.ranking[0] = {"New", 77};
  const std::string new_text = FormatPlayerData(saved);
  ASSERT_LT(new_text.size(), old_text.find("#Ranking"));
  const std::string as_old = AsRead(ParsePlayerData(old_text));
  const std::string as_new = AsRead(ParsePlayerData(new_text));

  struct Cut {
    const char* before;
    bool reads_new;
  };
  // The steps: the write, a sync, the cut to the new length, a sync, the close; then none is cut.
  const Cut cuts[] = {{"write", false},      {"first sync", true}, {"truncate", true},
                      {"second sync", true}, {"close", true},      {"nothing: the rewrite ends", true}};
  for (int step = 1; const Cut& cut : cuts) {
    SCOPED_TRACE(cut.before);
    WriteFile(old_text);
    cut_at_step = step++;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const bool saved_whole = WritePlayerFile(plat::Files(data.Path(), CutInAReadOnlyFolder()), saved);
      ::_exit(saved_whole ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(AsRead(ReadPlayerFile(files)), cut.reads_new ? as_new : as_old);
  }
  EXPECT_EQ(FileText(), new_text) << "the whole rewrite leaves nothing of the old file";
}

}  // namespace
