#pragma once

#include "platform/sdl/audio/sample_conversion.h"

namespace plat::sdl {

// The mixer's output device, shared by the effects and the music: the first user opens it and the last
// one to let go closes it. It outlives the services that use it, and each of them releases what it acquired.
class MixerDevice {
 public:
  MixerDevice() = default;
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;

  // The format the device is asked for; the one it opens with may differ.
  static DeviceFormat RequestedFormat();

  // False when no output device can be opened; the reason is left in SDL's error text.
  bool Acquire();
  void Release();

 private:
  int users_ = 0;
};

}  // namespace plat::sdl
