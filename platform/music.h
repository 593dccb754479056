#pragma once

#include <cstdint>
#include <filesystem>

namespace plat {

// Background music: MIDI tracks by index, one sounding at a time.
class Music {
 public:
  static constexpr int kTrackCount = 4;
  // Stop's argument for every track.
  static constexpr int kAllTracks = -1;

  virtual ~Music() = default;

  // Opens the synthesiser and the output device. False, with one line on stderr saying why, when there is
  // no instrument set or no device; the game then goes on without music.
  virtual bool Open() = 0;
  // Halts the music and frees every track, then closes the device.
  virtual void Close() = 0;

  // Larger track files are refused unread: General MIDI songs run to a few hundred kilobytes at most.
  static constexpr std::uintmax_t kMaxFileBytes = 16 << 20;

  // Loads a standard MIDI file of at most kMaxFileBytes as the track; false when it cannot be read.
  virtual bool Load(int track, const std::filesystem::path& file) = 0;
  // The overall level in hundredths of a decibel; +1000 is the loudest the output offers.
  virtual void SetMasterVolume(int hundredths_of_db) = 0;

  // Plays the track once. While another track (or the same one) sounds, the request waits behind it and
  // the track starts when everything before it has ended.
  virtual void Play(int track) = 0;
  // Halts the track at once if it is the one sounding and drops its waiting requests; kAllTracks halts
  // whatever sounds and drops every request.
  virtual void Stop(int track) = 0;
  // Starts the next waiting track once the sounding one has ended. Called on the main thread, once per
  // pass of the main loop.
  virtual void Pump() = 0;
};

}  // namespace plat
