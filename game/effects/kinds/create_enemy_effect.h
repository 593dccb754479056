#pragma once

#include "game/effects/timed_effect.h"

// The burst where an enemy appears: it shakes about its place, less and less as its life runs out, and
// its alpha wraps, so it flashes once on the way down. Drawing it draws random numbers.
class CreateEnemyEffect final : public TimedEffect {
 public:
  CreateEnemyEffect();
  void Render() override;
};
