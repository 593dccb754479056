#pragma once

#include "game/effects/timed_effect.h"

// A food item dropping into its cell: it slides down and is cut from below, from 24 rows to none, as its
// life runs out. It does not fade.
class FoodEffect final : public TimedEffect {
 public:
  FoodEffect();

 private:
  void Animate(float delta) override;
};
