#pragma once

#include <array>
#include <cstdint>

#include "framework/graphics/hit_sprite.h"
#include "framework/graphics/int_rect.h"
#include "framework/scene/frame_timer.h"
#include "framework/scene/input_listener.h"
#include "framework/scene/message_dispatcher.h"
#include "framework/singleton.h"
#include "framework/vector.h"
#include "game/field/field_cursor.h"
#include "game/play/edit_tool_source.h"
#include "platform/random.h"
#include "platform/window.h"

// The game's mouse pointer: a 32 by 32 picture drawn last of all with its top-left corner at the mouse,
// pulsing through four frames and showing the chosen tool while a level is edited. It is the one place that
// knows where the mouse is in the game window, and it posts the effects of the player's actions on the map.
// It can stand in as the input listener while the screens hand over.
class MouseCursor : public HitSprite, public InputListener, public Singleton<MouseCursor>, public FieldCursor {
 public:
  // The event of a shot fired in the run; the other events are the kinds of placed tools.
  static constexpr int kShotEvent = 20;

  MouseCursor(plat::Window& window, plat::Random& random, const FrameTimer& timer, MessageDispatcher& dispatcher);
  ~MouseCursor() override = default;

  bool Init() override;
  void Release() override;
  // Reads the mouse, steps the animation and picks the picture.
  bool FrameMove() override;
  void Render() override;

  // Esc asks the program to quit.
  void OnKey(int32_t kind, int32_t code) override;
  void OnMouse(int32_t dx, int32_t dy, int32_t wheel, uint32_t buttons) override;

  // The mouse in game-window pixels as the last FrameMove read it; outside 640 by 480 when the mouse is
  // outside the window.
  IntPoint GetPoint() const override { return point_; }
  // Posts the effect messages of a placed tool's kind or of a shot at the mouse's cell, all without delay;
  // a shot also restarts the shot sound. Other events post nothing.
  void EmitEventEffects(int event_kind) override;

  // The source whose tool is shown while it is editing; null for the plain pointer. A source clears itself
  // before it goes away.
  void SetToolSource(const EditToolSource* source) { tool_source_ = source; }
  // Clears the source if it is this one: a source going away after its successor took over leaves it.
  void ForgetToolSource(const EditToolSource& source) {
    if (tool_source_ == &source) tool_source_ = nullptr;
  }
  // The picture row for a tool code; 0, the plain pointer, for a code that names no tool.
  static int PictureRow(int tool_code);
  // The animation frame, 0 to 3.
  int GetFrame() const { return frame_; }

 private:
  static constexpr int kFrames = 4;
  static constexpr int kRows = 8;

  void StepAnimation(float delta);
  // A point moved by a random offset from -15 to 14 on each axis, y drawn first.
  Vec3 Jittered(Vec3 point);
  void PostEffect(int32_t type, Vec3 position, float scale, float start_delay = 0.0f);

  plat::Window& window_;
  plat::Random& random_;
  const FrameTimer& timer_;
  MessageDispatcher& dispatcher_;
  const EditToolSource* tool_source_ = nullptr;
  std::array<IntRect, kRows * kFrames> rects_;
  IntPoint point_;
  int frame_ = 0;
  float clock_ = 0.0f;
  float last_step_ = 0.0f;
  bool forward_ = true;
};

inline MouseCursor* GetCursor() { return MouseCursor::Instance(); }
