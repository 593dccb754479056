/*
 * Keeps up to 500 effects in fixed slots, filled by Add from MSG_EFFECT messages. Each frame steps
 * every live effect and frees any whose FrameMove returns false. Effects are then drawn in slot
 * order.
 */
#include "game/effects/effect_manager.h"

#include <algorithm>

#include "framework/scene/effect_message.h"
#include "game/effects/effect_factory.h"
#include "game/game_app.h"

bool EffectManager::Init() {
  GetApp()->Register(MSG_EFFECT, *this);
  return true;
}

bool EffectManager::FrameMove() {
  for (std::unique_ptr<Effect>& slot : slots_) {
    if (slot && !slot->FrameMove()) slot.reset();
  }
  return true;
}

void EffectManager::Render() {
  for (const std::unique_ptr<Effect>& slot : slots_) {
    if (slot) slot->Render();
  }
}

void EffectManager::Clear() {
  for (std::unique_ptr<Effect>& slot : slots_) slot.reset();
}

void EffectManager::Add(int32_t type, Vec3 position, Vec2 vector, float scale, bool follow_map, int32_t parameter,
                        float start_delay) {
  // The first empty slot is taken, so a freed low slot is reused before higher ones. When all 500
  // are full, the request is dropped before any effect is built.
  const auto free = std::find(slots_.begin(), slots_.end(), nullptr);
  if (free == slots_.end()) return;
  std::unique_ptr<Effect> effect = MakeEffect(type);
  if (!effect) return;
  // Init comes first so that the request's position, vector, scale, delay and parameter replace
  // any values Init set.
  effect->Init();
  effect->SetPosition(position.x, position.y, position.z);
  effect->SetVector(vector.x, vector.y);
  effect->SetEffectScale(scale);
  effect->SetStartDelay(start_delay);
  effect->SetParameter(parameter);
  effect->SetFollowMap(follow_map);
  *free = std::move(effect);
}

void EffectManager::OnMessage(const Message& message) {
  if (message.GetKind() != MSG_EFFECT) return;
  const auto& request = static_cast<const EffectMessage&>(message);
  Add(request.GetEffectType(), request.GetPosition(), request.GetVector(), request.GetScale(), request.GetFollowMap(),
      request.GetParameter(), request.GetTime());
}
