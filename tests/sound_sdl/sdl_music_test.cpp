/*
 * Tests drive SdlMusic over a real MixerDevice with small MIDI tracks written into a temporary
 * folder, skipping every test when no General MIDI SoundFont is found. Open must precede Load,
 * which fills a track slot from a file. Play sounds a slot or queues it behind the sounding one,
 * and Pump moves the queue on. MusicPlayer is checked to need all four track files.
 */
#include "platform/sdl/audio/sdl_music.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "framework/audio/music_player.h"
#include "platform/audio/soundfont.h"
#include "platform/fakes/temp_folder.h"
#include "platform/files.h"
#include "platform/sdl/audio/mixer_device.h"
#include "sound_sdl/disk_output.h"
#include "sound_sdl/midi_writer.h"

namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

bool SoundFontInstalled() {
  // The variable, when set, is passed to the search along with the Debian font paths; each
  // candidate counts only as a regular file.
  const char* setting = std::getenv("SDL_SOUNDFONTS");
  const auto exists = [](const std::filesystem::path& path) { return std::filesystem::is_regular_file(path); };
  return plat::FindSoundFont(setting ? std::optional<std::string_view>(setting) : std::nullopt,
                             plat::DebianSoundFonts(), exists)
      .paths.has_value();
}

class SdlMusicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!SoundFontInstalled()) {
      GTEST_SKIP() << "no General MIDI SoundFont: install timgm6mb-soundfont or set SDL_SOUNDFONTS";
    }
    folder.Write(kMusicTrackFiles[kTrackHelperMode], MidiMelody({60, 64}));
    folder.Write(kMusicTrackFiles[kTrackPlayMode], MidiMelody({67}));
    folder.Write(kMusicTrackFiles[kTrackTitle], MidiMelody({72, 76, 79}));
    folder.Write(kMusicTrackFiles[kTrackStageClear], MidiMelody({48}));
    // A hundred equal bytes with no MIDI header, for a load that must fail.
    folder.Write("sound/noise.mid", std::vector<uint8_t>(100, 0x5A));
  }

  std::filesystem::path File(const char* name) const { return folder.Path() / "sound" / name; }

  plat::TempFolder folder;
  plat::sdl::MixerDevice device;
  // Declared after device, so it is built after the device it holds and destroyed before it.
  plat::sdl::SdlMusic music{device};
};

TEST_F(SdlMusicTest, LoadsMidiFilesAndRefusesOthers) {
  ASSERT_TRUE(music.Open());

  EXPECT_TRUE(music.Load(0, File("helpermode.mid")));
  EXPECT_FALSE(music.Load(1, File("noise.mid")));
  EXPECT_FALSE(music.Load(2, File("missing.mid")));
  // kTrackCount is one past the last slot.
  EXPECT_FALSE(music.Load(plat::Music::kTrackCount, File("title.mid")));
  // A good track stretched past any track's size is refused unread.
  std::filesystem::copy_file(File("title.mid"), File("huge.mid"));
  // One byte over the limit; resize_file fills the added length with zero bytes.
  std::filesystem::resize_file(File("huge.mid"), plat::Music::kMaxFileBytes + 1);
  EXPECT_FALSE(music.Load(3, File("huge.mid")));
}

TEST_F(SdlMusicTest, WaitingTrackStartsOnceTheSoundingOneHasEnded) {
  ASSERT_TRUE(music.Open());
  ASSERT_TRUE(music.Load(0, File("helpermode.mid")));
  ASSERT_TRUE(music.Load(1, File("playmode.mid")));

  music.Play(0);
  // The second Play does not cut off the first; track 1 waits in the queue.
  music.Play(1);
  EXPECT_EQ(music.Current(), 0);
  EXPECT_THAT(music.Waiting(), ElementsAre(1));

  // 1000 tries of 10 ms allow ten seconds for a two-note track of about half a second.
  for (int tries = 0; tries < 1000 && music.Current() != 1; ++tries) {
    music.Pump();
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(music.Current(), 1);
}

TEST_F(SdlMusicTest, MidiTrackReachesTheOutput) {
  DiskOutput output;
  ASSERT_TRUE(music.Open());
  ASSERT_TRUE(music.Load(2, File("title.mid")));
  music.SetMasterVolume(1000);
  music.Play(2);
  std::this_thread::sleep_for(1s);
  // Closing ends the output before counting; three notes last about 0.75 s, inside the second
  // waited.
  music.Close();

  EXPECT_GT(output.LoudSamples(), 10000);
}

TEST_F(SdlMusicTest, MusicPlayerNeedsAllFourTracks) {
  const plat::Files files(folder.Path());
  {
    // Scoped so this player is gone before the second one uses the same music and files.
    MusicPlayer player(music, files);
    EXPECT_TRUE(player.Init());
  }
  folder.Remove(kMusicTrackFiles[kTrackTitle]);
  MusicPlayer player(music, files);
  EXPECT_FALSE(player.Init());
}

}  // namespace
