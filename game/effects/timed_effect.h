#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/effects/effect.h"

// The colour of a fading effect: the alpha is life / full life * 100 * alpha per percent, truncated, of
// which only the low eight bits count, over a fixed red, green and blue.
struct EffectFade {
  float full_life = 1.0f;
  float alpha_per_percent = 1.0f;
  uint32_t rgb = 0xFFFFFF;
};

// What a kind shows: its image, the rectangle cut from it, how long it lives and how it fades.
struct EffectLook {
  std::string_view image;
  int x = 0, y = 0, width = 0, height = 0;
  float life = 0.0f;
  std::optional<EffectFade> fade;
};

// An effect that lives for a fixed time once its start delay has run out and ends when that time is up.
// Each living frame shortens the life, runs the kind's own step, then the common one.
class TimedEffect : public Effect {
 public:
  // Cuts the look's rectangle, names its image and starts the life.
  bool Init() override;
  bool FrameMove() override;

 protected:
  explicit TimedEffect(const EffectLook& look) : look_(look) {}

  // The kind's own step of a living frame, with the life already shortened: the fade, then any motion.
  virtual void Animate(float delta);

 private:
  EffectLook look_;
};
