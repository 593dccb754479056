#pragma once

#include <array>
#include <string_view>

// The background tracks by index.
enum MusicTrack : int { kTrackHelperMode, kTrackPlayMode, kTrackTitle, kTrackStageClear, kMusicTrackCount };

// The track files by index, relative to the working folder; assetgen writes each track under this name.
inline constexpr std::array<std::string_view, kMusicTrackCount> kMusicTrackFiles = {
    "sound\\helpermode.mid",
    "sound\\playmode.mid",
    "sound\\title.mid",
    "sound\\stage_clear.mid",
};
