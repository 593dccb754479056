/*
 * Reads a whole WAV file into memory and walks its RIFF chunks. Open reads the bytes, Start
 * forgets the previous file, ReadFormat checks the RIFF/WAVE header and parses the format chunk,
 * and ResetFile finds the data chunk and sets the read position. Read then copies samples onward
 * from there, and FillBuffer rewinds and fills a buffer, padding the rest with silence. Open must
 * succeed before reading: after a failed format read the bytes are cleared and Read reports
 * kNotInitialised. Every failure is traced with the file's name.
 */
#include "framework/audio/wave_file.h"

#include <algorithm>
#include <string>

#include "framework/audio/sound_trace.h"
#include "framework/result_code.h"

namespace {

// A chunk's identifier and declared size from its 8-byte header; data_offset is where its contents
// start, just after that header.
struct Chunk {
  uint32_t id = 0;
  uint32_t size = 0;
  size_t data_offset = 0;
};

// Packs the four characters little-endian, so the constant equals Le32 of the same four bytes in
// the file.
constexpr uint32_t FourCc(const char (&code)[5]) {
  return static_cast<uint32_t>(static_cast<uint8_t>(code[0])) |
         static_cast<uint32_t>(static_cast<uint8_t>(code[1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(code[2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(code[3])) << 24;
}

constexpr uint32_t kRiffId = FourCc("RIFF");
constexpr uint32_t kWaveForm = FourCc("WAVE");
constexpr uint32_t kFormatId = FourCc("fmt ");
constexpr uint32_t kDataId = FourCc("data");

constexpr size_t kChunkHeaderBytes = 8;
// "RIFF", the 4-byte size, then the "WAVE" form type: the first chunk inside starts at byte 12.
constexpr size_t kRiffHeaderBytes = kChunkHeaderBytes + 4;  // with the form type
// Tag 2, channels 2, rate 4, average rate 4, block align 2, bits 2: the fields every format chunk
// has.
constexpr size_t kPcmFormatBytes = 16;
// The count of extra bytes, which follows the first 16 in formats other than PCM.
constexpr size_t kExtraSizeBytes = 2;

// Little-endian whatever the host's order; `at + 1` must lie inside `bytes`, and nothing here
// checks it.
uint16_t Le16(std::span<const uint8_t> bytes, size_t at) {
  return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

uint32_t Le32(std::span<const uint8_t> bytes, size_t at) {
  return static_cast<uint32_t>(Le16(bytes, at)) | static_cast<uint32_t>(Le16(bytes, at + 2)) << 16;
}

// The first chunk with the identifier, walking the chunks from `begin` to `end`; each chunk is padded to an
// even size.
std::optional<Chunk> FindChunk(std::span<const uint8_t> bytes, size_t begin, size_t end, uint32_t id) {
  // A chunk is considered only while its whole header lies before `end`, so both Le32 reads stay
  // in range.
  for (size_t at = begin; at + kChunkHeaderBytes <= end;) {
    const Chunk chunk{Le32(bytes, at), Le32(bytes, at + 4), at + kChunkHeaderBytes};
    if (chunk.id == id) return chunk;
    // Skips contents and pad byte; e.g. a chunk at 12 of size 5 has contents at 20 and the next
    // chunk at 20 + 5 + 1 = 26.
    at = chunk.data_offset + chunk.size + (chunk.size & 1u);
  }
  return std::nullopt;
}

}  // namespace

uint32_t WaveFile::Open(std::string_view name) {
  std::optional<plat::FileBytes> bytes = files_.ReadAll(name, kMaxSoundFileBytes);
  if (!bytes) {
    // Empty bytes make the object forget any earlier file, so Read reports kNotInitialised and the
    // size stays 0.
    Start(name, {});
    return TraceSoundFailure(trace_, result::kFail, "cannot read " + std::string(name));
  }
  return Open(name, std::move(*bytes));
}

uint32_t WaveFile::Open(std::string_view name, plat::FileBytes bytes) {
  Start(name, std::move(bytes));
  if (ReadFormat() != result::kOk) {
    // With the bytes gone, Read reports kNotInitialised and GetSize stays 0.
    bytes_.clear();
    return TraceSoundFailure(trace_, result::kFail, "not a usable WAV file: " + std::string(name));
  }
  if (ResetFile() != result::kOk) return TraceSoundFailure(trace_, result::kFail, "no samples in " + std::string(name));
  // The declared size is kept here, while unread_ shrinks as Read consumes the chunk.
  data_size_ = unread_;
  return result::kOk;
}

void WaveFile::Start(std::string_view name, plat::FileBytes bytes) {
  name_ = name;
  bytes_ = std::move(bytes);
  format_.reset();
  riff_end_ = read_offset_ = 0;
  unread_ = data_size_ = 0;
}

uint32_t WaveFile::ReadFormat() {
  if (bytes_.size() < kRiffHeaderBytes) return Fail(result::kFail, "too short for a RIFF header");
  if (Le32(bytes_, 0) != kRiffId || Le32(bytes_, kChunkHeaderBytes) != kWaveForm) {
    return Fail(result::kFail, "not a RIFF WAVE file");
  }
  // The declared RIFF size counts from byte 8, capped at the file's length; e.g. size 36 in a
  // 1000-byte file ends the walk at 44.
  riff_end_ = std::min(bytes_.size(), kChunkHeaderBytes + Le32(bytes_, 4));

  const std::optional<Chunk> chunk = FindChunk(bytes_, kRiffHeaderBytes, riff_end_, kFormatId);
  if (!chunk) return Fail(result::kFail, "no format chunk");
  if (chunk->size < kPcmFormatBytes) return Fail(result::kFail, "format chunk too small");
  // Every read stays inside the chunk as well as the file, so that no field is taken from the next chunk.
  const size_t readable = std::min<size_t>(chunk->size, bytes_.size() - chunk->data_offset);
  if (readable < kPcmFormatBytes) return Fail(result::kFail, "format chunk cut short");

  const size_t at = chunk->data_offset;
  WaveFormat format;
  format.format_tag = Le16(bytes_, at);
  format.channels = Le16(bytes_, at + 2);
  format.samples_per_second = Le32(bytes_, at + 4);
  format.average_bytes_per_second = Le32(bytes_, at + 8);
  format.block_align = Le16(bytes_, at + 12);
  format.bits_per_sample = Le16(bytes_, at + 14);
  if (format.format_tag != WaveFormat::kPcm) {
    // Non-PCM formats carry a 2-byte extra count; e.g. an extra count of 22 needs at least 16 + 2
    // + 22 = 40 readable bytes.
    if (readable < kPcmFormatBytes + kExtraSizeBytes) return Fail(result::kFail, "format chunk cut short");
    const size_t extra_begin = at + kPcmFormatBytes + kExtraSizeBytes;
    const size_t extra_size = Le16(bytes_, at + kPcmFormatBytes);
    if (readable < kPcmFormatBytes + kExtraSizeBytes + extra_size) {
      return Fail(result::kFail, "format extra bytes cut short");
    }
    format.extra.assign(bytes_.begin() + static_cast<ptrdiff_t>(extra_begin),
                        bytes_.begin() + static_cast<ptrdiff_t>(extra_begin + extra_size));
  }
  // The whole chunk as declared must also fit in the file, not just the fields read above.
  if (chunk->data_offset + chunk->size > bytes_.size()) return Fail(result::kFail, "format chunk runs past the file");
  format_ = std::move(format);
  return result::kOk;
}

uint32_t WaveFile::ResetFile() {
  // Searched again on each call, so FillBuffer always starts from the chunk's beginning; unread_
  // takes the declared size even when the file is shorter.
  const std::optional<Chunk> chunk = FindChunk(bytes_, kRiffHeaderBytes, riff_end_, kDataId);
  if (!chunk) return Fail(result::kFail, "no data chunk");
  read_offset_ = chunk->data_offset;
  unread_ = chunk->size;
  return result::kOk;
}

uint32_t WaveFile::Read(std::span<uint8_t> destination, size_t& count_read) {
  count_read = 0;
  if (bytes_.empty()) return result::kNotInitialised;
  // unread_ drops by the full amount even when the file holds fewer bytes; e.g. unread_ 100 with
  // 60 bytes left and a 200-byte destination gives unread_ 0 and count_read 60.
  const size_t wanted = std::min<size_t>(destination.size(), unread_);
  unread_ -= static_cast<uint32_t>(wanted);
  const size_t present = std::min(wanted, bytes_.size() - read_offset_);
  std::copy_n(bytes_.begin() + static_cast<ptrdiff_t>(read_offset_), present, destination.begin());
  read_offset_ += present;
  count_read = present;
  return result::kOk;
}

uint32_t WaveFile::FillBuffer(std::span<uint8_t> buffer) {
  size_t count = 0;
  if (ResetFile() != result::kOk || Read(buffer, count) != result::kOk) {
    return Fail(result::kFail, "cannot read the samples");
  }
  // 8-bit PCM is unsigned with its midpoint at 128; signed and float samples are silent at zero
  // bytes.
  const uint8_t silence = format_ && format_->bits_per_sample == 8 ? 128 : 0;
  std::fill(buffer.begin() + static_cast<ptrdiff_t>(count), buffer.end(), silence);
  return result::kOk;
}

// Uses the caller's line, so the trace points at the failing check rather than at this function.
uint32_t WaveFile::Fail(uint32_t result, std::string_view message, int line) const {
  return TraceSoundFailure(trace_, result, std::string(message) + " (" + name_ + ")", line);
}
