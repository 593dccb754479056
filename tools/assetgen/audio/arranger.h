#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "tools/assetgen/audio/midi_file.h"

// Accompaniment written from a chord progression: bass lines, held chords, broken chords and drum patterns.
namespace assetgen::arranger {

// One entry per bar: a chord symbol, or two separated by a blank for a bar that changes halfway.
using Progression = std::vector<std::string_view>;

enum class BassStyle {
  kRootFifth,  // root on beats 1 and 3 (or 1 and 2 in a halved bar), fifth between
  kMarch,      // root and fifth on every beat, short
};

// Each function appends from the tick on and returns the tick after the progression.
int Bass(MidiTrack& track, int tick, const Progression& chords, BassStyle style, int velocity);
int HeldChords(MidiTrack& track, int tick, const Progression& chords, int octave_shift, int velocity);
// Chord tones going up and down in notes of `step` sixteenths.
int BrokenChords(MidiTrack& track, int tick, const Progression& chords, int octave_shift, int step, int velocity);
// Short chords on the off-beats (the "pah" of a march).
int OffbeatChords(MidiTrack& track, int tick, const Progression& chords, int octave_shift, int velocity);

// Drums for a number of bars: each pattern is 16 steps per bar, one character per sixteenth: k kick,
// s snare, h closed hat, o open hat, r rim, c crash, t tom, '.' nothing. Patterns sound together.
int Drums(MidiTrack& track, int tick, int bars, std::initializer_list<std::string_view> patterns, int velocity);

}  // namespace assetgen::arranger
