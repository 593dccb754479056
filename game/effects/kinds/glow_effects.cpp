/*
 * Builds the five glow kinds from fixed looks and leaves the fade to TimedEffect. Each look but
 * the shot's fades over its whole life, so at 2.55 per percent the alpha falls from 255 toward 0.
 * Fire, mine and shot set their size in Init after the common Init.
 */
#include "game/effects/kinds/glow_effects.h"

namespace {

constexpr float kFullAlpha = 2.55f;  // per percent of the life: 255 at the full life
constexpr uint32_t kWhite = 0xFFFFFF;

const EffectLook kLight{"image\\Effect_Light.dds", 0, 0, 100, 100, 1.5f, EffectFade{1.5f, kFullAlpha, kWhite}};
const EffectLook kFire{"image\\Effect_Fire.dds", 0, 0, 32, 32, 0.9f, EffectFade{0.9f, kFullAlpha, kWhite}};
const EffectLook kMouseLight{"image\\Mouse_Light.dds", 0, 0, 32, 32, 0.5f, EffectFade{0.5f, kFullAlpha, kWhite}};
const EffectLook kMine{"image\\Effect_Mine.dds", 0, 0, 32, 32, 0.8f, EffectFade{0.8f, kFullAlpha, kWhite}};
// The shot lives 0.5 s but fades over 0.2 s. Animate runs the fade only from 0.1 s left, where the
// alpha starts at 0.1 / 0.2 * 100 * 2.55 = 127.
const EffectLook kGun{"image\\Effect_Gun.dds", 0, 0, 32, 32, 0.5f, EffectFade{0.2f, kFullAlpha, kWhite}};

constexpr float kGunFadeStart = 0.1f;  // seconds of life left

}  // namespace

LightEffect::LightEffect() : TimedEffect(kLight) {}

FireEffect::FireEffect() : TimedEffect(kFire) {}

bool FireEffect::Init() {
  TimedEffect::Init();
  SetScale(1.5f);
  const auto alpha = static_cast<uint32_t>(100 + NextRandom() % 100);
  SetColor(alpha << 24 | kWhite);
  return true;
}

MouseLightEffect::MouseLightEffect() : TimedEffect(kMouseLight) {}

MineEffect::MineEffect() : TimedEffect(kMine) {}

bool MineEffect::Init() {
  TimedEffect::Init();
  SetScale(1.0f);
  return true;
}

GunEffect::GunEffect() : TimedEffect(kGun) {}

bool GunEffect::Init() {
  TimedEffect::Init();
  SetScale(1.5f);
  return true;
}

void GunEffect::Animate(float delta) {
  if (life_ <= kGunFadeStart) TimedEffect::Animate(delta);
}
