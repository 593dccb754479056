#include "game/effects/kinds/create_enemy_effect.h"

namespace {

const EffectLook kCreateEnemy{"image\\Effect_CreateEnemy.dds", 0, 0, 64, 64, 1.0f, EffectFade{0.3f, 1.0f, 0xFFFFFF}};

// The shake spans about this many pixels each way per second of life left.
constexpr float kShakePerSecond = 10.0f;

}  // namespace

CreateEnemyEffect::CreateEnemyEffect() : TimedEffect(kCreateEnemy) {}

void CreateEnemyEffect::Render() {
  if (Waiting()) return;
  const float reach = life_ * kShakePerSecond;
  if (reach < 1.0f) {
    Draw();
    return;
  }
  // reach >= 1 makes the span at least 2, so the remainder is defined.
  const int span = static_cast<int>(life_ * 2.0f * kShakePerSecond);
  const float dx = static_cast<float>(NextRandom() % span) - reach;
  const float dy = static_cast<float>(NextRandom() % span) - reach;
  position_.x += dx;
  position_.y += dy;
  Draw();
  position_.x -= dx;
  position_.y -= dy;
}
