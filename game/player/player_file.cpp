#include "game/player/player_file.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace {

// A player who has taken the write permission away keeps the file as it is.
bool MayRewrite(const plat::Files& files) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(files.Resolve(kPlayerFileName), error);
  if (error || !std::filesystem::is_regular_file(status)) return false;
  return (status.permissions() & std::filesystem::perms::owner_write) != std::filesystem::perms::none;
}

}  // namespace

std::optional<PlayerData> ReadPlayerFile(const plat::Files& files) {
  const std::optional<std::vector<uint8_t>> bytes = files.ReadAll(kPlayerFileName);
  if (!bytes) return std::nullopt;
  return ParsePlayerData(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

bool WritePlayerFile(const plat::Files& files, const PlayerData& data, std::error_code* why) {
  if (!MayRewrite(files)) {
    if (why) *why = std::make_error_code(std::errc::permission_denied);
    return false;
  }
  const std::string text = FormatPlayerData(data);
  std::error_code error;
  bool saved = files.ReplaceAtomically(kPlayerFileName, text, &error);
  // Refused the temporary file beside it, the file itself may still be writable.
  if (!saved && (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)) {
    saved = files.RewriteInPlace(kPlayerFileName, text, &error);
  }
  if (!saved && why) *why = error;
  return saved;
}
