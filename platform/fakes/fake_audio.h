#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace plat {

// Records every call and plays nothing. A started effect sounds until it is stopped or the test lets it
// run to its end.
class FakeAudio final : public Audio {
 public:
  struct Installed {
    PcmFormat format;
    std::vector<uint8_t> samples;
  };

  bool Open() override;
  void Close() override;
  bool Install(int channel, const PcmFormat& format, std::span<const uint8_t> samples) override;
  void Remove(int channel) override;
  bool IsPlaying(int channel) override;
  bool Play(int channel) override;
  void Stop(int channel) override;

  void RefuseOpen() { open_result_ = false; }
  void RefuseInstall(int channel);
  // The effect on the channel has played to its end.
  void Finish(int channel);

  // Each call as "Open", "Close", or the operation and its channel: "Install 3", "Play 3", ...
  const std::vector<std::string>& Calls() const { return calls_; }
  // The samples on the channel, if any.
  const std::optional<Installed>& Channel(int channel) const;
  // How many times Play started the channel's effect from its beginning.
  int Starts(int channel) const;

 private:
  struct ChannelState {
    std::optional<Installed> installed;
    bool refuse_install = false;
    bool sounding = false;
    int starts = 0;
  };

  const ChannelState* Find(int channel) const;
  ChannelState* Find(int channel);
  void Record(const char* operation, int channel);

  std::vector<std::string> calls_;
  std::array<ChannelState, kChannelCount> channels_;
  bool open_result_ = true;
};

}  // namespace plat
