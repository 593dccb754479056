#include "game/player/player_file.h"

#include <string>
#include <system_error>

namespace {

// What the reader passes over: the padding of a file rewritten where it stands.
constexpr char kFiller = ' ';

}  // namespace

std::optional<PlayerData> ReadPlayerFile(const plat::Files& files) {
  const std::optional<plat::FileBytes> bytes = files.ReadAll(kPlayerFileName, kMaxPlayerFileBytes);
  if (bytes) return ParsePlayerData(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  // A file too large to be a player file is a damaged one: nothing in it is read, so it is never rewritten.
  const std::optional<plat::FileStamp> stamp = files.Stamp(kPlayerFileName);
  if (stamp && stamp->size > kMaxPlayerFileBytes) return ParsePlayerData({});
  return std::nullopt;
}

bool WritePlayerFile(const plat::Files& files, const PlayerData& data, std::error_code* why) {
  // The game never creates the file, nor rewrites one that the player may not write.
  if (const std::error_code refusal = files.RewriteRefusal(kPlayerFileName)) {
    if (why) *why = refusal;
    return false;
  }
  const std::string text = FormatPlayerData(data);
  std::error_code error;
  bool saved = files.ReplaceAtomically(kPlayerFileName, text, &error);
  // Refused the temporary file beside it, the file itself may still be writable.
  if (!saved && (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)) {
    saved = files.RewriteInPlace(kPlayerFileName, text, kFiller, &error);
  }
  if (!saved && why) *why = error;
  return saved;
}
