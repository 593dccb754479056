#pragma once

// Builds WAV files byte by byte, so that a test can describe good and damaged files alike.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace riff {

using Bytes = std::vector<uint8_t>;

inline void Append16(Bytes& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

inline void Append32(Bytes& out, uint32_t value) {
  Append16(out, value);
  Append16(out, value >> 16);
}

inline void AppendId(Bytes& out, std::string_view id) {
  for (const char letter : id) out.push_back(static_cast<uint8_t>(letter));
}

// A chunk with its identifier, its size (the body's, unless another is declared), the body and the pad byte
// that follows an odd-sized body.
inline Bytes Chunk(std::string_view id, const Bytes& body, std::optional<uint32_t> declared_size = {}) {
  Bytes out;
  AppendId(out, id);
  Append32(out, declared_size.value_or(static_cast<uint32_t>(body.size())));
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() % 2 == 1) out.push_back(0);
  return out;
}

// The 16 bytes of a format; when extra bytes are given, the extra size and those bytes follow.
inline Bytes FormatBody(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                        std::optional<Bytes> extra = {}) {
  Bytes out;
  const uint32_t block_align = channels * bits / 8u;
  Append16(out, tag);
  Append16(out, channels);
  Append32(out, rate);
  Append32(out, rate * block_align);
  Append16(out, block_align);
  Append16(out, bits);
  if (extra) {
    Append16(out, static_cast<uint32_t>(extra->size()));
    out.insert(out.end(), extra->begin(), extra->end());
  }
  return out;
}

// A RIFF file holding the chunks, its size field counting them and the form type.
inline Bytes Riff(std::initializer_list<Bytes> chunks, std::string_view form = "WAVE") {
  Bytes contents;
  AppendId(contents, form);
  for (const Bytes& chunk : chunks) contents.insert(contents.end(), chunk.begin(), chunk.end());
  Bytes out;
  AppendId(out, "RIFF");
  Append32(out, static_cast<uint32_t>(contents.size()));
  out.insert(out.end(), contents.begin(), contents.end());
  return out;
}

inline Bytes PcmWave(uint16_t channels, uint16_t bits, const Bytes& samples, uint32_t rate = 22050) {
  return Riff({Chunk("fmt ", FormatBody(1, channels, rate, bits)), Chunk("data", samples)});
}

}  // namespace riff
