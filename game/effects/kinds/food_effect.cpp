/*
 * The food picture shows life_ times 24 of its rows and moves down by that many pixels a second.
 */
#include "game/effects/kinds/food_effect.h"

namespace {

constexpr int kSize = 24;
const EffectLook kFood{"image\\Effect_Food.dds", 0, 0, kSize, kSize, 1.0f, std::nullopt};

}  // namespace

FoodEffect::FoodEffect() : TimedEffect(kFood) {}

void FoodEffect::Animate(float delta) {
  const float shown_rows = life_ * kSize;
  position_.y += shown_rows * delta;
  source_rect_.Set(0, 0, kSize, static_cast<int>(shown_rows));
}
