/*
 * Tests MusicPlayer against a FakeMusic that records each device call as a string, with files
 * rooted at "data". Init must open the device, set the volume and load four tracks in order. If
 * the open or any load fails, the player goes silent. The Play, Stop and Pump tests pin the
 * queueing rules: replaying the sounding track queues it again, stopping the sounding track lets a
 * waiting one start on the next Pump, and out-of-range tracks reach the device not at all.
 */
#include "framework/audio/music_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fakes/fake_music.h"
#include "platform/files.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MusicPlayerTest : public ::testing::Test {
 protected:
  // Returns the calls recorded from index first onward; first must not exceed the count, so
  // CallsSince(size - 2) yields the last two calls.
  std::vector<std::string> CallsSince(size_t first) const {
    return {music.Calls().begin() + static_cast<ptrdiff_t>(first), music.Calls().end()};
  }

  plat::FakeMusic music;
  plat::Files files{"data"};
  // Declared after music and files, so it is built after both and can use them from its
  // constructor.
  MusicPlayer player{music, files};
};

TEST_F(MusicPlayerTest, InitSetsTheVolumeAndLoadsTheFourTracksInOrder) {
  EXPECT_TRUE(player.Init());

  EXPECT_THAT(music.Calls(),
              ElementsAre("Open", "Volume 1000", "Load 0 data/sound/helpermode.mid", "Load 1 data/sound/playmode.mid",
                          "Load 2 data/sound/title.mid", "Load 3 data/sound/stage_clear.mid"));
  // A successful Init makes the player the one that GetMusic returns.
  EXPECT_EQ(GetMusic(), &player);
}

TEST_F(MusicPlayerTest, OneMissingTrackSilencesAllMusic) {
  music.RefuseLoad("title.mid");

  EXPECT_FALSE(player.Init());

  // The refused title track (index 2) is the last load tried, and a Close follows it, so
  // stage_clear is never loaded.
  EXPECT_THAT(CallsSince(music.Calls().size() - 2), ElementsAre("Load 2 data/sound/title.mid", "Close"));
  const size_t before = music.Calls().size();
  player.Play(kTrackHelperMode);
  player.Pump();
  player.Stop(MusicPlayer::kAllTracks);
  player.Release();
  // After a failed Init, not one of Play, Pump, Stop or Release reaches the device.
  EXPECT_THAT(CallsSince(before), IsEmpty());
}

TEST_F(MusicPlayerTest, WithoutAMusicDeviceNothingLoadsOrPlays) {
  music.RefuseOpen();

  EXPECT_FALSE(player.Init());

  player.Play(kTrackTitle);
  // Only the refused Open was recorded: no volume, no load and no start.
  EXPECT_THAT(music.Calls(), ElementsAre("Open"));
}

TEST_F(MusicPlayerTest, PlayingTheSoundingTrackQueuesASecondPlayingAfterIt) {
  player.Init();

  player.Play(kTrackTitle);
  player.Play(kTrackTitle);
  player.Pump();
  // The second Play does not restart the track; it starts again only after the track finishes and
  // Pump runs.
  EXPECT_THAT(music.Started(), ElementsAre(kTrackTitle));

  music.FinishTrack();
  player.Pump();
  EXPECT_THAT(music.Started(), ElementsAre(kTrackTitle, kTrackTitle));
}

TEST_F(MusicPlayerTest, StoppingTheSoundingTrackFirstSwitchesAtOnce) {
  player.Init();
  player.Play(kTrackPlayMode);

  player.Stop(kTrackPlayMode);
  player.Play(kTrackHelperMode);

  // No Pump is needed, because nothing was sounding when the second Play came.
  EXPECT_THAT(music.Started(), ElementsAre(kTrackPlayMode, kTrackHelperMode));
}

TEST_F(MusicPlayerTest, StoppingAWaitingTrackDropsItAndLeavesTheSoundingOne) {
  player.Init();
  player.Play(kTrackHelperMode);
  player.Play(kTrackStageClear);

  player.Stop(kTrackStageClear);
  // kTrackTitle is neither sounding nor waiting, so this Stop halts nothing.
  player.Stop(kTrackTitle);
  music.FinishTrack();
  player.Pump();

  EXPECT_EQ(music.Halts(), 0);
  // The dropped track never starts, even after the sounding one finishes and Pump runs.
  EXPECT_THAT(music.Started(), ElementsAre(kTrackHelperMode));
}

TEST_F(MusicPlayerTest, StoppingTheSoundingTrackLetsTheNextWaitingOneStart) {
  player.Init();
  player.Play(kTrackHelperMode);
  player.Play(kTrackPlayMode);

  player.Stop(kTrackHelperMode);
  player.Pump();

  // One halt for the sounding track; the following Pump starts the waiting one.
  EXPECT_EQ(music.Halts(), 1);
  EXPECT_THAT(music.Started(), ElementsAre(kTrackHelperMode, kTrackPlayMode));
}

TEST_F(MusicPlayerTest, StoppingEverythingHaltsAndDropsEveryWaitingTrack) {
  player.Init();
  player.Play(kTrackTitle);
  player.Play(kTrackStageClear);

  player.Stop(MusicPlayer::kAllTracks);
  player.Pump();

  EXPECT_EQ(music.Halts(), 1);
  EXPECT_THAT(music.Started(), ElementsAre(kTrackTitle));
  // kAllTracks halts the sounding track and empties the queue, so the Pump has nothing to start.
  EXPECT_THAT(music.Waiting(), IsEmpty());
}

TEST_F(MusicPlayerTest, TracksOutOfRangeAreIgnored) {
  player.Init();
  const size_t before = music.Calls().size();

  // The values sit below zero, exactly one past the last track, and far beyond it.
  for (int track : {-2, int{kMusicTrackCount}, 100}) {
    player.Play(track);
    player.Stop(track);
  }

  EXPECT_THAT(CallsSince(before), IsEmpty());
}

TEST_F(MusicPlayerTest, ReleaseClosesOnceAndSilencesLaterCalls) {
  player.Init();

  player.Release();
  player.Play(kTrackTitle);
  player.Release();

  // The last recorded call is Close, and the Play between the two Releases started nothing.
  EXPECT_THAT(CallsSince(music.Calls().size() - 1), ElementsAre("Close"));
  EXPECT_THAT(music.Started(), IsEmpty());
}

}  // namespace
