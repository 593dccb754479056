#pragma once

#include "framework/audio/music_tracks.h"
#include "framework/singleton.h"
#include "platform/files.h"
#include "platform/music.h"

// Plays the game's background tracks, loaded once at start-up, and starts and stops them by index. When
// the music device or any one track is missing, the game runs without music; nothing is reported.
class MusicPlayer : public Singleton<MusicPlayer> {
 public:
  // Stop's argument for every track.
  static constexpr int kAllTracks = plat::Music::kAllTracks;
  // The master volume set at start-up: +10 dB.
  static constexpr int kStartVolume = 1000;

  MusicPlayer(plat::Music& music, const plat::Files& files) : music_(music), files_(files) {}
  virtual ~MusicPlayer() { Release(); }

  // Opens the music device and loads all tracks; true when all of them loaded.
  bool Init();
  // Plays the track once; while a track sounds, it starts after that one ends. Callers that want it at
  // once stop the sounding track first.
  void Play(int track);
  // Halts the track (or with kAllTracks everything) at once.
  void Stop(int track);
  // In hundredths of a decibel.
  void SetMasterVolume(int hundredths_of_db);
  // Starts a track waiting behind one that has ended; the main loop calls it once per pass.
  void Pump();
  // Frees the tracks and closes the music device.
  void Release();

 private:
  plat::Music& music_;
  const plat::Files& files_;
  bool open_ = false;  // the music device is open; once Init has returned true, with every track loaded
};

inline MusicPlayer* GetMusic() { return MusicPlayer::Instance(); }
