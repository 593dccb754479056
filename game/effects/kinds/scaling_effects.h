#pragma once

#include "game/effects/timed_effect.h"

// An effect that grows or shrinks at a steady rate while it fades, with no floor: a shrinking one that
// passes no size is drawn mirrored.
class ScalingEffect : public TimedEffect {
 protected:
  // The rate is in scale units per second, negative for shrinking.
  ScalingEffect(const EffectLook& look, float scale_rate) : TimedEffect(look), scale_rate_(scale_rate) {}

 private:
  void Animate(float delta) override;

  float scale_rate_;
};

// A ring closing in on the stone just set.
class ZoomInEffect final : public ScalingEffect {
 public:
  ZoomInEffect();
};

// A red splash ring spreading from the mud just set.
class LandEffect final : public ScalingEffect {
 public:
  LandEffect();
};

// A dark swirl at a random angle that spins either way and slowly shrinks as it fades.
class DoongEffect final : public TimedEffect {
 public:
  DoongEffect();
  bool Init() override;

 private:
  void Animate(float delta) override;

  bool spin_forward_ = false;
  float shrink_rate_ = 0.0f;  // scale per second
};
