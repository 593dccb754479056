#pragma once

#include <string_view>
#include <vector>

#include "tools/assetgen/audio/midi_file.h"

// A compact way to write music: notes as "E5:4" (pitch name, octave, length in sixteenths), rests as "r:4",
// chords as "C4+E4+G4:8"; chord symbols such as "Am", "F#m", "Bb" or "G7" for accompaniment.
namespace assetgen::notation {

constexpr int kSixteenth = kTicksPerQuarter / 4;
constexpr int kBar = kSixteenth * 16;  // in four-four time

// The MIDI note number of a pitch name with its octave ("C4" is 60, "F#5" 78, "Bb3" 58).
int Pitch(std::string_view name);

// Appends the phrase from the tick on; returns the tick where it ends. Each note sounds for `legato` of its
// written length. Throws when the phrase cannot be read.
int Append(MidiTrack& track, int tick, std::string_view phrase, int velocity, float legato = 0.9f);

// Appends the phrase and checks that it fills exactly the given number of bars.
int AppendBars(MidiTrack& track, int tick, std::string_view phrase, int bars, int velocity, float legato = 0.9f);

struct Chord {
  int root;                // MIDI note of the root in octave 3
  std::vector<int> tones;  // root, third, fifth (and seventh), from the root upward
};

// Reads a chord symbol; throws when it cannot be read.
Chord ReadChord(std::string_view symbol);

}  // namespace assetgen::notation
