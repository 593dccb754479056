/*
 * Turns chord symbols into notes appended to a track. ForEachChord walks the bars with a running
 * tick and passes each chord's start and length to a style's lambda, which pushes that style's
 * notes. Drums uses fixed 16-step patterns instead of chords. Each function returns the tick after
 * what it wrote, so calls can be chained section by section.
 */
#include "tools/assetgen/audio/arranger.h"

#include <stdexcept>
#include <string>

#include "tools/assetgen/audio/notation.h"

namespace assetgen::arranger {

namespace {

using notation::kBar;
using notation::kSixteenth;

// The chords of one bar with the length each takes.
std::vector<std::pair<notation::Chord, int>> ChordsOfBar(std::string_view bar) {
  std::vector<notation::Chord> chords;
  while (!bar.empty()) {
    // A bar without a blank is one chord: find gives npos, which is capped at the bar's size, and
    // the prefix removal then empties the bar.
    const size_t blank = std::min(bar.find(' '), bar.size());
    chords.push_back(notation::ReadChord(bar.substr(0, blank)));
    bar.remove_prefix(std::min(blank + 1, bar.size()));
  }
  std::vector<std::pair<notation::Chord, int>> timed;
  // Chords share the bar evenly, so "C G" gives each chord half a bar.
  for (const notation::Chord& chord : chords) timed.push_back({chord, kBar / static_cast<int>(chords.size())});
  return timed;
}

// Calls play(chord, start, length) for every chord of the progression.
template <typename Play>
int ForEachChord(int tick, const Progression& chords, Play play) {
  for (std::string_view bar : chords) {
    for (const auto& [chord, length] : ChordsOfBar(bar)) {
      play(chord, tick, length);
      tick += length;
    }
  }
  return tick;
}

// Maps a pattern letter to its General MIDI percussion key; any other character throws.
int DrumNote(char step) {
  switch (step) {
    case 'k':
      return 36;
    case 's':
      return 38;
    case 'h':
      return 42;
    case 'o':
      return 46;
    case 'r':
      return 37;
    case 'c':
      return 49;
    case 't':
      return 45;
    default:
      throw std::invalid_argument(std::string("unknown drum step ") + step);
  }
}

}  // namespace

int Bass(MidiTrack& track, int tick, const Progression& chords, BassStyle style, int velocity) {
  return ForEachChord(tick, chords, [&](const notation::Chord& chord, int start, int length) {
    // With a chord root of 48, root is 36 and fifth is 43, the fifth above the lower root.
    const int root = chord.root - 12, fifth = chord.root - 5;
    if (style == BassStyle::kMarch) {
      // One note per quarter, an eighth long: roots on even beats, and fifths ten softer on odd
      // beats.
      for (int beat = 0; beat * kSixteenth * 4 < length; ++beat) {
        track.notes.push_back(
            {start + beat * kSixteenth * 4, kSixteenth * 2, beat % 2 == 0 ? root : fifth, velocity - (beat % 2) * 10});
      }
      return;
    }
    const int half = length / 2;
    track.notes.push_back({start, half - kSixteenth, root, velocity});
    // In a halved bar, the second note is the root an octave up, which is chord.root, rather than
    // the fifth.
    track.notes.push_back({start + half, half - kSixteenth, length == kBar ? fifth : root + 12, velocity - 8});
  });
}

int HeldChords(MidiTrack& track, int tick, const Progression& chords, int octave_shift, int velocity) {
  return ForEachChord(tick, chords, [&](const notation::Chord& chord, int start, int length) {
    // Each tone stops half a sixteenth early, leaving a short gap before the next chord.
    for (int tone : chord.tones)
      track.notes.push_back({start, length - kSixteenth / 2, tone + 12 * octave_shift, velocity});
  });
}

int BrokenChords(MidiTrack& track, int tick, const Progression& chords, int octave_shift, int step, int velocity) {
  return ForEachChord(tick, chords, [&](const notation::Chord& chord, int start, int length) {
    std::vector<int> cycle = chord.tones;
    // The cycle climbs, adds the lowest tone an octave up, then descends without the bottom tone:
    // 60 64 67 gives 60 64 67 72 67 64, and index 6 wraps back to 60.
    cycle.push_back(chord.tones[0] + 12);
    for (int i = static_cast<int>(chord.tones.size()) - 1; i > 0; --i) cycle.push_back(chord.tones[i]);
    for (int i = 0; i * step * kSixteenth < length; ++i) {
      const int tone = cycle[static_cast<size_t>(i) % cycle.size()] + 12 * octave_shift;
      track.notes.push_back({start + i * step * kSixteenth, step * kSixteenth, tone, velocity - (i % 2) * 8});
    }
  });
}

int OffbeatChords(MidiTrack& track, int tick, const Progression& chords, int octave_shift, int velocity) {
  return ForEachChord(tick, chords, [&](const notation::Chord& chord, int start, int length) {
    // Chords sound two sixteenths into each quarter, each one a sixteenth long.
    for (int offbeat = kSixteenth * 2; offbeat < length; offbeat += kSixteenth * 4) {
      for (int tone : chord.tones) {
        track.notes.push_back({start + offbeat, kSixteenth, tone + 12 * octave_shift, velocity});
      }
    }
  });
}

int Drums(MidiTrack& track, int tick, int bars, std::initializer_list<std::string_view> patterns, int velocity) {
  for (std::string_view pattern : patterns) {
    // Every pattern is checked before any note is pushed.
    if (pattern.size() != 16) throw std::invalid_argument("a drum pattern has 16 steps: " + std::string(pattern));
  }
  for (int bar = 0; bar < bars; ++bar) {
    for (std::string_view pattern : patterns) {
      for (int step = 0; step < 16; ++step) {
        if (pattern[step] == '.') continue;
        // Steps 0, 4, 8 and 12 are twelve louder; EncodeMidi clamps velocities above 127.
        const int accent = step % 4 == 0 ? 12 : 0;
        track.notes.push_back({tick + step * kSixteenth, kSixteenth, DrumNote(pattern[step]), velocity + accent});
      }
    }
    tick += kBar;
  }
  return tick;
}

}  // namespace assetgen::arranger
