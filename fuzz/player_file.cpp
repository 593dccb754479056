// Reads arbitrary bytes as the player file, writes what it read and reads that again: the second reading
// must give back the same file, so that a save never changes what the player has.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/player/player_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const PlayerData first = ParsePlayerData(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string written = FormatPlayerData(first);
  if (FormatPlayerData(ParsePlayerData(written)) != written) std::abort();
  return 0;
}
