#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio.h"
#include "platform/sdl/audio/mixer_device.h"

struct Mix_Chunk;

namespace plat::sdl {

// The effects on SDL_mixer: mixer channel i plays effect i, from samples converted to the device's format
// once, when they are installed.
class SdlAudio final : public Audio {
 public:
  explicit SdlAudio(MixerDevice& device) : device_(device) {}
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() override { Close(); }

  bool Open() override;
  void Close() override;
  bool Install(int channel, const PcmFormat& format, std::span<const uint8_t> samples) override;
  void Remove(int channel) override;
  bool IsPlaying(int channel) override;
  bool Play(int channel) override;
  void Stop(int channel) override;

 private:
  struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const;
  };
  // The mixer plays straight from the samples, so they are freed only after the chunk that points at them.
  struct Effect {
    std::vector<uint8_t> samples;
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
  };

  // The channel's effect while the device is open; null otherwise or for a channel out of range.
  Effect* OpenChannel(int channel);

  MixerDevice& device_;
  bool open_ = false;
  std::array<Effect, kChannelCount> effects_;
};

}  // namespace plat::sdl
