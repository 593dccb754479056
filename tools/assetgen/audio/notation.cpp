/*
 * Parses the compact note and chord notation into MIDI numbers and timed notes. Pitch and
 * ReadChord build on shared readers for the letter, the accidental and the number. Append walks a
 * phrase token by token, adding notes and advancing the tick, and AppendBars wraps it with a
 * length check. Every reader throws std::invalid_argument on text it cannot read.
 */
#include "tools/assetgen/audio/notation.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace assetgen::notation {

namespace {

int Semitone(char letter) {
  switch (letter) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    case 'B':
      return 11;
    default:
      throw std::invalid_argument(std::string("not a note name: ") + letter);
  }
}

int Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text with trailing characters or with no digits is rejected, so an empty octave, as in a bare
  // "C", throws.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument("not a number: " + std::string(text));
  }
  return value;
}

// The accidental after a letter: returns its semitone offset and how many characters it took.
std::pair<int, size_t> Accidental(std::string_view text) {
  if (!text.empty() && text[0] == '#') return {1, 1};
  if (!text.empty() && text[0] == 'b') return {-1, 1};
  return {0, 0};
}

}  // namespace

int Pitch(std::string_view name) {
  if (name.empty()) throw std::invalid_argument("empty pitch");
  const auto [shift, used] = Accidental(name.substr(1));
  // Octave 4 starts at 60, so Bb5 gives 12 * (5 + 1) + 11 - 1 = 82.
  return 12 * (Number(name.substr(1 + used)) + 1) + Semitone(name[0]) + shift;
}

int Append(MidiTrack& track, int tick, std::string_view phrase, int velocity, float legato) {
  size_t position = 0;
  while (position < phrase.size()) {
    if (phrase[position] == ' ') {
      ++position;
      continue;
    }
    // Runs of spaces are skipped above, so each token is non-empty and ends at the next space or
    // at the end of the phrase.
    const size_t end = std::min(phrase.find(' ', position), phrase.size());
    const std::string_view token = phrase.substr(position, end - position);
    position = end;
    const size_t colon = token.find(':');
    if (colon == std::string_view::npos) throw std::invalid_argument("no length in " + std::string(token));
    const int length = Number(token.substr(colon + 1)) * kSixteenth;
    std::string_view pitches = token.substr(0, colon);
    if (pitches != "r") {
      while (!pitches.empty()) {
        const size_t plus = std::min(pitches.find('+'), pitches.size());
        // Every pitch of a '+' chord starts on the same tick. The sounding length is truncated, so
        // C4+E4+G4:8 gives three notes of int(8 * kSixteenth * 0.9) each.
        track.notes.push_back({tick, static_cast<int>(length * legato), Pitch(pitches.substr(0, plus)), velocity});
        pitches.remove_prefix(std::min(plus + 1, pitches.size()));
      }
    }
    // Rests add no note but still move the tick.
    tick += length;
  }
  return tick;
}

int AppendBars(MidiTrack& track, int tick, std::string_view phrase, int bars, int velocity, float legato) {
  const int end = Append(track, tick, phrase, velocity, legato);
  // The notes stay on the track even when this throws.
  if (end - tick != bars * kBar) throw std::invalid_argument("phrase does not fill its bars: " + std::string(phrase));
  return end;
}

Chord ReadChord(std::string_view symbol) {
  if (symbol.empty()) throw std::invalid_argument("empty chord");
  const auto [shift, used] = Accidental(symbol.substr(1));
  const std::string_view quality = symbol.substr(1 + used);
  // 48 is C3, so Bb gives a root of 48 + 11 - 1 = 58, and F#m gives root 54 with tones 54, 57 and
  // 61.
  const int root = 48 + Semitone(symbol[0]) + shift;
  if (quality.empty()) return {root, {root, root + 4, root + 7}};
  if (quality == "m") return {root, {root, root + 3, root + 7}};
  if (quality == "7") return {root, {root, root + 4, root + 7, root + 10}};
  if (quality == "m7") return {root, {root, root + 3, root + 7, root + 10}};
  throw std::invalid_argument("unknown chord " + std::string(symbol));
}

}  // namespace assetgen::notation
