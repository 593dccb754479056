#pragma once

#include <deque>
#include <optional>

#include "platform/music.h"

namespace plat {

// The request queue behind Music's Play, Stop and Pump, over a player that sounds one track at a time.
class QueuedMusic : public Music {
 public:
  void Play(int track) override;
  void Stop(int track) override;
  void Pump() override;

  // The track started last, until it is stopped; it may have ended by itself since.
  std::optional<int> Current() const { return current_; }
  const std::deque<int>& Waiting() const { return waiting_; }

 protected:
  virtual bool HasTrack(int track) const = 0;
  virtual void StartTrack(int track) = 0;
  virtual void HaltTrack() = 0;
  virtual bool TrackSounding() = 0;

 private:
  void StartNextIfIdle();

  std::optional<int> current_;
  std::deque<int> waiting_;
};

}  // namespace plat
