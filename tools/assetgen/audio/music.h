#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/audio/midi_file.h"

namespace assetgen {

// One music track of the data folder: its file name under sound/ and its composition.
struct MusicAsset {
  std::string name;
  MidiSong (*compose)();
};

// The four tracks in the order the game numbers them: the edit phase's calm tune, the run's brisk march,
// the world screen's theme (these three loop on a bar line), and the short stage-clear fanfare.
const std::vector<MusicAsset>& MusicAssets();

}  // namespace assetgen
