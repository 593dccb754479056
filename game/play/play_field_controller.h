#pragma once

#include <cstdint>

#include "framework/graphics/hit_sprite.h"
#include "framework/scene/scene.h"
#include "framework/singleton.h"
#include "game/field/arrow_scroll.h"
#include "game/play/edit_tool_source.h"
#include "stagemap/stage_map_types.h"

// The input of the edit phase: while a level is edited it is the input listener and turns keys and mouse
// into the level's changes. The arrow keys scroll the map, the panel buttons choose a tool, the held left
// button puts it on every cell the pointer crosses, the right button or left Ctrl with Z takes placements
// back, Esc quits the game and Enter is latched for the play scene, which owns the controller, drives it
// during the edit phase and starts the run on Enter. Drawn as its own sprite: the chosen tool's tile and the
// cell frame under the pointer. It shows the mouse cursor which tool is chosen while it exists.
class PlayFieldController : public Scene,
                            public HitSprite,
                            public Singleton<PlayFieldController>,
                            public EditToolSource {
 public:
  PlayFieldController() = default;
  ~PlayFieldController() override;

  // Takes the input, hands the chosen tool to the mouse cursor and starts with no tool chosen in the world,
  // so that a click before the first panel press places nothing.
  bool Init() override;
  void Release() override {}
  // Scrolls, answers the panel, places the chosen tool and undoes on left Ctrl with Z.
  bool FrameMove() override;
  // The chosen tool's tile and the cell frame at the cell a click would change; nothing before a tool is
  // chosen.
  void Render() override;

  void OnKey(int32_t kind, int32_t code) override;
  // Latches the left button; a held right button asks for an undo in every poll.
  void OnMouse(int32_t dx, int32_t dy, int32_t wheel, uint32_t buttons) override;

  // Starts (or restarts) the level's edit phase: the edit music, the input, every tool's uses back, no undo
  // steps, the cells as loaded, the keys and the left button as they are held now, Enter released. Always
  // true.
  bool EnterEditPhase();
  void SetEditing(bool editing) { editing_ = editing; }
  bool IsEditing() const override { return editing_; }
  // Enter has been pressed since the edit phase began and not yet released.
  bool IsEnterDown() const { return enter_; }
  int GetToolCode() const override { return tool_code_; }

 private:
  void AnswerPanel(IntPoint pointer);
  void PlaceAt(IntPoint pointer);
  bool* KeyLatch(int32_t code);
  void TakeHeldInput();

  bool editing_ = false;
  bool left_latch_ = false;
  int tool_code_ = 0;
  bool tool_chosen_ = false;
  bool no_uses_left_ = false;
  bool control_ = false;
  bool z_ = false;
  bool enter_ = false;
  ArrowScroll scroll_;
  float click_timer_ = 0.0f;  // seconds since the last accepted panel press
};

inline PlayFieldController* GetPlayField() { return PlayFieldController::Instance(); }
