#pragma once

#include <array>

#include "framework/audio/sound_effects.h"
#include "tools/assetgen/audio/wav_writer.h"

namespace assetgen {

// The recipe of one of the game's sound effects, which is written under the game's file name for it.
struct SoundAsset {
  SoundEffect effect;
  Samples (*make)();
};

// The 26 effects, each at the index the game numbers it by.
const std::array<SoundAsset, kSoundEffectCount>& SoundAssets();

}  // namespace assetgen
