// Every sound effect is read by the game's own WAV reader into a non-empty sound, in the format the set
// promises, starting and ending on silence and short enough for how often the game plays it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "built_data.h"
#include "framework/audio/sound_effects.h"
#include "framework/audio/wave_file.h"
#include "framework/result_code.h"
#include "platform/files.h"
#include "platform/trace.h"

namespace {

struct Effect {
  SoundEffect effect;
  double longest_seconds;
};

// The longest each may last: shorter than the banner it plays under or the interval it is played again at.
constexpr std::array<Effect, kSoundEffectCount> kEffects = {{
    {kSoundClear, 3.5},       {kSoundGameOver, 5.0},    {kSoundMouseClick, 0.2},    {kSoundMouseOn, 0.15},
    {kSoundSetEmpty, 0.25},   {kSoundSetFood, 0.2},     {kSoundSetMine, 0.25},      {kSoundSetMud, 0.25},
    {kSoundSetPassing, 0.2},  {kSoundSetStone, 0.25},   {kSoundSetTrash, 0.25},     {kSoundTouchFood, 0.3},
    {kSoundTouchGate, 0.5},   {kSoundTouchMine, 0.8},   {kSoundTouchMud, 0.3},      {kSoundTouchPassing, 0.3},
    {kSoundTouchTrap, 0.5},   {kSoundTouchTrash, 0.3},  {kSoundTouchWormHole, 0.5}, {kSoundNewMap, 2.0},
    {kSoundLogo, 4.0},        {kSoundShot, 0.2},        {kSoundEnemyDead, 0.5},     {kSoundResultDo, 0.1},
    {kSoundResultDoOne, 0.5}, {kSoundResultTotal, 1.5},
}};

constexpr int kRate = 22050;
constexpr int kSilence = 327;  // one percent of full scale

TEST(SoundFiles, EveryEffectLoadsAsShortSixteenBitMonoStartingAndEndingOnSilence) {
  const plat::Files files(assets_test::BuiltDataFolder());
  plat::CapturedTrace trace;
  for (const Effect& effect : kEffects) {
    const std::string_view file = kSoundEffectFiles[effect.effect];
    SCOPED_TRACE(file);
    WaveFile wave(files, trace);
    ASSERT_EQ(wave.Open(file), result::kOk);
    ASSERT_GT(wave.GetSize(), 0u);
    ASSERT_TRUE(wave.Format().has_value());
    EXPECT_EQ(wave.Format()->format_tag, WaveFormat::kPcm);
    EXPECT_EQ(wave.Format()->channels, 1);
    EXPECT_EQ(wave.Format()->bits_per_sample, 16);
    EXPECT_EQ(wave.Format()->samples_per_second, static_cast<uint32_t>(kRate));
    EXPECT_LE(wave.GetSize() / 2.0 / kRate, effect.longest_seconds);

    std::vector<uint8_t> bytes(wave.GetSize());
    ASSERT_EQ(wave.FillBuffer(bytes), result::kOk);
    const auto sample = [&](size_t index) {
      return static_cast<int16_t>(bytes[2 * index] | bytes[2 * index + 1] << 8);
    };
    const size_t count = bytes.size() / 2;
    EXPECT_LE(std::abs(sample(0)), kSilence) << "starts with a click";
    EXPECT_LE(std::abs(sample(count - 1)), kSilence) << "ends with a click";
    int loudest = 0;
    for (size_t i = 0; i < count; ++i) loudest = std::max(loudest, std::abs(static_cast<int>(sample(i))));
    EXPECT_GT(loudest, 32767 / 4) << "is nearly silent";
  }
  EXPECT_TRUE(trace.Lines().empty());
}

}  // namespace
