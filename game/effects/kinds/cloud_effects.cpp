/*
 * Sets up the two smoke clouds: a random cloud frame from the sheet, a random starting angle and
 * spin direction, then each frame a spin of 80 degrees a second plus growth at the class's rate.
 */
#include "game/effects/kinds/cloud_effects.h"

#include <array>
#include <string_view>

namespace {

constexpr std::string_view kCloudImage = "image\\mouse_cloud.dds";
const EffectLook kCloud{kCloudImage, 0, 0, 0, 0, 0.6f, EffectFade{0.6f, 1.0f, 0x000000}};
const EffectLook kPuff{kCloudImage, 0, 0, 0, 0, 1.0f, EffectFade{1.0f, 1.0f, 0xFFFF00}};

// The four clouds of the sheet, (x, y, width, height).
constexpr std::array<std::array<int, 4>, 4> kCloudFrames = {{
    {0, 0, 194, 169},
    {194, 0, 148, 135},
    {0, 169, 90, 91},
    {89, 169, 122, 152},
}};

constexpr float kSpinSpeed = 80.0f;  // degrees per second
constexpr float kPuffGrowthRate = 0.2f;
constexpr uint32_t kPuffStartColor = 0x00FFFF64;
constexpr float kPuffStartScale = 0.3f;

}  // namespace

CloudEffect::CloudEffect() : TimedEffect(kCloud) {}

bool CloudEffect::Init() {
  TimedEffect::Init();
  frame_ = NextRandom() % 4;
  const auto& [x, y, width, height] = kCloudFrames[static_cast<size_t>(frame_)];
  source_rect_.Set(x, y, width, height);
  effect_rotation_ = static_cast<float>(NextRandom() % 360);
  spin_forward_ = NextRandom() % 2 == 1;
  growth_rate_ = 0.0f;
  // This zero sprite scale keeps the cloud from showing until Effect::FrameMove copies
  // effect_scale_ into the sprite.
  SetScale(0.0f);
  return true;
}

void CloudEffect::Animate(float delta) {
  TimedEffect::Animate(delta);
  effect_rotation_ += spin_forward_ ? kSpinSpeed * delta : -kSpinSpeed * delta;
  // The growth rate is zero for the plain cloud, so only the puff changes size. At 0.2 a second, a
  // puff requested at scale 1.0 reaches 1.2 after one second.
  effect_scale_ += delta * growth_rate_;
}

CloudPuffEffect::CloudPuffEffect() : CloudEffect(kPuff) {}

bool CloudPuffEffect::Init() {
  CloudEffect::Init();
  growth_rate_ = kPuffGrowthRate;
  SetColor(kPuffStartColor);
  SetScale(kPuffStartScale);
  return true;
}
