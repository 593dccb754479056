#include "game/effects/timed_effect.h"

bool TimedEffect::Init() {
  Effect::Init();
  source_rect_.Set(look_.x, look_.y, look_.width, look_.height);
  SetTexture(look_.image);
  life_ = look_.life;
  return true;
}

bool TimedEffect::FrameMove() {
  if (CountDownDelay()) return true;
  const float delta = Delta();
  life_ -= delta;
  if (life_ <= 0.0f) return false;
  Animate(delta);
  Effect::FrameMove();
  return true;
}

void TimedEffect::Animate(float) {
  if (!look_.fade) return;
  const EffectFade& fade = *look_.fade;
  // Above the full life the value passes 255 and wraps: a few kinds flash because of it.
  const auto alpha = static_cast<uint32_t>(static_cast<int>(life_ / fade.full_life * 100.0f * fade.alpha_per_percent));
  SetColor((alpha & 0xFFu) << 24 | fade.rgb);
}
