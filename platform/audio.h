#pragma once

#include <cstdint>
#include <span>

namespace plat {

// How the samples of an effect are stored: interleaved frames of little-endian samples.
enum class SampleType { kUnsigned8, kSigned16, kSigned32, kFloat32 };

struct PcmFormat {
  SampleType sample_type = SampleType::kSigned16;
  int channels = 1;
  int frames_per_second = 22050;

  bool operator==(const PcmFormat&) const = default;
};

// The output of the sound effects: a fixed set of channels, each holding the samples of one effect.
class Audio {
 public:
  static constexpr int kChannelCount = 26;

  virtual ~Audio() = default;

  // Opens the output device; false when there is none.
  virtual bool Open() = 0;
  // Takes every effect off its channel, then closes the device.
  virtual void Close() = 0;

  // Gives the channel a complete set of samples, replacing what it held. False when the device cannot play
  // them (an unknown format, or not one whole frame); the channel is then empty.
  virtual bool Install(int channel, const PcmFormat& format, std::span<const uint8_t> samples) = 0;
  // Halts the channel and frees its samples.
  virtual void Remove(int channel) = 0;

  virtual bool IsPlaying(int channel) = 0;
  // Starts the channel's effect from its beginning, once; an effect that is still sounding goes on from
  // where it is. False when the channel holds nothing or cannot start.
  virtual bool Play(int channel) = 0;
  // Halts the channel; its next Play starts from the beginning.
  virtual void Stop(int channel) = 0;
};

}  // namespace plat
