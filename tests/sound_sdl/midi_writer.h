#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

// A standard MIDI file of one track: a piano playing the notes one after another, each a quarter of a second
// (48 ticks at 96 ticks per beat and 120 beats per minute).
inline std::vector<uint8_t> MidiMelody(std::initializer_list<uint8_t> notes) {
  constexpr uint8_t kTicksPerNote = 48;
  constexpr uint8_t kVelocity = 100;
  std::vector<uint8_t> track = {0x00, 0xC0, 0x00};  // program change to the piano
  for (uint8_t note : notes) {
    track.insert(track.end(), {0x00, 0x90, note, kVelocity, kTicksPerNote, 0x80, note, 0x00});
  }
  track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});  // end of track

  std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k'};
  const auto size = static_cast<uint32_t>(track.size());
  for (int shift = 24; shift >= 0; shift -= 8) file.push_back(static_cast<uint8_t>(size >> shift));
  file.insert(file.end(), track.begin(), track.end());
  return file;
}
