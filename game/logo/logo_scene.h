#pragma once

#include <cstdint>

#include "framework/graphics/sprite.h"
#include "framework/scene/scene.h"

// The game's first screen, entered once at start-up: the logo fades in, holds, fades out and after a short
// wait hands over to the world screen; Esc or a mouse button skips it. While it shows, the images of the
// later screens are loaded, so that they are cached before the world screen starts. The scene is drawn as
// its own sprite, the logo.
class LogoScene : public Scene, public Sprite {
 public:
  bool Init() override;
  void Release() override {}
  bool FrameMove() override;
  void Render() override;
  void OnKey(int32_t kind, int32_t code) override;
  void OnMouse(int32_t dx, int32_t dy, int32_t wheel, uint32_t buttons) override;

 private:
  enum Phase : int32_t { kFadeIn = 1, kHold = 2, kFadeOut = 3, kWait = 4 };

  // Now and then the logo shows somewhere else on the screen than its centre.
  void PlaceOnScreen();
  // Clamps the phase time to the length of a fade or the hold; true once the phase has run that long.
  bool ReachedFadeEnd();
  void EnterPhase(Phase phase);
  // Stops the logo's sound, hands the input to the mouse cursor and switches to the world screen, which
  // deletes this scene: nothing may follow.
  void Skip();

  bool first_frame_ = true;
  int32_t phase_ = kFadeIn;
  float phase_time_ = 0.0f;  // seconds
  float alpha_ = 0.0f;       // 0 to 255
};
