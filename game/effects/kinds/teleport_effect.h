#pragma once

#include <array>

#include "framework/graphics/int_rect.h"
#include "game/effects/timed_effect.h"

// The swirl of a teleport in four pictures. Parameter 0 plays them forwards while shrinking (leaving),
// parameter 1 plays the last three backwards while growing (arriving); any other stays on the first.
class TeleportEffect final : public TimedEffect {
 public:
  TeleportEffect();
  bool Init() override;

 private:
  void Animate(float delta) override;

  std::array<IntRect, 4> frames_;
};
