/*
 * Tests SoundManager over SoundFixture: fake audio that records calls, a temporary data folder
 * with a good wave for each effect, a captured trace and scripted random numbers. Init loads each
 * effect onto the channel of its index. A failing file or device writes a trace line and makes
 * Init report failure, but only the affected slot stays empty. The play and stop tests fix the
 * order of device calls, when a random number is drawn, and that destruction removes each loaded
 * effect before closing the device.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/result_code.h"
#include "sound/sound_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using SoundManagerTest = SoundFixture;

// Returns the audio calls from index first onward; first must not exceed the count.
std::vector<std::string> CallsSince(const plat::FakeAudio& audio, size_t first) {
  return {audio.Calls().begin() + static_cast<ptrdiff_t>(first), audio.Calls().end()};
}

// Each effect is read from the file of its name, onto its own channel.
TEST_F(SoundManagerTest, LoadsEveryEffectOntoTheChannelOfItsIndex) {
  EXPECT_EQ(sounds->Init(), result::kOk);

  // A clean Init writes no trace line.
  EXPECT_THAT(trace.Lines(), IsEmpty());
  for (int index = 0; index < kSoundEffectCount; ++index) {
    SCOPED_TRACE(EffectFileOnDisk(index));
    ASSERT_TRUE(audio.Channel(index));
    EXPECT_EQ(audio.Channel(index)->samples, EffectSamples(index));
  }
  EXPECT_EQ(GetSound(), sounds.get());
}

TEST_F(SoundManagerTest, ReplayingASoundingEffectLetsItGoOnAndDrawsOneNumber) {
  sounds->Init();

  sounds->PlaySound(kSoundShot);
  EXPECT_EQ(audio.Starts(kSoundShot), 1);
  // No number is drawn for a first start; replaying a sounding effect draws one, and a restart
  // after Finish draws none.
  EXPECT_EQ(random.Draws(), 0);

  sounds->PlaySound(kSoundShot);
  EXPECT_EQ(audio.Starts(kSoundShot), 1) << "not restarted";
  EXPECT_TRUE(audio.IsPlaying(kSoundShot));
  EXPECT_EQ(random.Draws(), 1);

  audio.Finish(kSoundShot);
  sounds->PlaySound(kSoundShot);
  EXPECT_EQ(audio.Starts(kSoundShot), 2) << "an effect that has ended starts again";
  EXPECT_EQ(random.Draws(), 1);
}

TEST_F(SoundManagerTest, StopThenPlayStartsTheEffectFromTheBeginning) {
  sounds->Init();
  sounds->PlaySound(kSoundResultDo);
  const size_t before = audio.Calls().size();

  sounds->StopSound(kSoundResultDo);
  sounds->PlaySound(kSoundResultDo);

  // The log names the channel by index, 23 for this effect. PlaySound asks IsPlaying before Play,
  // and because Stop made it idle it starts without a draw.
  EXPECT_THAT(CallsSince(audio, before), ElementsAre("Stop 23", "IsPlaying 23", "Play 23"));
  EXPECT_EQ(audio.Starts(kSoundResultDo), 2);
  EXPECT_EQ(random.Draws(), 0);
}

TEST_F(SoundManagerTest, StoppingAnIdleEffectOnlyRewindsIt) {
  sounds->Init();
  const size_t before = audio.Calls().size();

  sounds->StopSound(kSoundClear);

  // An idle effect gets Stop alone, with no IsPlaying and no Play.
  EXPECT_THAT(CallsSince(audio, before), ElementsAre("Stop 0"));
  EXPECT_EQ(audio.Starts(kSoundClear), 0);
}

TEST_F(SoundManagerTest, IndicesOutOfRangeAreIgnored) {
  sounds->Init();
  const size_t before = audio.Calls().size();

  for (int index : {-1, int{kSoundEffectCount}, 1000}) {
    sounds->PlaySound(index);
    sounds->StopSound(index);
  }

  EXPECT_THAT(CallsSince(audio, before), IsEmpty());
  EXPECT_EQ(random.Draws(), 0);
}

TEST_F(SoundManagerTest, MissingLogoLeavesOnlyThatEffectSilent) {
  // The path is taken from the game's table; TempFolder turns its backslashes into folders, and
  // the trace at 439 keeps the table's spelling.
  folder.Remove(kSoundEffectFiles[kSoundLogo]);

  EXPECT_EQ(sounds->Init(), result::kFail) << "the failure is reported, though callers go on";

  EXPECT_THAT(TraceMessages(), ElementsAre("cannot read sound\\logo.wav hr=0x80004005"));
  const size_t before = audio.Calls().size();
  sounds->PlaySound(kSoundLogo);
  sounds->StopSound(kSoundLogo);
  EXPECT_THAT(CallsSince(audio, before), IsEmpty());
  sounds->PlaySound(kSoundNewMap);
  // The other effects still load and play after one fails.
  EXPECT_EQ(audio.Starts(kSoundNewMap), 1);
}

TEST_F(SoundManagerTest, WithoutAnAudioDeviceNothingLoadsOrPlays) {
  audio.RefuseOpen();

  EXPECT_EQ(sounds->Init(), result::kFail);

  EXPECT_THAT(TraceMessages(), ElementsAre("no audio device: sounds off hr=0x80004005"));
  sounds->PlaySound(kSoundClear);
  sounds->StopSound(kSoundClear);
  // Open is the only call: no effect is installed, played or stopped.
  EXPECT_THAT(audio.Calls(), ElementsAre("Open"));
}

TEST_F(SoundManagerTest, SamplesTheDeviceRefusesLeaveTheSlotEmpty) {
  audio.RefuseInstall(kSoundSetMud);

  sounds->Init();

  // The file reads well, but the device refuses the samples, so the slot stays empty and PlaySound
  // on it makes no call.
  EXPECT_THAT(TraceMessages(), ElementsAre("the audio device cannot play sound\\set_mud.wav hr=0x80004005"));
  const size_t before = audio.Calls().size();
  sounds->PlaySound(kSoundSetMud);
  EXPECT_THAT(CallsSince(audio, before), IsEmpty());
}

TEST_F(SoundManagerTest, DestructionFreesEveryEffectBeforeClosingTheDevice) {
  folder.Remove(kSoundEffectFiles[kSoundGameOver]);
  sounds->Init();
  const size_t before = audio.Calls().size();

  sounds.reset();

  std::vector<std::string> expected;
  for (int index = 0; index < kSoundEffectCount; ++index) {
    // The effect whose file was removed was never installed, so it gets no Remove; the rest go in
    // index order, then Close.
    if (index != kSoundGameOver) expected.push_back("Remove " + std::to_string(index));
  }
  expected.push_back("Close");
  EXPECT_EQ(CallsSince(audio, before), expected);
  // Destruction also clears what GetSound returns.
  EXPECT_EQ(GetSound(), nullptr);
}

}  // namespace
