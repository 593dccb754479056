#pragma once

#include "game/effects/timed_effect.h"

// A ring that shrinks at a steady rate as it fades, with no floor: below zero it is drawn mirrored.
class ZoomInEffect final : public TimedEffect {
 public:
  ZoomInEffect();
  bool Init() override;

 private:
  void Animate(float delta) override;

  float shrink_rate_ = 0.0f;  // scale per second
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

// A red splash ring that grows as it fades.
class LandEffect final : public TimedEffect {
 public:
  LandEffect();
  bool Init() override;

 private:
  void Animate(float delta) override;

  float growth_rate_ = 0.0f;  // scale per second
};
