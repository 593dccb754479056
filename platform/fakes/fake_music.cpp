/*
 * Each public call is logged as text and then passed to the QueuedMusic base, which decides when
 * the hooks StartTrack and HaltTrack run. Those hooks only record the track and flip the sounding
 * flag that TrackSounding reports.
 */
#include "platform/fakes/fake_music.h"

namespace plat {

bool FakeMusic::Open() {
  calls_.push_back("Open");
  return open_result_;
}

void FakeMusic::Close() {
  calls_.push_back("Close");
  QueuedMusic::Stop(kAllTracks);
  // Every track reads as unloaded after a close, so HasTrack is false until each one is loaded
  // again.
  loaded_ = {};
}

bool FakeMusic::Load(int track, const std::filesystem::path& file) {
  calls_.push_back("Load " + std::to_string(track) + " " + file.generic_string());
  if (track < 0 || track >= kTrackCount) return false;
  loaded_[static_cast<size_t>(track)] = !refused_.contains(file.filename().string());
  return loaded_[static_cast<size_t>(track)];
}

void FakeMusic::SetMasterVolume(int hundredths_of_db) {
  calls_.push_back("Volume " + std::to_string(hundredths_of_db));
}

void FakeMusic::Play(int track) {
  calls_.push_back("Play " + std::to_string(track));
  QueuedMusic::Play(track);
}

void FakeMusic::Stop(int track) {
  calls_.push_back("Stop " + std::to_string(track));
  QueuedMusic::Stop(track);
}

void FakeMusic::Pump() {
  calls_.push_back("Pump");
  QueuedMusic::Pump();
}

void FakeMusic::StartTrack(int track) {
  started_.push_back(track);
  sounding_ = true;
}

void FakeMusic::HaltTrack() {
  ++halts_;
  sounding_ = false;
}

}  // namespace plat
