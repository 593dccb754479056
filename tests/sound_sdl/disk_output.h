#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/fakes/temp_folder.h"
#include "platform/files.h"

// Sends the audio device's output to a file (SDL's disk driver) while it lives, so that a test can tell
// whether anything was heard.
class DiskOutput {
 public:
  DiskOutput() : previous_driver_(Get("SDL_AUDIODRIVER")), previous_file_(Get("SDL_DISKAUDIOFILE")) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder_.Path() / "output.raw").c_str(), 1);
  }
  DiskOutput(const DiskOutput&) = delete;
  DiskOutput& operator=(const DiskOutput&) = delete;
  ~DiskOutput() {
    Restore("SDL_AUDIODRIVER", previous_driver_);
    Restore("SDL_DISKAUDIOFILE", previous_file_);
  }

  // The number of 16-bit output samples louder than a faint hiss. Read after the device has closed.
  int LoudSamples() const {
    int loud = 0;
    for (int16_t sample : Samples()) {
      if (std::abs(sample) > kHiss) ++loud;
    }
    return loud;
  }

  // The loudest output sample's magnitude; 32767 and more means the mix was cut off at full scale.
  int Peak() const {
    int peak = 0;
    for (int16_t sample : Samples()) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
  }

 private:
  static constexpr int kHiss = 64;
  // Far more than the few seconds a test plays.
  static constexpr std::uintmax_t kMaxOutputBytes = 64 << 20;

  std::vector<int16_t> Samples() const {
    const auto bytes = plat::Files(folder_.Path()).ReadAll("output.raw", kMaxOutputBytes);
    std::vector<int16_t> samples;
    if (!bytes) return samples;
    for (size_t at = 0; at + 1 < bytes->size(); at += 2) {
      samples.push_back(static_cast<int16_t>((*bytes)[at] | (*bytes)[at + 1] << 8));
    }
    return samples;
  }

  static std::optional<std::string> Get(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  static void Restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  plat::TempFolder folder_;
  std::optional<std::string> previous_driver_;
  std::optional<std::string> previous_file_;
};
