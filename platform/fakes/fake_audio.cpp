/*
 * A test double for Audio that logs each call as a string and keeps its state per channel.
 * Channels outside 0 to kChannelCount-1 are logged yet change nothing. Install replaces the
 * channel's samples and silences it; Play starts only an installed channel and counts a start only
 * when the channel was silent; Stop and Finish both silence the channel; Close empties every
 * channel. Tests script refusals through RefuseOpen and RefuseInstall, then read Calls, Channel
 * and Starts.
 */
#include "platform/fakes/fake_audio.h"

#include <utility>

namespace plat {

bool FakeAudio::Open() {
  calls_.push_back("Open");
  return open_result_;
}

void FakeAudio::Close() {
  calls_.push_back("Close");
  // After Close, Play fails on every channel until samples are installed again.
  for (ChannelState& channel : channels_) {
    channel.installed.reset();
    channel.sounding = false;
  }
}

bool FakeAudio::Install(int channel, const PcmFormat& format, std::span<const uint8_t> samples) {
  Record("Install", channel);
  ChannelState* state = Find(channel);
  if (!state) return false;
  // Clearing comes before the refusal check, so a refused or empty install still removes the
  // earlier samples and leaves the channel empty.
  state->installed.reset();
  state->sounding = false;
  if (state->refuse_install || samples.empty()) return false;
  state->installed = Installed{format, {samples.begin(), samples.end()}};
  return true;
}

void FakeAudio::Remove(int channel) {
  Record("Remove", channel);
  if (ChannelState* state = Find(channel)) {
    state->installed.reset();
    state->sounding = false;
  }
}

bool FakeAudio::IsPlaying(int channel) {
  Record("IsPlaying", channel);
  const ChannelState* state = Find(channel);
  return state && state->sounding;
}

bool FakeAudio::Play(int channel) {
  Record("Play", channel);
  ChannelState* state = Find(channel);
  if (!state || !state->installed) return false;
  // Playing a channel that is already sounding returns true without a new start: two Play calls in
  // a row give Starts of 1.
  if (!state->sounding) {
    state->sounding = true;
    ++state->starts;
  }
  return true;
}

void FakeAudio::Stop(int channel) {
  Record("Stop", channel);
  if (ChannelState* state = Find(channel)) state->sounding = false;
}

void FakeAudio::RefuseInstall(int channel) {
  if (ChannelState* state = Find(channel)) state->refuse_install = true;
}

void FakeAudio::Finish(int channel) {
  if (ChannelState* state = Find(channel)) state->sounding = false;
}

const std::optional<FakeAudio::Installed>& FakeAudio::Channel(int channel) const {
  // An empty optional with static storage lets an out-of-range channel still get a reference back.
  static const std::optional<Installed> kNothing;
  const ChannelState* state = Find(channel);
  return state ? state->installed : kNothing;
}

int FakeAudio::Starts(int channel) const {
  const ChannelState* state = Find(channel);
  return state ? state->starts : 0;
}

const FakeAudio::ChannelState* FakeAudio::Find(int channel) const {
  if (channel < 0 || channel >= kChannelCount) return nullptr;
  return &channels_[static_cast<size_t>(channel)];
}

FakeAudio::ChannelState* FakeAudio::Find(int channel) {
  // The const_cast is valid here because this overload runs only on an object that is not const.
  return const_cast<ChannelState*>(std::as_const(*this).Find(channel));
}

void FakeAudio::Record(const char* operation, int channel) {
  calls_.push_back(std::string(operation) + " " + std::to_string(channel));
}

}  // namespace plat
