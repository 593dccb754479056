/*
 * Encodes mono float samples as a 16-bit PCM WAV byte buffer, writing every multi-byte field
 * little-endian through Put16 and Put32.
 */
#include "tools/assetgen/audio/wav_writer.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

void Put16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  Put16(out, static_cast<uint16_t>(value));
  Put16(out, static_cast<uint16_t>(value >> 16));
}

// Writes only the four characters of the literal and drops its terminating zero.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const Samples& samples) {
  constexpr uint16_t kChannels = 1, kBits = 16, kBlockAlign = kChannels * kBits / 8;
  const uint32_t data_size = static_cast<uint32_t>(samples.size()) * kBlockAlign;
  std::vector<uint8_t> out;
  out.reserve(44 + data_size);
  PutTag(out, "RIFF");
  // The RIFF size counts everything after its own eight bytes: the 36 remaining header bytes plus
  // the data.
  Put32(out, 36 + data_size);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, kChannels);
  Put32(out, kSampleRate);
  Put32(out, kSampleRate * kBlockAlign);
  Put16(out, kBlockAlign);
  Put16(out, kBits);
  PutTag(out, "data");
  Put32(out, data_size);
  for (float sample : samples) {
    const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767);
    // A sample of -1 becomes -32767, which is stored through int16 as the two's complement bits
    // 0x8001.
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(value)));
  }
  return out;
}

}  // namespace assetgen
