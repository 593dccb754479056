/*
 * Composes the game's four music tracks as MIDI songs and lists them in one table. Each composer
 * writes its melody section by section with AppendBars, which returns the tick where a section
 * ends so the next starts there, and throws if a section does not fill its bars. Under the melody
 * it lays chord progressions, joined section by section, through the arranger's bass, chord and
 * drum patterns. Every drum part goes on kDrumChannel with program 0.
 */
#include "tools/assetgen/audio/music.h"

#include "tools/assetgen/audio/arranger.h"
#include "tools/assetgen/audio/game_order.h"
#include "tools/assetgen/audio/notation.h"

namespace assetgen {

namespace {

using arranger::BassStyle;
using arranger::Progression;
using notation::AppendBars;
using notation::kBar;

// General MIDI instruments.
enum Program {
  // Values are zero-based, each one less than its number in the usual one-based General MIDI list;
  // the vibraphone is listed as 12 and stored as 11.
  kElectricPiano = 4,
  kGlockenspiel = 9,
  kVibraphone = 11,
  kNylonGuitar = 24,
  kAcousticBass = 32,
  kPizzicato = 45,
  kHarp = 46,
  kTimpani = 47,
  kStrings = 48,
  kTrumpet = 56,
  kTuba = 58,
  kFrenchHorn = 60,
  kFlute = 73,
};

// Starts a track with no notes; the composers fill it afterwards through notation and arranger
// calls.
MidiTrack Instrument(const char* name, int channel, int program, int volume) {
  return MidiTrack{name, channel, program, volume, {}};
}

Progression Join(std::initializer_list<Progression> parts) {
  Progression all;
  for (const Progression& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The edit phase: a calm vibraphone tune over strings and harp, in C.
MidiSong PuzzleTune() {
  // Each section has eight entries to match an eight-bar melody section, so the joined A B A
  // progression has 24 entries for the song's 24 bars.
  const Progression a = {"C", "Am", "F", "G", "C", "Am", "Dm G", "C"};
  const Progression b = {"F", "G", "Em", "Am", "F", "G", "Dm", "G"};
  // Lengths are in sixteenths and each line sums to four bars: 4+4+6+2+6+2+8+4+4+4+4+12+4 = 64.
  // The two lines give the eight bars that AppendBars checks.
  constexpr const char* kMelodyA =
      "E5:4 G5:4 C6:6 B5:2 A5:6 G5:2 E5:8 F5:4 A5:4 C6:4 A5:4 G5:12 r:4 "
      "E5:4 G5:4 C6:6 D6:2 E6:6 D6:2 C6:4 A5:4 F5:4 A5:4 G5:4 B5:4 C6:12 r:4";
  constexpr const char* kMelodyB =
      "A5:4 C6:4 F6:4 E6:4 D6:6 C6:2 B5:8 G5:4 B5:4 E6:4 D6:4 C6:12 r:4 "
      "A5:4 F5:4 A5:4 C6:4 B5:4 G5:4 B5:4 D6:4 F6:6 E6:2 D6:4 C6:4 B5:8 G5:4 r:4";
  // The 24 * kBar here equals the three eight-bar melody sections together, so the melody ends
  // where the song does.
  MidiSong song{"Tunnel puzzle", 96, 4, 24 * kBar, {}};
  MidiTrack melody = Instrument("Vibraphone", 0, kVibraphone, 100);
  int tick = AppendBars(melody, 0, kMelodyA, 8, 92);
  tick = AppendBars(melody, tick, kMelodyB, 8, 88);
  AppendBars(melody, tick, kMelodyA, 8, 92);
  const Progression all = Join({a, b, a});
  MidiTrack bass = Instrument("Bass", 1, kAcousticBass, 100);
  arranger::Bass(bass, 0, all, BassStyle::kRootFifth, 80);
  MidiTrack strings = Instrument("Strings", 2, kStrings, 70);
  arranger::HeldChords(strings, 0, all, 1, 50);
  MidiTrack harp = Instrument("Harp", 3, kHarp, 75);
  // The harp waits through the first A. Its 16-entry B-then-A progression carries it from bar 8 to
  // the end at bar 24.
  arranger::BrokenChords(harp, 8 * kBar, Join({b, a}), 1, 2, 55);
  MidiTrack drums = Instrument("Drums", kDrumChannel, 0, 70);
  arranger::Drums(drums, 0, 24, {"k.......k.......", "....r.......r...", "h.h.h.h.h.h.h.h."}, 45);
  song.tracks = {melody, bass, strings, harp, drums};
  return song;
}

// The run: a brisk march for trumpet and tuba with snare, in F.
MidiSong RunMarch() {
  const Progression a = {"F", "F", "C", "C", "F", "Bb", "C", "F"};
  const Progression b = {"Bb", "F", "C", "F", "Bb", "F", "G7", "C"};
  constexpr const char* kMelodyA =
      "C5:2 F5:2 F5:2 G5:2 A5:4 F5:4 A5:2 C6:2 A5:2 F5:2 C5:8 E5:2 G5:2 G5:2 A5:2 Bb5:4 G5:4 E5:4 C5:4 E5:4 G5:4 "
      "C5:2 F5:2 F5:2 G5:2 A5:4 F5:4 Bb5:4 D6:4 C6:4 Bb5:4 A5:4 G5:4 E5:4 G5:4 F5:8 r:8";
  constexpr const char* kMelodyB =
      "D6:4 Bb5:4 F5:4 Bb5:4 C6:4 A5:4 F5:8 G5:2 A5:2 Bb5:2 G5:2 E5:4 C5:4 F5:4 A5:4 C6:8 "
      "D6:4 Bb5:4 F5:4 D5:4 C5:4 F5:4 A5:8 B5:4 A5:4 G5:4 F5:4 E5:4 G5:4 C6:4 r:4";
  MidiSong song{"Off it goes", 132, 4, 32 * kBar, {}};
  MidiTrack melody = Instrument("Trumpet", 0, kTrumpet, 100);
  // A legato of 0.8 makes each trumpet note sound for four fifths of its written length, against
  // the 0.9 default. The sections A, A, B, A total 32 bars, the song's length.
  int tick = AppendBars(melody, 0, kMelodyA, 8, 96, 0.8f);
  tick = AppendBars(melody, tick, kMelodyA, 8, 100, 0.8f);
  tick = AppendBars(melody, tick, kMelodyB, 8, 92, 0.8f);
  AppendBars(melody, tick, kMelodyA, 8, 100, 0.8f);
  const Progression all = Join({a, a, b, a});
  MidiTrack tuba = Instrument("Tuba", 1, kTuba, 100);
  arranger::Bass(tuba, 0, all, BassStyle::kMarch, 90);
  MidiTrack horns = Instrument("Horns", 2, kFrenchHorn, 80);
  arranger::OffbeatChords(horns, 0, all, 1, 70);
  MidiTrack bells = Instrument("Glockenspiel", 3, kGlockenspiel, 70);
  // The glockenspiel plays the A progression only over the second and last A sections, bars 8 to
  // 15 and 24 to 31.
  arranger::BrokenChords(bells, 8 * kBar, a, 3, 2, 60);
  arranger::BrokenChords(bells, 24 * kBar, a, 3, 2, 60);
  MidiTrack drums = Instrument("Drums", kDrumChannel, 0, 80);
  arranger::Drums(drums, 0, 31, {"k.......k.......", "....s.......s.ss", "h.h.h.h.h.h.h.h."}, 60);
  // The last bar, bar 31, swaps in a busier snare line, and with the 31 bars before it the drums
  // fill all 32.
  arranger::Drums(drums, 31 * kBar, 1, {"k.......k.......", "....s.s.s.ssss..", "h.h.h.h.h.h.h.h."}, 62);
  song.tracks = {melody, tuba, horns, bells, drums};
  return song;
}

// The world screen: a cheerful flute theme over pizzicato strings, in G.
MidiSong WorldTheme() {
  const Progression intro = {"G", "C", "G", "D"};
  const Progression a = {"G", "Em", "C", "D", "G", "Em", "Am D", "G"};
  const Progression b = {"C", "D", "Bm", "Em", "C", "D", "Am", "D"};
  constexpr const char* kMelodyA =
      "B5:4 D6:4 G6:6 F#6:2 E6:8 B5:4 G5:4 C6:4 E6:4 G6:4 E6:4 D6:12 r:4 "
      "B5:4 D6:4 G6:6 A6:2 B6:6 A6:2 G6:4 E6:4 C6:4 E6:4 D6:4 F#6:4 G6:12 r:4";
  constexpr const char* kMelodyB =
      "E6:4 G6:4 E6:4 C6:4 D6:4 F#6:4 A6:8 F#6:4 D6:4 B5:4 D6:4 E6:12 r:4 "
      "G6:4 E6:4 C6:4 E6:4 F#6:4 A6:4 D6:8 C6:4 E6:4 A6:4 G6:4 F#6:8 D6:4 r:4";
  MidiSong song{"Over the meadow", 112, 4, 28 * kBar, {}};
  MidiTrack melody = Instrument("Flute", 0, kFlute, 100);
  // The flute rests through the four intro bars, and 4 + 8 + 8 + 8 matches the song's 28 bars.
  int tick = 4 * kBar;
  tick = AppendBars(melody, tick, kMelodyA, 8, 92);
  tick = AppendBars(melody, tick, kMelodyB, 8, 88);
  AppendBars(melody, tick, kMelodyA, 8, 92);
  const Progression all = Join({intro, a, b, a});
  MidiTrack bass = Instrument("Bass", 1, kAcousticBass, 100);
  arranger::Bass(bass, 0, all, BassStyle::kRootFifth, 82);
  MidiTrack strings = Instrument("Pizzicato", 2, kPizzicato, 85);
  arranger::OffbeatChords(strings, 0, all, 1, 64);
  MidiTrack guitar = Instrument("Guitar", 3, kNylonGuitar, 80);
  arranger::BrokenChords(guitar, 0, all, 1, 2, 58);
  MidiTrack piano = Instrument("Piano", 4, kElectricPiano, 60);
  // B begins at bar 12, after the four-bar intro and the first A, so the piano holds B's chords
  // under that section only.
  arranger::HeldChords(piano, 12 * kBar, b, 1, 45);
  MidiTrack drums = Instrument("Drums", kDrumChannel, 0, 70);
  arranger::Drums(drums, 0, 4, {"h...h...h...h..."}, 40);
  arranger::Drums(drums, 4 * kBar, 24, {"k.......k.k.....", "....s.......s...", "h.h.h.h.h.h.h.h."}, 50);
  song.tracks = {melody, bass, strings, guitar, piano, drums};
  return song;
}

// The stage clear: a seven-bar fanfare ending on a held chord, in C.
MidiSong Fanfare() {
  const Progression chords = {"C", "F", "G", "C", "F", "G", "C"};
  constexpr const char* kMelody =
      "G4:2 C5:2 E5:2 G5:2 C6:8 A5:4 C6:4 F6:8 D6:4 B5:4 G5:4 B5:4 C6:6 G5:2 E5:4 G5:4 "
      "A5:4 C6:4 F6:4 A6:4 G6:4 F6:4 D6:4 B5:4 C6:16";
  MidiSong song{"Stage clear", 100, 4, 7 * kBar, {}};
  MidiTrack trumpet = Instrument("Trumpet", 0, kTrumpet, 110);
  // The lengths sum to 64 + 48 = 112 sixteenths, which is seven bars; the closing C6:16 fills the
  // whole last bar.
  AppendBars(trumpet, 0, kMelody, 7, 105, 0.85f);
  MidiTrack horns = Instrument("Horns", 1, kFrenchHorn, 90);
  arranger::HeldChords(horns, 0, chords, 1, 75);
  MidiTrack strings = Instrument("Strings", 2, kStrings, 85);
  arranger::BrokenChords(strings, 0, chords, 1, 1, 60);
  MidiTrack timpani = Instrument("Timpani", 3, kTimpani, 95);
  arranger::Bass(timpani, 0, chords, BassStyle::kMarch, 90);
  MidiTrack drums = Instrument("Drums", kDrumChannel, 0, 85);
  arranger::Drums(drums, 0, 6, {"c...............", "k...k...k...k...", "..s...s...s...s."}, 62);
  // In the final bar the steady pattern gives way to twelve sixteenths on t followed by four empty
  // steps.
  arranger::Drums(drums, 6 * kBar, 1, {"c...............", "k...............", "tttttttttttt...."}, 70);
  song.tracks = {trumpet, horns, strings, timpani, drums};
  return song;
}

constexpr std::array<MusicAsset, kMusicTrackCount> kMusic = {{
    {kTrackHelperMode, PuzzleTune},
    {kTrackPlayMode, RunMarch},
    {kTrackTitle, WorldTheme},
    {kTrackStageClear, Fanfare},
}};

// Evaluated at compile time, so a table that InGameOrder rejects stops the build instead of the
// tool.
static_assert(InGameOrder(kMusic, &MusicAsset::track, &MusicAsset::compose),
              "one composition for each track, in the game's order");

}  // namespace

// Returns the table by reference; a song is composed only when a caller invokes its compose
// pointer.
const std::array<MusicAsset, kMusicTrackCount>& MusicAssets() { return kMusic; }

}  // namespace assetgen
