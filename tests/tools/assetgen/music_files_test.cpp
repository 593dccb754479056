// The four music tracks are Standard MIDI Files of type 1 for General MIDI: the three that play on while the
// player acts are long and end every track on the same bar line, the stage-clear fanfare is short.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "built_data.h"
#include "framework/audio/music_tracks.h"
#include "platform/files.h"
#include "platform/music.h"
#include "smf_reader.h"

namespace {

struct Track {
  MusicTrack track;
  double shortest_seconds, longest_seconds;
};

constexpr std::array<Track, kMusicTrackCount> kTracks = {{
    {kTrackHelperMode, 45, 90},
    {kTrackPlayMode, 45, 90},
    {kTrackTitle, 45, 90},
    {kTrackStageClear, 15, 20},
}};

TEST(MusicFiles, EveryTrackParsesAndLastsItsTime) {
  const plat::Files files(assets_test::BuiltDataFolder());
  for (const Track& track : kTracks) {
    const std::string_view file = kMusicTrackFiles[track.track];
    SCOPED_TRACE(file);
    const auto bytes = files.ReadAll(file, plat::Music::kMaxFileBytes);
    ASSERT_TRUE(bytes);
    std::string error;
    const auto smf = assets_test::ReadSmf(*bytes, error);
    ASSERT_TRUE(smf) << error;
    EXPECT_EQ(smf->format, 1);
    EXPECT_GE(smf->tracks.size(), 3u);
    EXPECT_GE(smf->Seconds(), track.shortest_seconds);
    EXPECT_LE(smf->Seconds(), track.longest_seconds);

    bool drums = false;
    const uint32_t bar = static_cast<uint32_t>(smf->division * smf->beats_per_bar);
    for (const assets_test::SmfTrack& part : smf->tracks) {
      EXPECT_EQ(part.notes_started, part.notes_stopped) << "a note is left hanging";
      EXPECT_FALSE(part.notes_before_program) << "a note plays before its instrument is chosen";
      EXPECT_EQ(part.end_tick, smf->tracks.front().end_tick) << "tracks end apart";
      EXPECT_EQ(part.end_tick % bar, 0u) << "ends off a bar line";
      drums = drums || part.uses_drum_channel;
    }
    EXPECT_TRUE(drums) << "has no percussion";
  }
}

TEST(MusicFiles, ReaderRefusesDamagedFiles) {
  const auto bytes =
      plat::Files(assets_test::BuiltDataFolder()).ReadAll(kMusicTrackFiles[kTrackTitle], plat::Music::kMaxFileBytes);
  ASSERT_TRUE(bytes);
  std::string error;
  std::vector<uint8_t> cut(bytes->begin(), bytes->end() - 3);  // loses the last end-of-track event
  EXPECT_FALSE(assets_test::ReadSmf(cut, error));
  plat::FileBytes miscounted = *bytes;
  miscounted[11] += 1;  // the header promises one track more
  EXPECT_FALSE(assets_test::ReadSmf(miscounted, error));
}

}  // namespace
