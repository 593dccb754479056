#include "platform/soundfont.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

struct SoundFontCase {
  const char* name;
  std::optional<std::string> setting;
  std::set<std::string> existing;
  std::optional<std::string> expected;
};

TEST(FindSoundFont, TakesTheSettingElseTheFirstExistingCandidate) {
  const std::vector<std::filesystem::path> candidates = {"/sf2/default.sf2", "/sf2/small.sf2", "/sf2/large.sf2"};
  const std::vector<SoundFontCase> cases = {
      {"setting wins, even over existing files", "/mine.sf2;/other.sf2", {"/sf2/default.sf2"}, "/mine.sf2;/other.sf2"},
      {"empty setting counts as none", "", {"/sf2/small.sf2"}, "/sf2/small.sf2"},
      {"first existing in order", std::nullopt, {"/sf2/large.sf2", "/sf2/small.sf2"}, "/sf2/small.sf2"},
      {"nothing found", std::nullopt, {}, std::nullopt},
  };
  for (const SoundFontCase& test : cases) {
    const auto exists = [&](const std::filesystem::path& path) { return test.existing.contains(path.string()); };
    const std::optional<std::string_view> setting =
        test.setting ? std::optional<std::string_view>(*test.setting) : std::nullopt;
    EXPECT_EQ(plat::FindSoundFont(setting, candidates, exists), test.expected) << test.name;
  }
}

}  // namespace
