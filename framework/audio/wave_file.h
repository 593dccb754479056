#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/audio/wave_format.h"
#include "platform/files.h"
#include "platform/trace.h"

// Larger sound files are refused unread: over six minutes of 16-bit stereo at 44.1 kHz, where the game's
// sounds last a few seconds.
inline constexpr std::uintmax_t kMaxSoundFileBytes = 64 << 20;

// Reads a WAV file: its RIFF structure, its format chunk and the samples of its data chunk. The file is read
// whole when it is opened. Every failure writes a trace line.
class WaveFile {
 public:
  WaveFile(const plat::Files& files, plat::Trace& trace) : files_(files), trace_(trace) {}

  // Opens the file and reads its format; the data size stays 0 when that fails.
  uint32_t Open(std::string_view name);
  // Open of a file already read: `bytes` holds the contents of the file `name`.
  uint32_t Open(std::string_view name, plat::FileBytes bytes);
  // Positions the reader at the start of the data chunk.
  uint32_t ResetFile();
  // Reads samples from where the last read ended, at most what is left of the data chunk. Fewer come back
  // when the file ends before the chunk does.
  uint32_t Read(std::span<uint8_t> destination, size_t& count_read);
  // Copies the whole wave into the buffer from its start; whatever the file lacks becomes silence.
  uint32_t FillBuffer(std::span<uint8_t> buffer);

  // Bytes of samples, as the data chunk declares them; 0 until a file is open.
  uint32_t GetSize() const { return data_size_; }
  size_t FileSize() const { return bytes_.size(); }
  const std::string& Name() const { return name_; }
  const std::optional<WaveFormat>& Format() const { return format_; }

 private:
  // Forgets the last file and takes the contents of another.
  void Start(std::string_view name, plat::FileBytes bytes);
  uint32_t ReadFormat();
  // Writes the trace line of a failed step, naming the file, and returns the result.
  uint32_t Fail(uint32_t result, std::string_view message, int line = __builtin_LINE()) const;

  const plat::Files& files_;
  plat::Trace& trace_;
  std::string name_;
  plat::FileBytes bytes_;
  std::optional<WaveFormat> format_;
  size_t riff_end_ = 0;     // where the RIFF chunk's contents end within the file
  size_t read_offset_ = 0;  // where the next read starts
  uint32_t unread_ = 0;     // bytes of the data chunk not read yet
  uint32_t data_size_ = 0;
};
