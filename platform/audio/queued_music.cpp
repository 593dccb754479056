/*
 * Queues track requests and starts the front one whenever the player has fallen silent, checked on
 * every Play and Pump.
 */
#include "platform/audio/queued_music.h"

#include <algorithm>

namespace plat {

void QueuedMusic::Play(int track) {
  if (track < 0 || track >= kTrackCount || !HasTrack(track)) return;
  waiting_.push_back(track);
  StartNextIfIdle();
}

void QueuedMusic::Stop(int track) {
  if (track == kAllTracks) {
    waiting_.clear();
  } else {
    std::erase(waiting_, track);
    // Stopping a queued track that is not sounding only drops it from the queue.
    if (current_ != track) return;
  }
  if (current_) HaltTrack();
  current_.reset();
}

void QueuedMusic::Pump() { StartNextIfIdle(); }

void QueuedMusic::StartNextIfIdle() {
  if (waiting_.empty() || TrackSounding()) return;
  current_ = waiting_.front();
  waiting_.pop_front();
  StartTrack(*current_);
}

}  // namespace plat
