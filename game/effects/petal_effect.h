#pragma once

#include <string_view>

#include "game/effects/effect.h"

// A petal, leaf or snowflake by the season, falling across the world screen and swaying, with a new sway
// every second. Its life only times the sway: it ends once it has fallen below the screen.
class PetalEffect final : public Effect {
 public:
  // The picture for a month of the year, 1 to 12.
  static std::string_view ImageForMonth(int month);

  bool Init() override;
  bool FrameMove() override;

 private:
  float sway_speed_ = 5.0f;  // pixels and degrees per second
};
