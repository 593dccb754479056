#pragma once

#include "game/effects/timed_effect.h"

// A dark puff of smoke, one of four cloud pictures at a random angle, spinning either way as it fades.
// It keeps its requested size; until its first living frame it has none.
class CloudEffect : public TimedEffect {
 public:
  CloudEffect();
  bool Init() override;

 protected:
  explicit CloudEffect(const EffectLook& look) : TimedEffect(look) {}
  void Animate(float delta) override;

  int frame_ = 0;
  bool spin_forward_ = false;
  float growth_rate_ = 0.0f;  // scale per second
};

// A yellow cloud that grows slowly as it fades; it starts invisible until its first living frame.
class CloudPuffEffect final : public CloudEffect {
 public:
  CloudPuffEffect();
  bool Init() override;
};
