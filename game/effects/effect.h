#pragma once

#include <cstdint>

#include "framework/graphics/hit_sprite.h"
#include "framework/vector.h"

// A short-lived particle sprite. It waits out its start delay unseen, then lives, drawn centred on its
// position with its own scale and rotation; when it follows the map, the position is a map point and the
// world's scroll moves it on screen. Its owner replaces the request's values after Init.
class Effect : public HitSprite {
 public:
  Effect() = default;
  Effect(const Effect&) = delete;
  Effect& operator=(const Effect&) = delete;

  // Copies the effect's rotation and scale into the sprite and keeps the hit rectangle on the position.
  bool FrameMove() override;
  // Draws once the start delay has run out.
  void Render() override;

  void SetStartDelay(float seconds) { start_delay_ = seconds; }
  void SetVector(float x, float y) { vector_ = {x, y}; }
  void SetEffectScale(float scale) { effect_scale_ = scale; }
  void SetParameter(int32_t parameter) { parameter_ = parameter; }
  void SetFollowMap(bool follow_map) { follow_map_ = follow_map; }

 protected:
  bool Waiting() const { return start_delay_ > 0.0f; }
  // While the start delay lasts, takes the frame's delta from it and says so; the frame does nothing else.
  bool CountDownDelay();
  // Draws the source rectangle in the sprite's colour, centred on the position, scaled and turned.
  void Draw();

  // The frame's delta, the shared generator's next number and the local month, through the application.
  static float Delta();
  static int NextRandom();
  static int LocalMonth();

  float life_ = 0.0f;  // seconds
  float start_delay_ = 0.0f;
  float effect_scale_ = 0.0f;
  float effect_rotation_ = 0.0f;  // degrees
  int32_t parameter_ = 0;
  bool follow_map_ = true;
  Vec2 vector_;
};
