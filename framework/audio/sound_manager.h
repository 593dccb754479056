#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/audio/sound.h"
#include "framework/audio/sound_effects.h"
#include "framework/singleton.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/trace.h"

// Loads the sound effects at start-up, each onto its own audio channel, and plays and stops them by index.
// An effect that fails to load stays silent; the failure is traced, never shown.
class SoundManager : public Singleton<SoundManager> {
 public:
  SoundManager(plat::Audio& audio, const plat::Files& files, plat::Trace& trace, plat::Random& random);
  // Frees the effects, then closes the audio device.
  virtual ~SoundManager();

  // Opens the audio device and loads every effect. The result is 0 only when all of them loaded; callers
  // go on either way.
  uint32_t Init();
  // Plays the effect once. An effect that is still sounding is not restarted: it goes on from where it is.
  uint32_t PlaySound(int index);
  // Halts the effect and rewinds it, so that the next play starts from the beginning.
  void StopSound(int index);

 private:
  // Loads every effect into its slot; true when all loaded.
  bool LoadAll();
  uint32_t Create(int index, std::string_view file_name);
  void ReleaseAll();
  Sound* Find(int index) const;

  plat::Audio& audio_;
  const plat::Files& files_;
  plat::Trace& trace_;
  plat::Random& random_;
  bool device_open_ = false;
  std::array<std::unique_ptr<Sound>, kSoundEffectCount> sounds_;
};

inline SoundManager* GetSound() { return SoundManager::Instance(); }
