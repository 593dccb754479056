#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/audio.h"

// The format chunk of a WAV file.
struct WaveFormat {
  static constexpr uint16_t kPcm = 1;
  static constexpr uint16_t kIeeeFloat = 3;
  // The samples' own format is the first two bytes of the sub-format behind the extra bytes' first six.
  static constexpr uint16_t kExtensible = 0xFFFE;

  uint16_t format_tag = 0;
  uint16_t channels = 0;
  uint32_t samples_per_second = 0;
  uint32_t average_bytes_per_second = 0;
  uint16_t block_align = 0;
  uint16_t bits_per_sample = 0;
  // The bytes that formats other than PCM declare behind the first 16; empty for PCM.
  std::vector<uint8_t> extra;
};

// How the audio device is to play samples of the format: PCM of 8, 16, 24 (played as 32) or 32 bits, or
// 32-bit floats, also inside the extensible format. Nothing for any other format.
std::optional<plat::PcmFormat> ToPcmFormat(const WaveFormat& format);

// The samples of a wave in the format that ToPcmFormat gives: 24-bit samples widened to 32 bits (a
// trailing part of a sample dropped), all others as they are.
std::vector<uint8_t> ToPcmSamples(const WaveFormat& format, std::vector<uint8_t> samples);
