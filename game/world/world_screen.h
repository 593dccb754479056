#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "framework/graphics/sprite.h"
#include "framework/scene/scene.h"
#include "game/world/sign_board.h"
#include "game/world/wandering_crowd.h"
#include "game/world/world_object.h"

// The stage-select screen: a background picture with the objects the player's progress offers, a sign
// board, the crowd of collected characters and the player's name, under falling petals and, from progress 2
// on, sparkles. A click on a stage object plays that stage; the ranking object, or R, opens the ranking
// view. After the view closes, and when the screen is entered, it waits half a second before it reacts.
// Entered with parameter 1 after a stage that raised the progress, it fades the unlocked object in before
// the title music starts. The scene is drawn as its own sprite, the background.
class WorldScreen : public Scene, public Sprite {
 public:
  static constexpr int kSparkleCount = 7;
  // The first half second after entering and after the ranking view closes ignores the mouse.
  static constexpr float kWaitTime = 0.5f;
  static constexpr float kFadeTime = 1.5f;

  WorldScreen();
  ~WorldScreen() override;

  void OnKey(int32_t kind, int32_t code) override;
  void OnMouse(int32_t dx, int32_t dy, int32_t wheel, uint32_t buttons) override;
  // False when the unlock fade has started (the music waits for its end).
  bool Init() override;
  void Release() override;
  // False when it returned early: the ranking view open, waiting, the map picker cancelled or the view
  // opened.
  bool FrameMove() override;
  void Render() override;

 private:
  static constexpr int kNone = -1;

  // Reads the player file: the progress, and a crowd of the collected kinds.
  void ReadPlayer();
  // A progress outside 0 to 5 offers no object at all; any other offers its stages and the ranking object.
  bool OffersObjects() const;
  // One step of the unlock fade: the alpha for the time left.
  void StepFade();
  // Runs the offered objects' hover tests (with the sparkles and the sign board in their turns); the last
  // object under the pointer is the hovered one.
  void HoverPass();
  void TestHover(int object);
  void PostPetal();
  void StepSparkles(float delta);
  // Acts on a click of the hovered object. True when the screen goes on with its frame.
  bool Click(int object);
  void RenderObject(int object);

  int progress_ = 0;
  std::array<std::unique_ptr<WorldObject>, world_object::kCount> objects_;
  std::unique_ptr<SignBoard> sign_board_;
  std::unique_ptr<WanderingCrowd> crowd_;
  int hovered_ = 0;
  bool left_down_ = false;
  bool hover_sound_played_ = false;
  float wait_ = kWaitTime;  // seconds
  bool view_was_open_ = false;
  float petal_timer_ = 0.0f;                           // seconds
  std::array<float, kSparkleCount> sparkle_timers_{};  // seconds
  bool fading_ = false;
  float fade_time_left_ = 0.0f;  // seconds
  float fade_alpha_ = 0.0f;      // 0 to 255
  int fade_index_ = kNone;
};
