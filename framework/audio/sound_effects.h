/*
 * Gives each sound effect an index, with kSoundEffectCount last as the number of effects, and
 * kSoundEffectFiles maps each index to its wave file in the same order. The enum's order and the
 * array's order must therefore change together. SoundManager uses the same index for the effect's
 * slot and its audio channel.
 */
#pragma once

#include <array>
#include <string_view>

// The game's sound effects by index, named after their files.
enum SoundEffect : int {
  // Values start at 0 and rise by one, so each is the position of its file in kSoundEffectFiles.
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
  // Must stay last: it counts the effects above and sizes both kSoundEffectFiles and
  // SoundManager's slots.
  kSoundEffectCount
};

// The effect files by index, relative to the working folder; assetgen writes each effect under this name.
inline constexpr std::array<std::string_view, kSoundEffectCount> kSoundEffectFiles = {
    "sound\\clear.wav",         "sound\\gameover.wav",     "sound\\op_mouseclick.wav",  "sound\\op_mouseon.wav",
    "sound\\set_empty.wav",     "sound\\set_food.wav",     "sound\\set_mine.wav",       "sound\\set_mud.wav",
    "sound\\set_passing.wav",   "sound\\set_stone.wav",    "sound\\set_trash.wav",      "sound\\touch_food.wav",
    "sound\\touch_gate.wav",    "sound\\touch_mine.wav",   "sound\\touch_mud.wav",      "sound\\touch_passing.wav",
    "sound\\touch_trap.wav",    "sound\\touch_trash.wav",  "sound\\touch_warmhole.wav", "sound\\new_map.wav",
    "sound\\logo.wav",          "sound\\shot.wav",         "sound\\enemy_dead.wav",     "sound\\result_do.wav",
    "sound\\result_do_one.wav", "sound\\result_total.wav",
};
