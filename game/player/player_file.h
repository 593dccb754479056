#pragma once

#include <optional>
#include <string_view>
#include <system_error>

#include "game/player/player_data.h"
#include "platform/files.h"

inline constexpr std::string_view kPlayerFileName = "userdata.dat";

// The player file of the data folder, or nothing when there is none (or it cannot be read).
std::optional<PlayerData> ReadPlayerFile(const plat::Files& files);

// Rewrites the player file whole. The game never creates the file, and leaves one whose write permission
// has been taken away as it is; the old content survives any failure. A folder that takes no new file gets
// the writable file rewritten where it stands, rather than the save lost. True when the new content is in
// place; otherwise `why`, when given, says what went wrong.
bool WritePlayerFile(const plat::Files& files, const PlayerData& data, std::error_code* why = nullptr);
