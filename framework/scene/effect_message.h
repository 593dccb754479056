#pragma once

#include <cstdint>

#include "framework/scene/message.h"
#include "framework/vector.h"

// A request for a visual effect. The time field carries the effect's start delay in seconds, so such a
// message is always posted without a dispatch delay.
class EffectMessage : public Message {
 public:
  EffectMessage() { SetKind(MSG_EFFECT); }

  Vec3 GetPosition() const { return position_; }
  void SetPosition(float x, float y, float z) { position_ = {x, y, z}; }
  Vec2 GetVector() const { return vector_; }
  float GetScale() const { return scale_; }
  void SetScale(float scale) { scale_ = scale; }
  int32_t GetEffectType() const { return effect_type_; }
  void SetEffectType(int32_t effect_type) { effect_type_ = effect_type; }
  int32_t GetParameter() const { return parameter_; }
  void SetParameter(int32_t parameter) { parameter_ = parameter; }
  // Whether the effect moves with the map when it scrolls.
  bool GetFollowMap() const { return follow_map_; }

 private:
  Vec3 position_;
  Vec2 vector_;
  float scale_ = 1.0f;
  int32_t effect_type_ = 0;
  int32_t parameter_ = 0;
  bool follow_map_ = true;
};
