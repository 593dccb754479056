/*
 * Tests drive SdlAudio over a real MixerDevice. Open must succeed before Install accepts PCM bytes
 * for a channel number, and Play, IsPlaying and Stop then act on that channel. Bad input and two
 * users sharing one device are also checked. Two tests put the device inside a DiskOutput's
 * lifetime and measure the written samples after the audio objects are gone.
 */
#include "platform/sdl/audio/sdl_audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "framework/audio/sound_manager.h"
#include "platform/fakes/temp_folder.h"
#include "platform/sdl/audio/mixer_device.h"
#include "platform/trace.h"
#include "sound/riff_writer.h"
#include "sound_sdl/disk_output.h"

namespace {

using namespace std::chrono_literals;

constexpr plat::PcmFormat kMono16{plat::SampleType::kSigned16, 1, 22050};

// A 440 Hz sine of 16-bit mono samples at 22050 frames per second.
std::vector<uint8_t> Tone(int frames) {
  std::vector<uint8_t> bytes;
  for (int frame = 0; frame < frames; ++frame) {
    // Amplitude 8000 of 32767 leaves plenty of headroom. One period is 22050 / 440, about 50
    // frames, so Tone(22050) lasts one second and Tone(220) about ten milliseconds.
    const auto sample = static_cast<int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * frame / 22050));
    // Low byte first, then the high byte of the two's complement value, as little-endian 16-bit
    // PCM stores it.
    bytes.push_back(static_cast<uint8_t>(sample));
    bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(sample) >> 8));
  }
  return bytes;
}

// Waits up to a few seconds for the condition.
template <typename Condition>
bool Eventually(Condition condition) {
  // 300 tries of 10 ms give about three seconds; the check after the loop decides the result, even
  // when the loop ran out.
  for (int tries = 0; tries < 300 && !condition(); ++tries) std::this_thread::sleep_for(10ms);
  return condition();
}

TEST(SdlAudio, PlaysAnEffectOnceAndStopHaltsIt) {
  plat::sdl::MixerDevice device;
  plat::sdl::SdlAudio audio(device);
  ASSERT_TRUE(audio.Open());
  ASSERT_TRUE(audio.Install(3, kMono16, Tone(22050)));

  EXPECT_FALSE(audio.IsPlaying(3));
  EXPECT_TRUE(audio.Play(3));
  EXPECT_TRUE(audio.IsPlaying(3));
  EXPECT_TRUE(audio.Play(3)) << "a sounding effect goes on";
  audio.Stop(3);
  EXPECT_FALSE(audio.IsPlaying(3));

  // At about ten milliseconds, this effect ends far inside the time Eventually waits.
  ASSERT_TRUE(audio.Install(4, kMono16, Tone(220)));
  EXPECT_TRUE(audio.Play(4));
  EXPECT_TRUE(Eventually([&] { return !audio.IsPlaying(4); })) << "a short effect ends by itself";
}

TEST(SdlAudio, RefusesWhatItCannotPlay) {
  plat::sdl::MixerDevice device;
  plat::sdl::SdlAudio audio(device);
  EXPECT_FALSE(audio.Install(0, kMono16, Tone(100))) << "before the device is open";
  ASSERT_TRUE(audio.Open());

  EXPECT_FALSE(audio.Install(0, kMono16, std::vector<uint8_t>{0x01})) << "not one whole frame";
  EXPECT_FALSE(audio.Install(0, {plat::SampleType::kSigned16, 0, 22050}, Tone(100)));
  EXPECT_FALSE(audio.Install(0, {plat::SampleType::kSigned16, 1, 0}, Tone(100)));
  // kChannelCount is one past the last channel number Install accepts.
  EXPECT_FALSE(audio.Install(plat::Audio::kChannelCount, kMono16, Tone(100)));
  EXPECT_FALSE(audio.Play(0)) << "an empty channel";
  EXPECT_FALSE(audio.IsPlaying(-1));
}

TEST(SdlAudio, DeviceStaysOpenWhileAnotherUserHoldsIt) {
  plat::sdl::MixerDevice device;
  plat::sdl::SdlAudio first(device);
  plat::sdl::SdlAudio second(device);
  ASSERT_TRUE(first.Open());
  ASSERT_TRUE(second.Open());

  // Closing one user must leave the shared device open for the other, so the second can still
  // install and play.
  first.Close();

  ASSERT_TRUE(second.Install(0, kMono16, Tone(22050)));
  EXPECT_TRUE(second.Play(0));
  EXPECT_TRUE(second.IsPlaying(0));
}

// The tone as 24-bit samples: each 16-bit sample with a low byte below it.
std::vector<uint8_t> Packed24(const std::vector<uint8_t>& samples16) {
  std::vector<uint8_t> bytes;
  // Each byte pair becomes three bytes, a zero then the pair, so each 24-bit value is 256 times
  // its 16-bit one; the at + 1 bound drops a trailing odd byte.
  for (size_t at = 0; at + 1 < samples16.size(); at += 2)
    bytes.insert(bytes.end(), {0, samples16[at], samples16[at + 1]});
  return bytes;
}

TEST(SdlAudio, LoadedEffectReachesTheOutput) {
  for (uint16_t bits : {16, 24}) {
    SCOPED_TRACE(bits);
    // Declared outside the inner block so the device, audio and manager are destroyed before the
    // samples are counted.
    DiskOutput output;
    {
      plat::TempFolder folder;
      const std::vector<uint8_t> tone = Tone(22050);
      folder.Write("sound/logo.wav", riff::PcmWave(1, bits, bits == 24 ? Packed24(tone) : tone));
      const plat::Files files(folder.Path());
      plat::CapturedTrace trace;
      plat::LcgRandom random;
      plat::sdl::MixerDevice device;
      plat::sdl::SdlAudio audio(device);
      SoundManager sounds(audio, files, trace, random);
      sounds.Init();
      sounds.PlaySound(kSoundLogo);
      // The sleep lets most of the one-second tone sound before the scope ends.
      std::this_thread::sleep_for(600ms);
    }
    EXPECT_GT(output.LoudSamples(), 10000);
  }
}

TEST(SdlAudio, SeveralFullScaleEffectsAtOnceAreMixedWithoutClipping) {
  DiskOutput output;
  {
    // A quarter of a second at the highest level a sample can hold, at the device's own rate.
    constexpr plat::PcmFormat kDeviceRate{plat::SampleType::kSigned16, 1, 44100};
    std::vector<uint8_t> full_scale;
    // 0xFF then 0x7F is 32767 with the low byte first; 11025 frames at 44100 per second make the
    // quarter second.
    for (int frame = 0; frame < 11025; ++frame) full_scale.insert(full_scale.end(), {0xFF, 0x7F});
    plat::sdl::MixerDevice device;
    plat::sdl::SdlAudio audio(device);
    ASSERT_TRUE(audio.Open());
    for (int channel : {kSoundClear, kSoundResultDo, kSoundResultTotal}) {
      ASSERT_TRUE(audio.Install(channel, kDeviceRate, full_scale));
    }
    for (int channel : {kSoundClear, kSoundResultDo, kSoundResultTotal}) audio.Play(channel);
    // The three equal effects start together, so waiting for the first to end lets all of them
    // sound out.
    EXPECT_TRUE(Eventually([&] { return !audio.IsPlaying(kSoundClear); }));
  }
  // Three full-scale samples would sum to 98301; the mixed peak must stay below 32767 yet above
  // 16383.
  EXPECT_LT(output.Peak(), 32767) << "the sum was cut off at full scale";
  EXPECT_GT(output.Peak(), 32767 / 2) << "together they are still loud";
}

}  // namespace
