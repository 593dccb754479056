#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/audio/sound.h"
#include "framework/singleton.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/trace.h"

// The game's sound effects by index, named after their files.
enum SoundEffect : int {
  kSoundClear,
  kSoundGameOver,
  kSoundMouseClick,
  kSoundMouseOn,
  kSoundSetEmpty,
  kSoundSetFood,
  kSoundSetMine,
  kSoundSetMud,
  kSoundSetPassing,
  kSoundSetStone,
  kSoundSetTrash,
  kSoundTouchFood,
  kSoundTouchGate,
  kSoundTouchMine,
  kSoundTouchMud,
  kSoundTouchPassing,
  kSoundTouchTrap,
  kSoundTouchTrash,
  kSoundTouchWormHole,
  kSoundNewMap,
  kSoundLogo,
  kSoundShot,
  kSoundEnemyDead,
  kSoundResultDo,
  kSoundResultDoOne,
  kSoundResultTotal,
  kSoundEffectCount
};

// The effect files by index, relative to the working folder.
inline constexpr std::array<std::string_view, kSoundEffectCount> kSoundEffectFiles = {
    "sound\\clear.wav",         "sound\\gameover.wav",     "sound\\op_mouseclick.wav",  "sound\\op_mouseon.wav",
    "sound\\set_empty.wav",     "sound\\set_food.wav",     "sound\\set_mine.wav",       "sound\\set_mud.wav",
    "sound\\set_passing.wav",   "sound\\set_stone.wav",    "sound\\set_trash.wav",      "sound\\touch_food.wav",
    "sound\\touch_gate.wav",    "sound\\touch_mine.wav",   "sound\\touch_mud.wav",      "sound\\touch_passing.wav",
    "sound\\touch_trap.wav",    "sound\\touch_trash.wav",  "sound\\touch_warmhole.wav", "sound\\new_map.wav",
    "sound\\logo.wav",          "sound\\shot.wav",         "sound\\enemy_dead.wav",     "sound\\result_do.wav",
    "sound\\result_do_one.wav", "sound\\result_total.wav",
};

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
