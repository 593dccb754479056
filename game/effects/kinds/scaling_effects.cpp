/*
 * Each scaling kind runs the common fade first and then moves its scale by rate times delta, so a
 * zoom-in ring loses 1.5 of scale over its 1 s life and a land ring gains 1.5 over 1.5 s. At 1.0
 * alpha per percent these fade from an alpha of 100 at full life, not 255.
 */
#include "game/effects/kinds/scaling_effects.h"

namespace {

const EffectLook kZoomIn{"image\\zoomin.dds", 0, 0, 64, 64, 1.0f, EffectFade{1.0f, 1.0f, 0xFFFFFF}};
const EffectLook kLand{"image\\Effect_Land.dds", 0, 0, 64, 64, 1.5f, EffectFade{1.5f, 1.0f, 0xFF0000}};
const EffectLook kDoong{"image\\Effect_doong.dds", 0, 0, 32, 32, 2.5f, EffectFade{2.5f, 1.0f, 0x000000}};

constexpr float kZoomInRate = -1.5f;
constexpr float kLandRate = 1.0f;
// The swirl goes from 1.5 to 1.0 of scale over its 2.5 s life.
constexpr float kDoongShrinkRate = 0.2f;
constexpr float kDoongSpinSpeed = 100.0f;  // degrees per second
constexpr float kDoongStartScale = 1.5f;

}  // namespace

void ScalingEffect::Animate(float delta) {
  TimedEffect::Animate(delta);
  effect_scale_ += delta * scale_rate_;
}

ZoomInEffect::ZoomInEffect() : ScalingEffect(kZoomIn, kZoomInRate) {}

LandEffect::LandEffect() : ScalingEffect(kLand, kLandRate) {}

DoongEffect::DoongEffect() : TimedEffect(kDoong) {}

bool DoongEffect::Init() {
  TimedEffect::Init();
  shrink_rate_ = kDoongShrinkRate;
  effect_rotation_ = static_cast<float>(NextRandom() % 360);
  spin_forward_ = NextRandom() % 2 == 1;
  SetScale(kDoongStartScale);
  return true;
}

void DoongEffect::Animate(float delta) {
  TimedEffect::Animate(delta);
  effect_rotation_ += spin_forward_ ? kDoongSpinSpeed * delta : -kDoongSpinSpeed * delta;
  effect_scale_ -= delta * shrink_rate_;
}
