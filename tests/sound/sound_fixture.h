#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/audio/sound_manager.h"
#include "platform/fakes/fake_audio.h"
#include "platform/fakes/scripted_random.h"
#include "platform/fakes/temp_folder.h"
#include "platform/files.h"
#include "platform/trace.h"
#include "sound/riff_writer.h"

// The samples of the good effect file i: two 8-bit samples that name the index.
inline riff::Bytes EffectSamples(int index) { return {static_cast<uint8_t>(index), static_cast<uint8_t>(index + 100)}; }

// The effect files by index as a data folder holds them, each sound/<name>.wav (EffectFileOnDisk). A user's
// own sounds go by these names, so the folder is filled by them rather than by the game's table.
inline constexpr std::array<std::string_view, kSoundEffectCount> kEffectNamesOnDisk = {
    "clear",     "gameover",      "op_mouseclick", "op_mouseon",    "set_empty",      "set_food",   "set_mine",
    "set_mud",   "set_passing",   "set_stone",     "set_trash",     "touch_food",     "touch_gate", "touch_mine",
    "touch_mud", "touch_passing", "touch_trap",    "touch_trash",   "touch_warmhole", "new_map",    "logo",
    "shot",      "enemy_dead",    "result_do",     "result_do_one", "result_total",
};

inline std::string EffectFileOnDisk(int index) {
  return "sound/" + std::string(kEffectNamesOnDisk[static_cast<size_t>(index)]) + ".wav";
}

// A data folder holding a good 8-bit mono wave for every effect, and a sound manager over it with fake audio.
class SoundFixture : public ::testing::Test {
 protected:
  SoundFixture() {
    for (int index = 0; index < kSoundEffectCount; ++index) {
      folder.Write(EffectFileOnDisk(index), riff::PcmWave(1, 8, EffectSamples(index)));
    }
  }

  // The trace lines without their source and line: "message hr=0x...".
  std::vector<std::string> TraceMessages() const {
    std::vector<std::string> messages;
    for (const std::string& line : trace.Lines()) {
      EXPECT_TRUE(line.starts_with("soundmanager(")) << line;
      messages.push_back(line.substr(line.find("): ") + 3));
    }
    return messages;
  }

  plat::TempFolder folder;
  plat::Files files{folder.Path()};
  plat::FakeAudio audio;
  plat::CapturedTrace trace;
  plat::ScriptedRandom random;
  std::unique_ptr<SoundManager> sounds = std::make_unique<SoundManager>(audio, files, trace, random);
};
