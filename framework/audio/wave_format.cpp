#include "framework/audio/wave_format.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr uint16_t kPackedBits = 24;

// The sub-format of an extensible format: a tag of the plain formats followed by these fixed bytes.
constexpr size_t kSubFormatOffset = 6;
constexpr std::array<uint8_t, 14> kSubFormatTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                    0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// The plain format tag the samples are in; for the extensible format, the one its sub-format names.
std::optional<uint16_t> SampleTag(const WaveFormat& format) {
  if (format.format_tag != WaveFormat::kExtensible) return format.format_tag;
  const std::vector<uint8_t>& extra = format.extra;
  if (extra.size() < kSubFormatOffset + 2 + kSubFormatTail.size()) return std::nullopt;
  const auto tail = extra.begin() + kSubFormatOffset + 2;
  if (!std::equal(kSubFormatTail.begin(), kSubFormatTail.end(), tail)) return std::nullopt;
  return static_cast<uint16_t>(extra[kSubFormatOffset] | extra[kSubFormatOffset + 1] << 8);
}

std::optional<plat::SampleType> SampleTypeOf(const WaveFormat& format) {
  const std::optional<uint16_t> tag = SampleTag(format);
  if (tag == WaveFormat::kPcm) {
    switch (format.bits_per_sample) {
      case 8:
        return plat::SampleType::kUnsigned8;
      case 16:
        return plat::SampleType::kSigned16;
      case kPackedBits:
      case 32:
        return plat::SampleType::kSigned32;
    }
  }
  if (tag == WaveFormat::kIeeeFloat && format.bits_per_sample == 32) return plat::SampleType::kFloat32;
  return std::nullopt;
}

}  // namespace

std::optional<plat::PcmFormat> ToPcmFormat(const WaveFormat& format) {
  const std::optional<plat::SampleType> sample_type = SampleTypeOf(format);
  if (!sample_type || format.channels == 0 || format.samples_per_second == 0 ||
      format.samples_per_second > static_cast<uint32_t>(std::numeric_limits<int>::max())) {
    return std::nullopt;
  }
  return plat::PcmFormat{*sample_type, format.channels, static_cast<int>(format.samples_per_second)};
}

std::vector<uint8_t> ToPcmSamples(const WaveFormat& format, std::vector<uint8_t> samples) {
  if (format.bits_per_sample != kPackedBits) return samples;
  const size_t count = samples.size() / 3;
  std::vector<uint8_t> widened(count * 4);
  for (size_t i = 0; i < count; ++i) {
    // The three bytes become the top of a 32-bit sample, so its value keeps its sign and its scale.
    std::copy_n(samples.begin() + static_cast<ptrdiff_t>(3 * i), 3,
                widened.begin() + static_cast<ptrdiff_t>(4 * i + 1));
  }
  return widened;
}
