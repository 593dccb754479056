// The four music tracks are Standard MIDI Files of type 1 for General MIDI: the three that play on while the
// player acts are long and end every track on the same bar line, the stage-clear fanfare is short.
#include <gtest/gtest.h>

#include <string>

#include "built_data.h"
#include "platform/files.h"
#include "platform/music.h"
#include "smf_reader.h"

namespace {

struct Track {
  const char* file;
  double shortest_seconds, longest_seconds;
};

constexpr Track kTracks[] = {
    {"helpermode.mid", 45, 90},
    {"playmode.mid", 45, 90},
    {"title.mid", 45, 90},
    {"stage_clear.mid", 15, 20},
};

TEST(MusicFiles, EveryTrackParsesAndLastsItsTime) {
  const plat::Files files(assets_test::BuiltDataFolder());
  for (const Track& track : kTracks) {
    const auto bytes = files.ReadAll(std::string("sound\\") + track.file, plat::Music::kMaxFileBytes);
    ASSERT_TRUE(bytes) << track.file;
    std::string error;
    const auto smf = assets_test::ReadSmf(*bytes, error);
    ASSERT_TRUE(smf) << track.file << ": " << error;
    EXPECT_EQ(smf->format, 1) << track.file;
    EXPECT_GE(smf->tracks.size(), 3u) << track.file;
    EXPECT_GE(smf->Seconds(), track.shortest_seconds) << track.file;
    EXPECT_LE(smf->Seconds(), track.longest_seconds) << track.file;

    bool drums = false;
    const uint32_t bar = static_cast<uint32_t>(smf->division * smf->beats_per_bar);
    for (const assets_test::SmfTrack& part : smf->tracks) {
      EXPECT_EQ(part.notes_started, part.notes_stopped) << track.file << ": a note is left hanging";
      EXPECT_FALSE(part.notes_before_program) << track.file << ": a note plays before its instrument is chosen";
      EXPECT_EQ(part.end_tick, smf->tracks.front().end_tick) << track.file << ": tracks end apart";
      EXPECT_EQ(part.end_tick % bar, 0u) << track.file << ": ends off a bar line";
      drums = drums || part.uses_drum_channel;
    }
    EXPECT_TRUE(drums) << track.file << " has no percussion";
  }
}

TEST(MusicFiles, ReaderRefusesDamagedFiles) {
  const auto bytes = plat::Files(assets_test::BuiltDataFolder()).ReadAll("sound/title.mid", plat::Music::kMaxFileBytes);
  ASSERT_TRUE(bytes);
  std::string error;
  std::vector<uint8_t> cut(bytes->begin(), bytes->end() - 3);  // loses the last end-of-track event
  EXPECT_FALSE(assets_test::ReadSmf(cut, error));
  std::vector<uint8_t> miscounted = *bytes;
  miscounted[11] += 1;  // the header promises one track more
  EXPECT_FALSE(assets_test::ReadSmf(miscounted, error));
}

}  // namespace
