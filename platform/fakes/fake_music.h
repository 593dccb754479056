#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/queued_music.h"

namespace plat {

// Records every call and plays nothing; requests wait in the real queue. A started track sounds until it
// is halted or the test lets it run to its end.
class FakeMusic final : public QueuedMusic {
 public:
  bool Open() override;
  void Close() override;
  bool Load(int track, const std::filesystem::path& file) override;
  void SetMasterVolume(int hundredths_of_db) override;
  void Play(int track) override;
  void Stop(int track) override;
  void Pump() override;

  void RefuseOpen() { open_result_ = false; }
  // Loading a file with this name (its last path component) fails.
  void RefuseLoad(std::string file_name) { refused_.insert(std::move(file_name)); }
  // The sounding track has played to its end.
  void FinishTrack() { sounding_ = false; }

  // Each call as "Open", "Close", "Load 2 sound/title.mid", "Volume 1000", "Play 2", "Stop -1", "Pump".
  const std::vector<std::string>& Calls() const { return calls_; }
  // The tracks in the order they began to sound.
  const std::vector<int>& Started() const { return started_; }
  int Halts() const { return halts_; }

 protected:
  bool HasTrack(int track) const override { return loaded_[static_cast<size_t>(track)]; }
  void StartTrack(int track) override;
  void HaltTrack() override;
  bool TrackSounding() override { return sounding_; }

 private:
  std::vector<std::string> calls_;
  std::vector<int> started_;
  std::set<std::string> refused_;
  std::array<bool, kTrackCount> loaded_{};
  bool open_result_ = true;
  bool sounding_ = false;
  int halts_ = 0;
};

}  // namespace plat
