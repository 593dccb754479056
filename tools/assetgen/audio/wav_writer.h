#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 22050;

// Mono samples, -1 to 1, at kSampleRate.
using Samples = std::vector<float>;

// A canonical 44-byte-header WAV file: PCM, 16-bit, mono, kSampleRate. Samples beyond -1 to 1 are clipped.
std::vector<uint8_t> EncodeWav(const Samples& samples);

}  // namespace assetgen
