// Every sound effect is read by the game's own WAV reader into a non-empty sound, in the format the set
// promises, starting and ending on silence and short enough for how often the game plays it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "built_data.h"
#include "framework/audio/wave_file.h"
#include "framework/result_code.h"
#include "platform/files.h"
#include "platform/trace.h"

namespace {

struct Effect {
  const char* file;
  double longest_seconds;
};

// The longest each may last: shorter than the banner it plays under or the interval it is played again at.
constexpr Effect kEffects[] = {
    {"clear.wav", 3.5},         {"gameover.wav", 5.0},     {"op_mouseclick.wav", 0.2},  {"op_mouseon.wav", 0.15},
    {"set_empty.wav", 0.25},    {"set_food.wav", 0.2},     {"set_mine.wav", 0.25},      {"set_mud.wav", 0.25},
    {"set_passing.wav", 0.2},   {"set_stone.wav", 0.25},   {"set_trash.wav", 0.25},     {"touch_food.wav", 0.3},
    {"touch_gate.wav", 0.5},    {"touch_mine.wav", 0.8},   {"touch_mud.wav", 0.3},      {"touch_passing.wav", 0.3},
    {"touch_trap.wav", 0.5},    {"touch_trash.wav", 0.3},  {"touch_warmhole.wav", 0.5}, {"new_map.wav", 2.0},
    {"logo.wav", 4.0},          {"shot.wav", 0.2},         {"enemy_dead.wav", 0.5},     {"result_do.wav", 0.1},
    {"result_do_one.wav", 0.5}, {"result_total.wav", 1.5},
};

constexpr int kRate = 22050;
constexpr int kSilence = 327;  // one percent of full scale

TEST(SoundFiles, EveryEffectLoadsAsShortSixteenBitMonoStartingAndEndingOnSilence) {
  const plat::Files files(assets_test::BuiltDataFolder());
  plat::CapturedTrace trace;
  for (const Effect& effect : kEffects) {
    WaveFile wave(files, trace);
    ASSERT_EQ(wave.Open(std::string("sound\\") + effect.file), result::kOk) << effect.file;
    ASSERT_GT(wave.GetSize(), 0u) << effect.file;
    ASSERT_TRUE(wave.Format().has_value()) << effect.file;
    EXPECT_EQ(wave.Format()->format_tag, WaveFormat::kPcm) << effect.file;
    EXPECT_EQ(wave.Format()->channels, 1) << effect.file;
    EXPECT_EQ(wave.Format()->bits_per_sample, 16) << effect.file;
    EXPECT_EQ(wave.Format()->samples_per_second, static_cast<uint32_t>(kRate)) << effect.file;
    EXPECT_LE(wave.GetSize() / 2.0 / kRate, effect.longest_seconds) << effect.file;

    std::vector<uint8_t> bytes(wave.GetSize());
    ASSERT_EQ(wave.FillBuffer(bytes), result::kOk) << effect.file;
    const auto sample = [&](size_t index) {
      return static_cast<int16_t>(bytes[2 * index] | bytes[2 * index + 1] << 8);
    };
    const size_t count = bytes.size() / 2;
    EXPECT_LE(std::abs(sample(0)), kSilence) << effect.file << " starts with a click";
    EXPECT_LE(std::abs(sample(count - 1)), kSilence) << effect.file << " ends with a click";
    int loudest = 0;
    for (size_t i = 0; i < count; ++i) loudest = std::max(loudest, std::abs(static_cast<int>(sample(i))));
    EXPECT_GT(loudest, 32767 / 4) << effect.file << " is nearly silent";
  }
  EXPECT_TRUE(trace.Lines().empty());
}

}  // namespace
