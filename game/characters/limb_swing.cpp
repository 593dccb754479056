/*
 * The limb angle bounces between -10 and 10 degrees and clamps each time it turns back.
 */
#include "game/characters/limb_swing.h"

void LimbSwing::Advance(float step) {
  angle_ += static_cast<float>(direction_) * step;
  if (angle_ > kMaxSwing) {
    angle_ = kMaxSwing;
    direction_ = -1;
  }
  if (angle_ < -kMaxSwing) {
    angle_ = -kMaxSwing;
    direction_ = 1;
  }
}
