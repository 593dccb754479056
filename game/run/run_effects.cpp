#include "game/run/run_effects.h"

#include <memory>

#include "framework/scene/effect_message.h"
#include "game/game_app.h"

void PostRunEffect(int32_t type, Vec3 position, float scale, float start_delay, int32_t parameter) {
  auto message = std::make_unique<EffectMessage>();
  message->SetPosition(position.x, position.y, position.z);
  message->SetTime(start_delay);
  message->SetScale(scale);
  message->SetEffectType(type);
  message->SetParameter(parameter);
  // Effect requests travel at once; their start delay rides in the message.
  GetApp()->Post(std::move(message), 0.0f);
}
