#include "game/player/player_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace {

// What the reader passes over: the padding of a file rewritten where it stands.
constexpr char kFiller = ' ';

// Why the player file may not be rewritten, or no error when it may: the system's reason for a file that is
// not there (a link to nothing), a folder in its place, or a player who has taken the write permission away.
std::error_code RefusalToRewrite(const plat::Files& files) {
  struct stat status {};
  if (::stat(files.Resolve(kPlayerFileName).c_str(), &status) != 0) return {errno, std::generic_category()};
  if (S_ISDIR(status.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  if (!S_ISREG(status.st_mode)) return std::make_error_code(std::errc::invalid_argument);
  if ((status.st_mode & S_IWUSR) == 0) return std::make_error_code(std::errc::permission_denied);
  return {};
}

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
  if (const std::error_code refusal = RefusalToRewrite(files)) {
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
