#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

#include "game/player/player_data.h"
#include "platform/files.h"

inline constexpr std::string_view kPlayerFileName = "userdata.dat";
// Larger files are refused unread: the game writes under 4 KB, even with every name at its 255 characters.
inline constexpr std::uintmax_t kMaxPlayerFileBytes = 1 << 20;

// The player file of the data folder, or nothing when there is none (or it cannot be read). A file larger
// than kMaxPlayerFileBytes reads as a damaged one, with nothing in it read.
std::optional<PlayerData> ReadPlayerFile(const plat::Files& files);

// Rewrites the player file whole. The game never creates the file, and leaves one whose write permission
// has been taken away as it is; the old content survives any failure. A folder that takes no new file gets
// the writable file rewritten where it stands, rather than the save lost; a cut part way through that still
// leaves a file that reads as the old content or the new. True when the new content is in place; otherwise
// `why`, when given, gives the system's reason.
bool WritePlayerFile(const plat::Files& files, const PlayerData& data, std::error_code* why = nullptr);
