/*
 * Cuts four 128 by 102 pictures stacked down the image and, each living frame, shows one picked by
 * the life left, after the common fade. Parameters other than 0 and 1 get only the fade.
 */
#include "game/effects/kinds/teleport_effect.h"

namespace {

constexpr int kFrameWidth = 128;
constexpr int kFrameHeight = 102;
const EffectLook kTeleport{"image\\Effect_Teleport.dds",    0, 0, kFrameWidth, kFrameHeight, 1.5f,
                           EffectFade{0.6f, 1.0f, 0xFFFFFF}};

constexpr float kScaleRate = 0.25f;  // per second
// Life left at or below which a frame is shown; the lowest threshold that the life has reached wins.
constexpr std::array<float, 3> kFrameThresholds = {0.8f, 1.1f, 1.3f};
constexpr std::array<size_t, 3> kLeavingFrames = {3, 2, 1};
constexpr std::array<size_t, 3> kArrivingFrames = {1, 2, 3};

}  // namespace

TeleportEffect::TeleportEffect() : TimedEffect(kTeleport) {}

bool TeleportEffect::Init() {
  TimedEffect::Init();
  for (size_t i = 0; i < frames_.size(); ++i) {
    frames_[i].Set(0, static_cast<int>(i) * kFrameHeight, kFrameWidth, kFrameHeight);
  }
  frame_rects_ = frames_;
  source_rect_.Assign(frames_[0]);
  return true;
}

void TeleportEffect::Animate(float delta) {
  TimedEffect::Animate(delta);
  if (parameter_ != 0 && parameter_ != 1) return;
  const bool leaving = parameter_ == 0;
  const std::array<size_t, 3>& order = leaving ? kLeavingFrames : kArrivingFrames;
  // The lowest threshold the life has reached wins: at life 1.2 only 1.3 is reached, giving
  // leaving picture 1 or arriving picture 3. At 0.7 it is leaving 3, arriving 1. Above 1.3 the
  // first picture stays.
  for (size_t step = 0; step < kFrameThresholds.size(); ++step) {
    if (life_ <= kFrameThresholds[step]) {
      source_rect_.Assign(frame_rects_[order[step]]);
      break;
    }
  }
  effect_scale_ += leaving ? -kScaleRate * delta : kScaleRate * delta;
}
