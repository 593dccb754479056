/*
 * Moves a seasonal petal each living frame after its start delay: a fall of 40 pixels a second,
 * plus a sideways drift and a spin of the opposite sign. Both run at a sway speed redrawn from 50,
 * -50 or 0 each time the one-second life runs out. Falling past y 500 ends it; the life never
 * does.
 */
#include "game/effects/kinds/petal_effect.h"

#include <array>
#include <string_view>

namespace {

constexpr float kSwayPeriod = 1.0f;  // seconds
constexpr float kFallSpeed = 40.0f;  // pixels per second
constexpr float kLowestY = 500.0f;   // below the screen
constexpr std::array<float, 3> kSwaySpeeds = {50.0f, -50.0f, 0.0f};

// The picture of the season for a month of the year, 1 to 12.
std::string_view ImageForMonth(int month) {
  // Months 11, 12 and 1, and any number outside 1 to 12, get the ice picture.
  if (month >= 2 && month <= 4) return "image\\Effect_fink.dds";
  if (month >= 5 && month <= 7) return "image\\Effect_Green.dds";
  if (month >= 8 && month <= 10) return "image\\Effect_leaf.dds";
  return "image\\Effect_ice.dds";
}

}  // namespace

bool PetalEffect::Init() {
  Effect::Init();
  source_rect_.Set(0, 0, 32, 32);
  SetTexture(ImageForMonth(LocalMonth()));
  life_ = kSwayPeriod;
  return true;
}

bool PetalEffect::FrameMove() {
  if (CountDownDelay()) return true;
  const float delta = Delta();
  life_ -= delta;
  position_.y += kFallSpeed * delta;
  if (life_ < 0.0f) {
    sway_speed_ = kSwaySpeeds[static_cast<size_t>(NextRandom() % 3)];
    life_ = kSwayPeriod;
  }
  effect_rotation_ -= delta * sway_speed_;
  position_.x += delta * sway_speed_;
  if (position_.y > kLowestY) return false;
  Effect::FrameMove();
  return true;
}
