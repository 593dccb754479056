#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kTicksPerQuarter = 480;
constexpr int kDrumChannel = 9;  // channel 10 as musicians count

struct MidiNote {
  int tick = 0;
  int length = 0;
  int pitch = 60;
  int velocity = 90;
};

struct MidiTrack {
  std::string name;
  int channel = 0;
  int program = 0;  // General MIDI instrument, 0 to 127 (ignored on the drum channel)
  int volume = 100;
  std::vector<MidiNote> notes;
};

struct MidiSong {
  std::string name;
  int beats_per_minute = 120;
  int beats_per_bar = 4;
  int length_ticks = 0;  // every track ends here, on a bar line, so the song loops cleanly
  std::vector<MidiTrack> tracks;
};

// A Standard MIDI File of type 1: a first track with the name, tempo and time signature, then one track per
// instrument with its program and volume at tick 0 and its notes. Every track ends with an end-of-track event
// at the song's length; notes reaching past it are cut there.
std::vector<uint8_t> EncodeMidi(const MidiSong& song);

}  // namespace assetgen
