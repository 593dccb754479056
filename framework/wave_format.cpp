/*
 * Maps a WAV header's format tag and sample width to the platform's sample description, or to
 * nothing when the platform has no matching type.
 */
#include "framework/wave_format.h"

#include <limits>

namespace {

std::optional<plat::SampleType> SampleTypeOf(const WaveFormat& format) {
  if (format.format_tag == WaveFormat::kPcm) {
    // Integer samples are taken only at 8, 16 or 32 bits; any other width ends in nullopt.
    switch (format.bits_per_sample) {
      case 8:
        return plat::SampleType::kUnsigned8;
      case 16:
        return plat::SampleType::kSigned16;
      case 32:
        return plat::SampleType::kSigned32;
    }
  }
  if (format.format_tag == WaveFormat::kIeeeFloat && format.bits_per_sample == 32) return plat::SampleType::kFloat32;
  return std::nullopt;
}

}  // namespace

std::optional<plat::PcmFormat> ToPcmFormat(const WaveFormat& format) {
  const std::optional<plat::SampleType> sample_type = SampleTypeOf(format);
  // PcmFormat holds the rate as an int, so a rate above its maximum is refused rather than
  // wrapped; 44100 passes unchanged.
  if (!sample_type || format.channels == 0 || format.samples_per_second == 0 ||
      format.samples_per_second > static_cast<uint32_t>(std::numeric_limits<int>::max())) {
    return std::nullopt;
  }
  return plat::PcmFormat{*sample_type, format.channels, static_cast<int>(format.samples_per_second)};
}
