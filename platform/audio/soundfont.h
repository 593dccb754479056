#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The General MIDI instrument sets that Debian installs, in the order they are preferred.
std::span<const std::filesystem::path> DebianSoundFonts();

struct SoundFontChoice {
  std::optional<std::string> paths;  // for the synthesiser, separated by ';'; nothing when none was found
  std::vector<std::string> missing;  // the files of the user's setting that do not exist
};

// The instrument set for the MIDI synthesiser: the files of the user's setting (paths separated by ';')
// that exist, else the first candidate that exists.
SoundFontChoice FindSoundFont(std::optional<std::string_view> setting,
                              std::span<const std::filesystem::path> candidates,
                              const std::function<bool(const std::filesystem::path&)>& exists);

}  // namespace plat
