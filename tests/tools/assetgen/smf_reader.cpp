/*
 * Parses a Standard MIDI File into an Smf summary. ReadSmf checks the header chunk, then hands
 * each track chunk to ReadTrack through a Cursor bounded to that chunk. ReadTrack counts notes,
 * records tempo changes and beats per bar, and appends one SmfTrack per track. Any malformed piece
 * stops parsing with a short message in error and no result. Smf::Seconds then converts the latest
 * track end into seconds using the collected tempos.
 */
#include "smf_reader.h"

#include <algorithm>
#include <array>

namespace assets_test {

namespace {

// Reads forward from begin, bounded by end rather than by the span's size. Byte, Peek and Skip do
// no bounds checks, so callers test Has or AtEnd first.
class Cursor {
 public:
  Cursor(std::span<const uint8_t> bytes, size_t begin, size_t end) : bytes_(bytes), at_(begin), end_(end) {}

  bool AtEnd() const { return at_ >= end_; }
  size_t Position() const { return at_; }
  bool Has(size_t count) const { return at_ + count <= end_; }
  uint8_t Byte() { return bytes_[at_++]; }
  uint8_t Peek() const { return bytes_[at_]; }
  void Skip(size_t count) { at_ += count; }
  // Big-endian: with count 4, the bytes 00 07 A1 20 give 500000.
  uint32_t BigEndian(int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | Byte();
    return value;
  }
  // A variable-length number holds seven bits per byte, with the high bit set on every byte but
  // the last, so bytes 81 00 give 128. Running past four bytes or past the end yields nothing.
  std::optional<uint32_t> VariableLength() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      if (AtEnd()) return std::nullopt;
      const uint8_t byte = Byte();
      value = value << 7 | (byte & 0x7F);
      if ((byte & 0x80) == 0) return value;
    }
    return std::nullopt;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t at_;
  size_t end_;
};

// Status kinds C0 and D0 carry one data byte; every other channel status is treated as carrying
// two.
int DataBytes(uint8_t status) {
  const uint8_t kind = status & 0xF0;
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

bool ReadTrack(Cursor cursor, Smf& smf, std::string& error) {
  SmfTrack track;
  std::array<bool, 16> program_set{};
  uint32_t tick = 0;
  uint8_t running = 0;
  while (!cursor.AtEnd()) {
    const auto delta = cursor.VariableLength();
    if (!delta || cursor.AtEnd()) return error = "event cut short", false;
    tick += *delta;
    uint8_t status = cursor.Peek();
    // A byte without the high bit reuses the previous channel status and stays in place as the
    // first data byte. running starts at 0, so a track cannot open with a data byte.
    if (status & 0x80) {
      cursor.Skip(1);
    } else if (running != 0) {
      status = running;
    } else {
      return error = "data byte without status", false;
    }
    if (status == 0xFF) {
      if (!cursor.Has(1)) return error = "meta event cut short", false;
      const uint8_t type = cursor.Byte();
      const auto length = cursor.VariableLength();
      if (!length || !cursor.Has(*length)) return error = "meta event cut short", false;
      const size_t data = cursor.Position();
      // Type 51 with length 3 records the tempo at this tick. Type 58 takes its first byte as
      // beats per bar, and a later one overwrites an earlier one.
      if (type == 0x51 && *length == 3) smf.tempos.push_back({tick, cursor.BigEndian(3)});
      if (type == 0x58 && *length >= 1) smf.beats_per_bar = cursor.Byte();
      // Skips whatever part of the meta data the reads above did not consume, so the cursor lands
      // just past the event's declared length.
      cursor.Skip(data + *length - cursor.Position());
      // The end-of-track event must be the chunk's last event. Its tick becomes the track's end,
      // and only then is the track appended.
      if (type == 0x2F) {
        if (!cursor.AtEnd()) return error = "events after the end of a track", false;
        track.end_tick = tick;
        smf.tracks.push_back(track);
        return true;
      }
      continue;
    }
    if (status == 0xF0 || status == 0xF7) return error = "system-exclusive message", false;
    running = status;
    const int count = DataBytes(status);
    if (!cursor.Has(count)) return error = "channel event cut short", false;
    // The first data byte is not needed. A note-on with velocity 0 counts as a stop, not a start.
    cursor.Skip(1);  // the note or program number
    const uint8_t second = count == 2 ? cursor.Byte() : 0;
    const int channel = status & 0x0F;
    const uint8_t kind = status & 0xF0;
    if (kind == 0xC0) program_set[channel] = true;
    if (kind == 0x90 && second > 0) {
      ++track.notes_started;
      if (channel == 9) track.uses_drum_channel = true;
      // Channel 9 is the drum channel, so its notes are exempt from the program check.
      if (channel != 9 && !program_set[channel]) track.notes_before_program = true;
    }
    if (kind == 0x80 || (kind == 0x90 && second == 0)) ++track.notes_stopped;
  }
  return error = "track without end-of-track event", false;
}

}  // namespace

// Tempo changes are walked in tick order, each span adding ticks times seconds-per-quarter divided
// by division, with 500000 used until the first change. Changes at or after the end are ignored.
// With division 480, no tempo events and an end at 960 ticks, the result is 1 second.
double Smf::Seconds() const {
  uint32_t end = 0;
  for (const SmfTrack& track : tracks) end = std::max(end, track.end_tick);
  std::vector<std::pair<uint32_t, uint32_t>> changes = tempos;
  std::sort(changes.begin(), changes.end());
  double seconds = 0;
  uint32_t tick = 0, tempo = 500000;
  for (const auto& [at, value] : changes) {
    if (at >= end) break;
    seconds += (at - tick) * (tempo / 1e6) / division;
    tick = at;
    tempo = value;
  }
  return seconds + (end - tick) * (tempo / 1e6) / division;
}

std::optional<Smf> ReadSmf(std::span<const uint8_t> bytes, std::string& error) {
  Cursor cursor(bytes, 0, bytes.size());
  // The header is 14 bytes: the header chunk id, a length of 6, then format, track count and
  // division as 16-bit values.
  if (!cursor.Has(14) || cursor.BigEndian(4) != 0x4D546864 || cursor.BigEndian(4) != 6) {
    error = "no header chunk";
    return std::nullopt;
  }
  Smf smf;
  smf.format = static_cast<int>(cursor.BigEndian(2));
  const uint32_t declared_tracks = cursor.BigEndian(2);
  smf.division = static_cast<int>(cursor.BigEndian(2));
  // A division with the top bit set is SMPTE timing, which is refused. Zero is refused as well,
  // because Seconds divides by it.
  if (smf.division <= 0 || smf.division >= 0x8000) {
    error = "division is not in ticks per quarter note";
    return std::nullopt;
  }
  // Each remaining chunk must be a track chunk. It is parsed by a cursor limited to its declared
  // length, and then the outer cursor jumps past it.
  while (!cursor.AtEnd()) {
    if (!cursor.Has(8) || cursor.BigEndian(4) != 0x4D54726B) {
      error = "chunk other than a track";
      return std::nullopt;
    }
    const uint32_t length = cursor.BigEndian(4);
    if (!cursor.Has(length)) {
      error = "track chunk longer than the file";
      return std::nullopt;
    }
    if (!ReadTrack(Cursor(bytes, cursor.Position(), cursor.Position() + length), smf, error)) return std::nullopt;
    cursor.Skip(length);
  }
  // Catches a header that promises more or fewer tracks than the file actually holds.
  if (smf.tracks.size() != declared_tracks) {
    error = "track count differs from the header";
    return std::nullopt;
  }
  return smf;
}

}  // namespace assets_test
