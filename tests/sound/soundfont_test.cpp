/*
 * Table-driven test of FindSoundFont, with an existence check that looks up each case's set of
 * paths instead of the file system. A setting is a ';'-separated list: entries that exist are kept
 * in order and joined, and missing ones are reported. Empty entries are neither kept nor reported.
 * When the setting is absent, empty or names no existing file, the first existing candidate in
 * list order is chosen, and when nothing exists the paths come back empty.
 */
#include "platform/audio/soundfont.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// expected is the joined list FindSoundFont should return, or nothing; missing is the setting's
// entries that do not exist, in order.
struct SoundFontCase {
  const char* name;
  std::optional<std::string> setting;
  std::set<std::string> existing;
  std::optional<std::string> expected;
  std::vector<std::string> missing;
};

TEST(FindSoundFont, TakesTheSettingsExistingFilesElseTheFirstExistingCandidate) {
  // Order matters: the candidate case lists large before small, yet small wins because it comes
  // first here.
  const std::vector<std::filesystem::path> candidates = {"/sf2/default.sf2", "/sf2/small.sf2", "/sf2/large.sf2"};
  const std::vector<SoundFontCase> cases = {
      {"setting wins over the system's files",
       "/mine.sf2;/other.sf2",
       {"/sf2/default.sf2", "/mine.sf2", "/other.sf2"},
       "/mine.sf2;/other.sf2",
       {}},
      {"a missing file of the setting is left out", "/gone.sf2;;/mine.sf2", {"/mine.sf2"}, "/mine.sf2", {"/gone.sf2"}},
      {"a setting of missing files falls back to the system's",
       "/gone.sf2;/lost.sf2",
       {"/sf2/small.sf2"},
       "/sf2/small.sf2",
       {"/gone.sf2", "/lost.sf2"}},
      {"empty setting counts as none", "", {"/sf2/small.sf2"}, "/sf2/small.sf2", {}},
      {"first existing in order", std::nullopt, {"/sf2/large.sf2", "/sf2/small.sf2"}, "/sf2/small.sf2", {}},
      {"nothing found", "/gone.sf2", {}, std::nullopt, {"/gone.sf2"}},
  };
  for (const SoundFontCase& test : cases) {
    SCOPED_TRACE(test.name);
    // Compares path.string() against the set, so a path must match a listed string exactly.
    const auto exists = [&](const std::filesystem::path& path) { return test.existing.contains(path.string()); };
    const std::optional<std::string_view> setting =
        test.setting ? std::optional<std::string_view>(*test.setting) : std::nullopt;
    const plat::SoundFontChoice choice = plat::FindSoundFont(setting, candidates, exists);
    EXPECT_EQ(choice.paths, test.expected);
    EXPECT_EQ(choice.missing, test.missing);
  }
}

}  // namespace
