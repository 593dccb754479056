/*
 * Wraps plat::Music so that every call does nothing until Init has opened the device and loaded
 * every track. A failed load releases everything and leaves open_ false.
 */
#include "framework/audio/music_player.h"

namespace {

// Tracks are loaded and played by index, so the table and the device must agree on the count.
static_assert(kMusicTrackCount == plat::Music::kTrackCount);

bool IsTrack(int track) { return track >= 0 && track < kMusicTrackCount; }

}  // namespace

bool MusicPlayer::Init() {
  // Releasing first lets a repeated Init close the device it opened before.
  Release();
  if (!music_.Open()) return false;
  open_ = true;
  SetMasterVolume(kStartVolume);
  for (int track = 0; track < kMusicTrackCount; ++track) {
    if (!music_.Load(track, files_.Resolve(kMusicTrackFiles[static_cast<size_t>(track)]))) {
      Release();
      return false;
    }
  }
  return true;
}

void MusicPlayer::Play(int track) {
  if (open_ && IsTrack(track)) music_.Play(track);
}

void MusicPlayer::Stop(int track) {
  if (open_ && (track == kAllTracks || IsTrack(track))) music_.Stop(track);
}

void MusicPlayer::SetMasterVolume(int hundredths_of_db) {
  if (open_) music_.SetMasterVolume(hundredths_of_db);
}

void MusicPlayer::Pump() {
  if (open_) music_.Pump();
}

void MusicPlayer::Release() {
  if (open_) music_.Close();
  open_ = false;
}
