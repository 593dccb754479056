#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio.h"

namespace plat::sdl {

// The format the audio device was opened with, in SDL's terms.
struct DeviceFormat {
  uint16_t sdl_format = 0;
  int channels = 0;
  int frames_per_second = 0;
};

// The whole frames of the samples, converted to the device's format; nothing when SDL cannot convert them
// or the result would be unreasonably large.
std::optional<std::vector<uint8_t>> ConvertSamples(const PcmFormat& format, std::span<const uint8_t> samples,
                                                   const DeviceFormat& device);

}  // namespace plat::sdl
