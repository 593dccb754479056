/*
 * Picks the MIDI instrument set: the user's setting when it holds text, else the first listed
 * Debian path that the given test finds.
 */
#include "platform/soundfont.h"

#include <array>

namespace plat {

std::span<const std::filesystem::path> DebianSoundFonts() {
  static const std::array<std::filesystem::path, 3> kPaths = {
      "/usr/share/sounds/sf2/default-GM.sf2",
      "/usr/share/sounds/sf2/TimGM6mb.sf2",
      "/usr/share/sounds/sf2/FluidR3_GM.sf2",
  };
  return kPaths;
}

std::optional<std::string> FindSoundFont(std::optional<std::string_view> setting,
                                         std::span<const std::filesystem::path> candidates,
                                         const std::function<bool(const std::filesystem::path&)>& exists) {
  // An empty setting counts as none, and a given one is returned without asking whether it exists.
  if (setting && !setting->empty()) return std::string(*setting);
  for (const std::filesystem::path& candidate : candidates) {
    if (exists(candidate)) return candidate.string();
  }
  return std::nullopt;
}

}  // namespace plat
