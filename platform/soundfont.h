#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace plat {

// The General MIDI instrument sets that Debian installs, in the order they are preferred.
std::span<const std::filesystem::path> DebianSoundFonts();

// The instrument set for the MIDI synthesiser: the user's setting (a path, or several separated by ';')
// when it is given and not empty, else the first candidate that exists.
std::optional<std::string> FindSoundFont(std::optional<std::string_view> setting,
                                         std::span<const std::filesystem::path> candidates,
                                         const std::function<bool(const std::filesystem::path&)>& exists);

}  // namespace plat
