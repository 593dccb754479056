#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace assets_test {

// What a check needs to know of a Standard MIDI File, read independently of the writer.
struct SmfTrack {
  uint32_t end_tick = 0;  // where its end-of-track event stands
  int notes_started = 0;
  int notes_stopped = 0;              // note-offs and note-ons of velocity 0
  bool notes_before_program = false;  // a note on a melodic channel before any program change there
  bool uses_drum_channel = false;
};

struct Smf {
  int format = -1;
  int division = 0;  // ticks per quarter note
  int beats_per_bar = 4;
  std::vector<std::pair<uint32_t, uint32_t>> tempos;  // tick, microseconds per quarter note
  std::vector<SmfTrack> tracks;

  // Playing time up to the last end-of-track event.
  double Seconds() const;
};

// Reads the file, requiring every track to end with an end-of-track event exactly at its chunk's end.
// Returns nothing and sets the error when the file breaks the format.
std::optional<Smf> ReadSmf(std::span<const uint8_t> bytes, std::string& error);

}  // namespace assets_test
