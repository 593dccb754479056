#pragma once

#include <cstdint>
#include <vector>

#include "framework/scene/effect_message.h"
#include "framework/scene/message_receiver.h"

namespace test_support {

// Takes the effect requests in place of the effect pool, keeping each as it was posted.
class EffectRecorder : public MessageReceiver {
 public:
  struct Request {
    int32_t type;
    Vec3 position;
    float scale;
    int32_t parameter;
    float start_delay;
  };

  void OnMessage(const Message& message) override {
    const auto& request = static_cast<const EffectMessage&>(message);
    requests.push_back({request.GetEffectType(), request.GetPosition(), request.GetScale(), request.GetParameter(),
                        request.GetTime()});
  }

  std::vector<Request> requests;
};

}  // namespace test_support
