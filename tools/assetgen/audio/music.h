#pragma once

#include <array>

#include "framework/audio/music_tracks.h"
#include "tools/assetgen/audio/midi_file.h"

namespace assetgen {

// The composition of one of the game's music tracks, which is written under the game's file name for it.
struct MusicAsset {
  MusicTrack track;
  MidiSong (*compose)();
};

// The four tracks, each at the index the game numbers it by: the edit phase's calm tune, the run's brisk march,
// the world screen's theme (these three loop on a bar line), and the short stage-clear fanfare.
const std::array<MusicAsset, kMusicTrackCount>& MusicAssets();

}  // namespace assetgen
