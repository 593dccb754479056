/*
 * Picks the MIDI instrument sets. Existing files from the user's semicolon list win and are joined
 * back with ';'. Only when none of them exists does the first existing candidate serve.
 */
#include "platform/audio/soundfont.h"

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

SoundFontChoice FindSoundFont(std::optional<std::string_view> setting,
                              std::span<const std::filesystem::path> candidates,
                              const std::function<bool(const std::filesystem::path&)>& exists) {
  SoundFontChoice choice;
  std::string found;
  for (std::string_view rest = setting.value_or(""); !rest.empty();) {
    const size_t end = rest.find(';');
    const std::string path(rest.substr(0, end));
    // For "x;y" the first pass takes x and leaves y; a piece without a following ';' is the last
    // one.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    // Empty pieces, as in "a;;b" or after a trailing ';', are skipped.
    if (path.empty()) continue;
    if (!exists(path)) {
      choice.missing.push_back(path);
    } else {
      found += (found.empty() ? "" : ";") + path;
    }
  }
  if (!found.empty()) {
    choice.paths = found;
    return choice;
  }
  // An absent or all-missing setting falls back to the candidates here, while missing still lists
  // the absent files.
  for (const std::filesystem::path& candidate : candidates) {
    if (exists(candidate)) {
      choice.paths = candidate.string();
      break;
    }
  }
  return choice;
}

}  // namespace plat
