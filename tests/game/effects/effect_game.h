#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/scene/effect_message.h"
#include "platform/fakes/recording_renderer.h"
#include "support/game_harness.h"

namespace game_test {

// How an effect was drawn, read back from its quad: the centre it landed on, its size factor, its turn in
// the program's degrees, its colour and rectangle, and the whole transform.
struct DrawnEffect {
  int texture_id = 0;
  float centre_x = 0, centre_y = 0;
  float scale = 0;
  float degrees = 0;
  uint32_t alpha = 0;
  uint32_t rgb = 0;
  plat::Rect source;
  plat::Affine2D transform;
};

DrawnEffect ReadQuad(const plat::QuadCall& quad);

// The running game over fakes with every effect image in its data folder, the logo as its scene.
class EffectGame : public GameHarness {
 public:
  EffectGame();

  // Posts a request as the game's senders do: without a dispatch delay, the start delay in the time field.
  void Request(int32_t type, float x, float y, float scale = 1.0f, float start_delay = 0.0f, int32_t parameter = 0);
  // Runs a frame `millis` after the last one and reads back the effects it drew, in drawing order.
  std::vector<DrawnEffect> Step(uint32_t millis);
  // Steps until a frame draws nothing, at most `frames` times; what each frame drew of the one effect
  // (nothing drawn ends the list).
  std::vector<DrawnEffect> Timeline(uint32_t millis, int frames);
  // The fake texture of an image, loading it if it is not yet.
  int TextureId(std::string_view image);
};

}  // namespace game_test
