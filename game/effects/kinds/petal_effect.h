#pragma once

#include "game/effects/effect.h"

// A petal, leaf or snowflake by the season, falling across the world screen and swaying, with a new sway
// every second. Its life only times the sway: it ends once it has fallen below the screen.
class PetalEffect final : public Effect {
 public:
  bool Init() override;
  bool FrameMove() override;

 private:
  float sway_speed_ = 5.0f;  // pixels and degrees per second
};
