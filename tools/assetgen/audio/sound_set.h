#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/audio/wav_writer.h"

namespace assetgen {

// One sound effect of the data folder: its file name under sound/ and its recipe.
struct SoundAsset {
  std::string name;
  Samples (*make)();
};

// The 26 effects, in the order the game numbers them.
const std::vector<SoundAsset>& SoundAssets();

}  // namespace assetgen
