#pragma once

#include <array>
#include <memory>

#include "platform/audio/queued_music.h"
#include "platform/sdl/audio/mixer_device.h"

struct _Mix_Music;

namespace plat::sdl {

// The music on SDL_mixer, its MIDI files synthesised by FluidSynth with a General MIDI SoundFont.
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
  struct MusicFree {
    void operator()(_Mix_Music* music) const;
  };

  MixerDevice& device_;
  bool open_ = false;
  std::array<std::unique_ptr<_Mix_Music, MusicFree>, kTrackCount> tracks_;
};

}  // namespace plat::sdl
