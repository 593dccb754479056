/*
 * Tests plat::Files against real temporary folders. It covers lookup of names with backslashes in
 * any letter case, whole-file reads under a size limit, atomic replacement and in-place rewriting
 * of saved files, and the check for bare file names. Failures are injected through ReplaceCalls:
 * either its may_write hook or calls that fail at a chosen step stand in for the system. One test
 * forks a child and kills it in the middle of a save.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/fakes/temp_folder.h"
#include "support/replace_faults.h"

namespace {

namespace fs = std::filesystem;

// ReadAll takes a size limit, and this one lets a file of any size through.
constexpr std::uintmax_t kNoLimit = std::numeric_limits<std::uintmax_t>::max();

// Reads the file straight from disk without Files, so results are checked independently of the
// code under test.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const plat::TempFolder& folder, std::string_view name, std::string_view text) {
  folder.Write(name, std::vector<uint8_t>(text.begin(), text.end()));
}

// Each part of a name matches regardless of letter case, backslashes count as separators, and a
// leading '.' part is skipped. A missing file or a missing folder gives no match.
TEST(FilesResolve, BackslashesFoldersAndLetterCase) {
  plat::TempFolder folder;
  WriteText(folder, "image/map.dds", "atlas");
  WriteText(folder, "image/Effect_Ice.dds", "ice");
  WriteText(folder, "Sound/Logo.WAV", "logo");
  const plat::Files files(folder.Path());

  struct Case {
    const char* name;
    const char* found;  // relative to the root; "" when nothing matches
  };
  const Case cases[] = {
      {"image\\map.dds", "image/map.dds"},
      {"image/map.dds", "image/map.dds"},
      {".\\image\\map.dds", "image/map.dds"},
      {"IMAGE\\MAP.DDS", "image/map.dds"},
      {"image\\Effect_ice.dds", "image/Effect_Ice.dds"},
      {"sound\\logo.wav", "Sound/Logo.WAV"},
      {"image\\missing.dds", ""},
      {"nowhere\\map.dds", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path resolved = files.Resolve(c.name);
    // For names that match nothing, only Exists and ReadAll are checked; resolved is not.
    if (*c.found == '\0') {
      EXPECT_FALSE(files.Exists(c.name));
      EXPECT_FALSE(files.ReadAll(c.name, kNoLimit).has_value());
    } else {
      // equivalent compares the files themselves, so the letter case of the returned path is not
      // pinned.
      EXPECT_TRUE(fs::equivalent(resolved, folder.Path() / c.found));
      EXPECT_TRUE(files.Exists(c.name));
    }
  }
  EXPECT_EQ(files.ReadAll("sound\\LOGO.wav", kNoLimit).value(), plat::FileBytes({'l', 'o', 'g', 'o'}));
}

TEST(FilesResolve, AFolderIsNotAFile) {
  plat::TempFolder folder;
  fs::create_directories(folder.Path() / "mapdata");
  const plat::Files files(folder.Path());
  EXPECT_FALSE(files.Exists("mapdata"));
  EXPECT_FALSE(files.ReadAll("mapdata", kNoLimit).has_value());
}

TEST(FilesReadAll, EveryByteOfFilesOfAnySize) {
  plat::TempFolder folder;
  const plat::Files files(folder.Path());
  // Sizes cover an empty file, one byte, one page and an odd size of about 3 MB, which no
  // power-of-two buffer divides.
  for (const size_t size : {size_t{0}, size_t{1}, size_t{4096}, size_t{3'000'001}}) {
    std::vector<uint8_t> bytes(size);
    // The pattern shifts every 251 bytes, so a chunk read at the wrong offset would not match.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 251);
    folder.Write("data/blob.bin", bytes);
    EXPECT_EQ(files.ReadAll("data\\blob.bin", kNoLimit), plat::FileBytes(bytes.begin(), bytes.end()))
        << size << " bytes";
  }
}

TEST(FilesReadAll, ANamedPipeIsNotAFile) {
  plat::TempFolder folder;
  // Under POSIX, opening a pipe for reading blocks until a writer appears, so this test finishes
  // only if ReadAll gives up without waiting.
  ASSERT_EQ(::mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
  EXPECT_FALSE(plat::Files(folder.Path()).ReadAll("pipe", kNoLimit).has_value());
}

// A file larger than the limit its reader names is refused before anything is allocated for it, however
// much of it is a hole that takes no room on the disk.
TEST(FilesReadAll, AFileAboveItsLimitIsRefused) {
  plat::TempFolder folder;
  const plat::Files files(folder.Path());
  constexpr std::uintmax_t kLimit = 4096;
  // A file exactly at the limit is allowed and one byte more is refused. The 200 GiB file would
  // defeat any attempt to allocate it in full.
  const std::uintmax_t sizes[] = {kLimit, kLimit + 1, std::uintmax_t{200} << 30};
  for (const std::uintmax_t size : sizes) {
    // The file holds '*' and 'S' followed by a hole up to size.
    folder.WriteSparse("mapdata/blob.vmz", {'*', 'S'}, size);
    const std::optional<plat::FileBytes> bytes = files.ReadAll("mapdata\\blob.vmz", kLimit);
    EXPECT_EQ(bytes.has_value(), size <= kLimit) << size << " bytes";
    // The free function ReadFile keeps the same limit as Files::ReadAll.
    EXPECT_EQ(plat::ReadFile(folder.Path() / "mapdata/blob.vmz", kLimit).has_value(), size <= kLimit);
    if (bytes) {
      EXPECT_EQ(bytes->size(), size);
    }
  }
}

// The system's own files give their size as a page and hold a few bytes: the buffer sized for the page keeps
// only what the read gave, never the bytes it left untouched.
TEST(FilesReadAll, AFileHoldingLessThanItsSizeGivesOnlyWhatWasRead) {
  const fs::path file = "/sys/devices/system/cpu/online";
  struct stat status {};
  const std::string text = Contents(file);
  // The test is skipped where stat fails or the stated size is not larger than what the file
  // holds. cmp_less_equal compares the signed st_size with the unsigned length.
  if (::stat(file.c_str(), &status) != 0 || std::cmp_less_equal(status.st_size, text.size())) {
    GTEST_SKIP() << "no system file that holds less than its size";
  }
  const std::optional<plat::FileBytes> bytes = plat::ReadFile(file, kNoLimit);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), text);
  // The free function and Files must give the same bytes for the same file.
  EXPECT_EQ(plat::Files(file.parent_path()).ReadAll(file.filename().string(), kNoLimit), bytes);
}

TEST(FilesReplace, NewFileOldFileAndKeptPermissions) {
  plat::TempFolder folder;
  const plat::Files files(folder.Path());
  // The first replace creates the file, and CRLF passes through unchanged.
  ASSERT_TRUE(files.ReplaceAtomically("userdata.dat", "first\r\n"));
  EXPECT_EQ(Contents(folder.Path() / "userdata.dat"), "first\r\n");
  struct stat created {};
  ASSERT_EQ(::stat((folder.Path() / "userdata.dat").c_str(), &created), 0);
  EXPECT_NE(created.st_mode & S_IRGRP, 0u) << "a new file is as readable as any other new file";

  // Once narrowed to owner-only, the permissions must survive the next replace.
  fs::permissions(folder.Path() / "userdata.dat", fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(files.ReplaceAtomically("userdata.dat", "second"));
  EXPECT_EQ(Contents(folder.Path() / "userdata.dat"), "second");
  EXPECT_EQ(fs::status(folder.Path() / "userdata.dat").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // Only userdata.dat may remain in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1)
      << "no temporary file is left behind";
}

TEST(FilesReplace, AFailedReplaceKeepsTheOldFile) {
  plat::TempFolder folder;
  WriteText(folder, "userdata.dat", "precious");
  fs::create_directories(folder.Path() / "blocked");
  const plat::Files files(folder.Path());
  // A folder stands where the file should go: the rename fails and nothing else changes.
  EXPECT_FALSE(files.ReplaceAtomically("blocked", "data"));
  EXPECT_TRUE(fs::is_directory(folder.Path() / "blocked"));
  EXPECT_FALSE(files.ReplaceAtomically("missing-folder/userdata.dat", "data"));
  EXPECT_EQ(Contents(folder.Path() / "userdata.dat"), "precious");
  // The two entries are userdata.dat and the blocked folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
}

size_t EntriesIn(const fs::path& folder) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// A file without write permission, or reached through a link, is neither replaced nor has its permissions
// changed, though the folder would let a rename put a new file in its place.
TEST(FilesReplace, AFileTheUserMayNotWriteIsKept) {
  plat::TempFolder folder;
  WriteText(folder, "userdata.dat", "precious");
  // The file is readable by owner and group only, and link.dat points at it by a relative name.
  fs::permissions(folder.Path() / "userdata.dat", fs::perms::owner_read | fs::perms::group_read);
  fs::create_symlink("userdata.dat", folder.Path() / "link.dat");
  const plat::Files files(folder.Path());
  for (const char* name : {"userdata.dat", "link.dat"}) {
    SCOPED_TRACE(name);
    std::error_code why;
    EXPECT_FALSE(files.ReplaceAtomically(name, "new", &why));
    EXPECT_EQ(why, std::errc::permission_denied);
    EXPECT_EQ(Contents(folder.Path() / "userdata.dat"), "precious");
    EXPECT_EQ(fs::status(folder.Path() / "userdata.dat").permissions(), fs::perms::owner_read | fs::perms::group_read);
  }
  // Only the file and the link remain.
  EXPECT_EQ(EntriesIn(folder.Path()), 2u);
}

// A refusal gives the system's own reason: on a read-only file system, that one.
TEST(FilesReplace, AReadOnlyFileSystemIsNamedAsSuch) {
  plat::TempFolder folder;
  WriteText(folder, "userdata.dat", "precious");
  plat::ReplaceCalls calls = plat::ReplaceCalls::System();
  // Stands in for an access-style check: returning -1 with errno set reports the reason for
  // refusal.
  calls.may_write = [](const char*) {
    errno = EROFS;
    return -1;
  };
  const plat::Files files(folder.Path(), calls);
  std::error_code why;
  EXPECT_FALSE(files.ReplaceAtomically("userdata.dat", "new", &why));
  EXPECT_EQ(why, std::errc::read_only_file_system);
  why.clear();
  // RewriteInPlace consults the same hook and reports the same code.
  EXPECT_FALSE(files.RewriteInPlace("userdata.dat", "new", ' ', &why));
  EXPECT_EQ(why, std::errc::read_only_file_system);
  EXPECT_EQ(Contents(folder.Path() / "userdata.dat"), "precious");
}

// Whether an existing file may be rewritten, and the reason when not, as both the rewrite in place and the
// game's player file ask it. A write permission of the group or of others counts: the system then decides,
// as it does for any file with one.
TEST(FilesRewriteRefusal, AnExistingRegularFileThatTheUserMayWrite) {
  // system_grants answers every check with success and read_only_system answers with EROFS; all
  // other cases use the real system calls.
  plat::ReplaceCalls system_grants = plat::ReplaceCalls::System();
  system_grants.may_write = [](const char*) { return 0; };
  plat::ReplaceCalls read_only_system = plat::ReplaceCalls::System();
  read_only_system.may_write = [](const char*) {
    errno = EROFS;
    return -1;
  };
  const plat::ReplaceCalls system = plat::ReplaceCalls::System();
  // Returns an arrange step that writes "old" to the file and then sets its mode.
  const auto with_mode = [](fs::perms mode) {
    return [mode](const fs::path& file) {
      std::ofstream(file) << "old";
      fs::permissions(file, mode);
    };
  };
  struct Case {
    const char* what;
    std::function<void(const fs::path& file)> arrange;
    plat::ReplaceCalls calls;
    std::optional<std::errc> refusal;  // none when the file may be rewritten
  };
  const std::vector<Case> cases = {
      {"a file of its owner", with_mode(fs::perms::owner_read | fs::perms::owner_write), system, std::nullopt},
      {"no file", [](const fs::path&) {}, system, std::errc::no_such_file_or_directory},
      {"a link to nothing", [](const fs::path& file) { fs::create_symlink("gone.dat", file); }, system,
       std::errc::no_such_file_or_directory},
      {"a folder", [](const fs::path& file) { fs::create_directory(file); }, system, std::errc::is_a_directory},
      {"a named pipe", [](const fs::path& file) { ::mkfifo(file.c_str(), 0666); }, system, std::errc::invalid_argument},
      {"no write permission for anybody", with_mode(fs::perms::owner_read | fs::perms::group_read), system,
       std::errc::permission_denied},
      {"write permission for the group alone, which the system grants",
       with_mode(fs::perms::owner_read | fs::perms::group_read | fs::perms::group_write), system_grants, std::nullopt},
      {"a read-only file system", with_mode(fs::perms::owner_read | fs::perms::owner_write), read_only_system,
       std::errc::read_only_file_system},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::TempFolder folder;
    c.arrange(folder.Path() / "userdata.dat");
    const plat::Files files(folder.Path(), c.calls);
    // RewriteRefusal must give the same code that RewriteInPlace then reports through why, and no
    // code when the rewrite succeeds.
    const std::error_code refusal = files.RewriteRefusal("userdata.dat");
    std::error_code why;
    const bool rewritten = files.RewriteInPlace("userdata.dat", "new", ' ', &why);
    if (c.refusal) {
      EXPECT_EQ(refusal, *c.refusal) << refusal.message();
      EXPECT_FALSE(rewritten);
      EXPECT_EQ(why, *c.refusal) << why.message();
    } else {
      EXPECT_FALSE(refusal) << refusal.message();
      EXPECT_TRUE(rewritten) << why.message();
    }
  }
}

// Cut short at random points many times, a replacement leaves the old or the new file whole, and the next
// one leaves no temporary file behind.
TEST(FilesReplace, AKilledSaveLeavesAWholeFileAndNoTemporaryAfterTheNext) {
  plat::TempFolder folder;
  const plat::Files files(folder.Path());
  const std::string old_text(256 * 1024, 'o');
  const std::string new_text(1024 * 1024, 'n');
  // A fixed seed gives the same kill delays on every run.
  std::minstd_rand random(7);
  int cut_short = 0;
  // Each round saves the old text, forks a child that saves the new text in a loop, and kills it
  // at a random moment. It then checks that the file is whole and that one more save leaves no
  // temporary behind.
  for (int round = 0; round < 40; ++round) {
    ASSERT_TRUE(files.ReplaceAtomically("userdata.dat", old_text));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child never leaves this loop, and only SIGKILL ends it, so it never returns into the
    // test.
    if (child == 0) {
      while (true) files.ReplaceAtomically("userdata.dat", new_text);
    }
    // Once the child is saving (its first temporary is there), somewhere within the next few saves.
    for (int wait = 0; wait < 5000 && EntriesIn(folder.Path()) == 1; ++wait) ::usleep(1000);
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 5000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child ensures it has stopped writing before the file is read.
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    const std::string found = Contents(folder.Path() / "userdata.dat");
    ASSERT_TRUE(found == old_text || found == new_text) << "round " << round << ": " << found.size() << " bytes";
    // Counts the rounds whose kill left an extra entry beside the file.
    cut_short += EntriesIn(folder.Path()) > 1 ? 1 : 0;
    ASSERT_TRUE(files.ReplaceAtomically("userdata.dat", old_text));
    ASSERT_EQ(EntriesIn(folder.Path()), 1u) << "round " << round;
  }
  // If no round left an extra entry, every kill fell between saves and the run says nothing about
  // interrupted saves.
  EXPECT_GT(cut_short, 0) << "no kill fell inside a replacement";
}

TEST(FilesReplace, OnlyTheTemporariesOfTheSameFileAreRemoved) {
  plat::TempFolder folder;
  // The leftovers are one named like this file's temporaries, one with a different suffix, and one
  // belonging to another file.
  for (const char* name : {"userdata.dat.tmp-a1B2c3", "userdata.dat.tmp-mine", "other.dat.tmp-a1B2c3"}) {
    WriteText(folder, name, "left");
  }
  const plat::Files files(folder.Path());
  ASSERT_TRUE(files.ReplaceAtomically("userdata.dat", "new"));
  // Only the leftover that matches both this file's name and the six-character suffix is removed.
  EXPECT_FALSE(fs::exists(folder.Path() / "userdata.dat.tmp-a1B2c3"));
  EXPECT_TRUE(fs::exists(folder.Path() / "userdata.dat.tmp-mine"));
  EXPECT_TRUE(fs::exists(folder.Path() / "other.dat.tmp-a1B2c3"));
}

TEST(FilesReplace, ALinkedFileIsWrittenThroughToItsTarget) {
  plat::TempFolder folder;
  WriteText(folder, "saves/userdata.dat", "old");
  // userdata.dat at the root is a relative link into saves.
  fs::create_symlink("saves/userdata.dat", folder.Path() / "userdata.dat");
  const plat::Files files(folder.Path());
  ASSERT_TRUE(files.ReplaceAtomically("userdata.dat", "new"));
  // The link must stay a link, with the new text in its target and nothing left beside the target
  // in saves.
  EXPECT_TRUE(fs::is_symlink(folder.Path() / "userdata.dat"));
  EXPECT_EQ(Contents(folder.Path() / "saves/userdata.dat"), "new");
  EXPECT_EQ(EntriesIn(folder.Path() / "saves"), 1u);
}

// Each step of a replacement failing in turn: the old file stays as it was, with no temporary beside it.
TEST(FilesReplace, AFailureAtAnyStepKeepsTheOldFile) {
  // FailingAt builds calls that fail at the given step, and each step gets a fresh folder.
  for (const test_support::ReplaceFault& fault : test_support::kReplaceFaults) {
    SCOPED_TRACE(fault.step);
    plat::TempFolder folder;
    WriteText(folder, "userdata.dat", "precious");
    const plat::Files files(folder.Path(), test_support::FailingAt(fault));
    EXPECT_FALSE(files.ReplaceAtomically("userdata.dat", "new"));
    EXPECT_EQ(Contents(folder.Path() / "userdata.dat"), "precious");
    // One entry: the old file, with no temporary beside it.
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
  }
}

// By these cases, a bare name is non-empty, does not start with '.', and has no separator or
// space. Letters, digits, '-', '_' and dots after the first character are accepted.
TEST(BareFileName, OnlyNamesThatStayInTheirFolder) {
  struct Case {
    const char* name;
    bool bare;
  };
  const Case cases[] = {
      {"data1_1.vmz", true}, {"My-Map.2.vmz", true}, {"", false},         {".hidden", false}, {"..", false},
      {"../x.vmz", false},   {"a/b.vmz", false},     {"a\\b.vmz", false}, {"a b.vmz", false}, {"/etc/passwd", false},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::IsBareFileName(c.name), c.bare) << c.name;
}

}  // namespace
