/*
 * Encodes a song as a type 1 Standard MIDI File. ConductorEvents and InstrumentEvents build Events
 * with absolute ticks. Chunk sorts them, adds end-of-track and writes the tick differences as
 * deltas in an MTrk chunk. EncodeMidi writes the header, then the conductor chunk and one chunk
 * per track.
 */
#include "tools/assetgen/audio/midi_file.h"

#include <algorithm>
#include <tuple>

namespace assetgen {

namespace {

struct Event {
  int tick;
  int order;  // at the same tick: setup first, then note-offs, then note-ons
  std::vector<uint8_t> bytes;
};

// Writes 7-bit groups, most significant first, with the top bit set on all but the last: 200 gives
// 0x81 0x48. Zero still writes one byte.
void PutVariableLength(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = static_cast<uint8_t>(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  while (count > 1) out.push_back(static_cast<uint8_t>(groups[--count] | 0x80));
  out.push_back(groups[0]);
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  // 480 in two bytes gives 0x01 0xE0.
  for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

std::vector<uint8_t> Meta(uint8_t type, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> bytes{0xFF, type};
  PutVariableLength(bytes, static_cast<uint32_t>(data.size()));
  bytes.insert(bytes.end(), data.begin(), data.end());
  return bytes;
}

std::vector<uint8_t> Text(const std::string& text) { return {text.begin(), text.end()}; }

std::vector<uint8_t> Chunk(std::vector<Event> events, int end_tick) {
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
  });
  // End-of-track is added after the sort, so it comes last even among events at end_tick.
  events.push_back({end_tick, 3, Meta(0x2F, {})});
  std::vector<uint8_t> body;
  int previous = 0;
  for (const Event& event : events) {
    PutVariableLength(body, static_cast<uint32_t>(event.tick - previous));
    body.insert(body.end(), event.bytes.begin(), event.bytes.end());
    previous = event.tick;
  }
  std::vector<uint8_t> chunk{'M', 'T', 'r', 'k'};
  PutBigEndian(chunk, static_cast<uint32_t>(body.size()), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

std::vector<Event> ConductorEvents(const MidiSong& song) {
  // At 120 beats per minute, this gives 500,000 microseconds.
  const uint32_t microseconds_per_quarter = 60'000'000u / static_cast<uint32_t>(song.beats_per_minute);
  std::vector<uint8_t> tempo;
  PutBigEndian(tempo, microseconds_per_quarter, 3);
  // The time signature's bytes are beats per bar, the denominator as a power of two (2 means
  // quarters), 24 MIDI clocks per click and 8 thirty-seconds per quarter.
  return {{0, 0, Meta(0x03, Text(song.name))},
          {0, 0, Meta(0x51, tempo)},
          {0, 0, Meta(0x58, {static_cast<uint8_t>(song.beats_per_bar), 2, 24, 8})}};
}

std::vector<Event> InstrumentEvents(const MidiTrack& track, int end_tick) {
  const auto channel = static_cast<uint8_t>(track.channel & 0x0F);
  // Controller 7 sets the channel volume.
  std::vector<Event> events{{0, 0, Meta(0x03, Text(track.name))},
                            {0, 0, {static_cast<uint8_t>(0xB0 | channel), 7, static_cast<uint8_t>(track.volume)}}};
  if (track.channel != kDrumChannel) {
    events.push_back({0, 0, {static_cast<uint8_t>(0xC0 | channel), static_cast<uint8_t>(track.program)}});
  }
  for (const MidiNote& note : track.notes) {
    // Notes starting at or after the end are dropped, and note-offs are cut to the end, so no
    // event follows end-of-track.
    if (note.tick >= end_tick) continue;
    const auto pitch = static_cast<uint8_t>(std::clamp(note.pitch, 0, 127));
    // Velocity never drops to 0, because a note-on of velocity 0 is read as a note-off.
    const auto velocity = static_cast<uint8_t>(std::clamp(note.velocity, 1, 127));
    events.push_back({note.tick, 2, {static_cast<uint8_t>(0x90 | channel), pitch, velocity}});
    // Note-offs sort before note-ons at the same tick, so a pitch ending where it restarts stops
    // before it sounds again.
    events.push_back(
        {std::min(note.tick + note.length, end_tick), 1, {static_cast<uint8_t>(0x80 | channel), pitch, 64}});
  }
  return events;
}

}  // namespace

std::vector<uint8_t> EncodeMidi(const MidiSong& song) {
  std::vector<uint8_t> out{'M', 'T', 'h', 'd'};
  PutBigEndian(out, 6, 4);
  PutBigEndian(out, 1, 2);  // type 1: simultaneous tracks
  PutBigEndian(out, static_cast<uint32_t>(song.tracks.size() + 1), 2);
  PutBigEndian(out, kTicksPerQuarter, 2);
  const std::vector<uint8_t> conductor = Chunk(ConductorEvents(song), song.length_ticks);
  out.insert(out.end(), conductor.begin(), conductor.end());
  for (const MidiTrack& track : song.tracks) {
    const std::vector<uint8_t> chunk = Chunk(InstrumentEvents(track, song.length_ticks), song.length_ticks);
    out.insert(out.end(), chunk.begin(), chunk.end());
  }
  return out;
}

}  // namespace assetgen
