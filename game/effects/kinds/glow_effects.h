#pragma once

#include "game/effects/timed_effect.h"

// The effects that only fade while they live: the world screen's sparkle, the dig's flame, the mouse
// light, the mine's flash and the shot's burst.

class LightEffect final : public TimedEffect {
 public:
  LightEffect();
};

// Starts larger than it lives and half transparent, until its first living frame.
class FireEffect final : public TimedEffect {
 public:
  FireEffect();
  bool Init() override;
};

class MouseLightEffect final : public TimedEffect {
 public:
  MouseLightEffect();
};

class MineEffect final : public TimedEffect {
 public:
  MineEffect();
  bool Init() override;
};

// Stays opaque until the last tenth of a second of its life, then fades from half opacity.
class GunEffect final : public TimedEffect {
 public:
  GunEffect();
  bool Init() override;

 private:
  void Animate(float delta) override;
};
