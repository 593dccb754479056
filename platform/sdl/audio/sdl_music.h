#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/audio/queued_music.h"
#include "platform/files.h"
#include "platform/sdl/audio/mixer_device.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace plat::sdl {

// The music: MIDI files played by one FluidSynth synthesiser with a General MIDI SoundFont, into SDL_mixer's
// music stream. The SoundFont is loaded once, on a thread of its own that the music's opening starts, so
// that the program's start does not wait for it; the first track to play does.
class SdlMusic final : public QueuedMusic {
 public:
  explicit SdlMusic(MixerDevice& device) : device_(device) {}
  SdlMusic(const SdlMusic&) = delete;
  SdlMusic& operator=(const SdlMusic&) = delete;
  ~SdlMusic() override { Close(); }

  bool Open() override;
  void Close() override;
  bool Load(int track, const std::filesystem::path& file) override;
  void SetMasterVolume(int hundredths_of_db) override;

 protected:
  bool HasTrack(int track) const override;
  void StartTrack(int track) override;
  void HaltTrack() override;
  bool TrackSounding() override;

 private:
  struct SettingsFree {
    void operator()(_fluid_hashtable_t* settings) const;
  };
  struct SynthFree {
    void operator()(_fluid_synth_t* synth) const;
  };
  struct PlayerFree {
    void operator()(_fluid_player_t* player) const;
  };

  // SDL_mixer's music hook, on the audio thread: the synthesiser's next samples.
  static void Render(void* music, uint8_t* stream, int bytes);
  bool StartSynth();
  void WaitForSoundFonts();

  MixerDevice& device_;
  bool open_ = false;
  int channels_ = 0;  // of the output device
  std::unique_ptr<_fluid_hashtable_t, SettingsFree> settings_;
  std::unique_ptr<_fluid_synth_t, SynthFree> synth_;
  std::array<FileBytes, kTrackCount> tracks_;  // each track's MIDI file; empty when not loaded
  std::thread loading_;                        // loads the SoundFonts into the synthesiser
  std::atomic<bool> loaded_ = false;           // the synthesiser may render: its SoundFonts are in
  std::mutex playing_;                         // held while the audio thread renders and while the player changes
  std::unique_ptr<_fluid_player_t, PlayerFree> player_;  // of the track sounding or last started
};

}  // namespace plat::sdl
