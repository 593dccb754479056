/*
 * SoundManager opens the audio device, then installs each effect's samples on the channel of the
 * same index and keeps a Sound in that slot. Play and stop go through Find, which gives null for
 * an index out of range or a slot that never loaded, so they then do nothing or report
 * kNotInitialised. Init must run before playing, and running it again reloads everything.
 */
#include "framework/audio/sound_manager.h"

#include <string>

#include "framework/audio/effect_samples.h"
#include "framework/audio/sound_trace.h"
#include "framework/audio/wave_file.h"
#include "framework/result_code.h"

namespace {

// Each effect is installed on the channel numbered by its index, so there must be exactly one
// channel per effect.
static_assert(kSoundEffectCount == plat::Audio::kChannelCount);

}  // namespace

SoundManager::SoundManager(plat::Audio& audio, const plat::Files& files, plat::Trace& trace, plat::Random& random)
    : audio_(audio), files_(files), trace_(trace), random_(random) {}

SoundManager::~SoundManager() { ReleaseAll(); }

uint32_t SoundManager::Init() {
  // Releasing first lets a repeated Init start from a closed device and empty slots.
  ReleaseAll();
  if (!audio_.Open()) return TraceSoundFailure(trace_, result::kFail, "no audio device: sounds off");
  device_open_ = true;
  return LoadAll() ? result::kOk : result::kFail;
}

uint32_t SoundManager::PlaySound(int index) {
  Sound* sound = Find(index);
  return sound ? sound->Play() : result::kNotInitialised;
}

void SoundManager::StopSound(int index) {
  if (Sound* sound = Find(index)) sound->Stop();
}

bool SoundManager::LoadAll() {
  bool all_loaded = true;
  for (int index = 0; index < kSoundEffectCount; ++index) {
    // Create comes before &&, so every effect is still attempted after one fails.
    all_loaded = Create(index, kSoundEffectFiles[static_cast<size_t>(index)]) == result::kOk && all_loaded;
  }
  return all_loaded;
}

// The effect reaches its slot only once its samples are complete on the device.
uint32_t SoundManager::Create(int index, std::string_view file_name) {
  WaveFile wave(files_, trace_);
  wave.Open(file_name);
  EffectSamples effect;
  if (const uint32_t read = ReadEffectSamples(wave, trace_, effect); read != result::kOk) return read;
  if (!audio_.Install(index, effect.format, effect.samples)) {
    return TraceSoundFailure(trace_, result::kFail, "the audio device cannot play " + std::string(file_name));
  }
  // The Sound is made only after Install succeeds, so a non-null slot always has its samples on
  // the device.
  sounds_[static_cast<size_t>(index)] = std::make_unique<Sound>(audio_, random_, index);
  return result::kOk;
}

// The effects leave their channels before the device closes.
void SoundManager::ReleaseAll() {
  for (std::unique_ptr<Sound>& sound : sounds_) sound.reset();
  // The flag keeps Close from running when Open never succeeded or the device is already closed.
  if (device_open_) audio_.Close();
  device_open_ = false;
}

Sound* SoundManager::Find(int index) const {
  if (index < 0 || index >= kSoundEffectCount) return nullptr;
  return sounds_[static_cast<size_t>(index)].get();
}
