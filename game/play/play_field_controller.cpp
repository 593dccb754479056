/*
 * Turns the edit phase's input into changes of the stage world. OnKey and OnMouse only set latches
 * and feed the arrow scroller; FrameMove acts on them each frame. FrameMove scrolls, lets a
 * latched left button on a panel button change the tool at most once per repeat interval, tries a
 * placement at the pointer, and undoes while Ctrl and Z are both latched. Render draws the chosen
 * tile and a cell frame at the pointed cell, and clears the world's last-placed cell.
 * EnterEditPhase resets the world and re-reads the held keys, because releases during a run never
 * reached the latches.
 */
#include "game/play/play_field_controller.h"

#include <algorithm>
#include <optional>

#include "framework/audio/music_player.h"
#include "framework/audio/sound_manager.h"
#include "framework/scene/input_device.h"
#include "game/field/field_geometry.h"
#include "game/field/stage_world.h"
#include "game/game_app.h"
#include "game/overlay/mouse_cursor.h"
#include "game/play/tool_panel.h"
#include "platform/input.h"
#include "stagemap/cell_kind.h"

namespace {

constexpr float kPanelRepeat = 0.2f;  // seconds between two accepted presses of a held button
// The cap stops the timer from growing without bound. Any value at or above kPanelRepeat behaves
// the same.
constexpr float kClickTimerCap = 10.0f;

constexpr int kCell = StageWorld::kCellSize;
constexpr uint32_t kPreviewColor = 0xE6FFFFFF;
constexpr uint32_t kUsedUpColor = 0xB4FF8080;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;

}  // namespace

PlayFieldController::~PlayFieldController() {
  // This stops the cursor from asking a destroyed controller for its tool.
  if (MouseCursor* cursor = GetCursor()) cursor->ForgetToolSource(*this);
}

bool PlayFieldController::Init() {
  GetInput()->SetListener(this);
  GetCursor()->SetToolSource(this);
  // The world may still hold the tool of an earlier stage, which this controller has not chosen.
  GetWorld()->SetSelectedKind(CellKind::kNone);
  if (!Sprite::Init()) return false;
  SetPosition(0.0f, 0.0f, 0.0f);
  color_ = kOpaqueWhite;
  // Presses from before Init must not place, undo or start a run.
  left_latch_ = control_ = z_ = enter_ = false;
  scroll_.ReleaseAll();
  return true;
}

bool PlayFieldController::EnterEditPhase() {
  GetMusic()->Stop(kTrackPlayMode);
  GetMusic()->Play(kTrackHelperMode);
  GetInput()->SetListener(this);
  StageWorld* world = GetWorld();
  world->Start();
  world->ResetLayers();
  // The held input is read after the world is reset, so a left button still held places again on
  // the fresh cells.
  TakeHeldInput();
  enter_ = false;
  return true;
}

void PlayFieldController::TakeHeldInput() {
  // Keys and buttons released while the run had the input never reached this controller.
  const InputDevice& input = *GetInput();
  // Enter is deliberately not read here; it is cleared just after, so the run cannot restart from
  // a held Enter.
  for (int code : {plat::key::kLeftControl, plat::key::kZ}) *KeyLatch(code) = input.IsKeyDown(code);
  for (int code : {plat::key::kUp, plat::key::kLeft, plat::key::kRight, plat::key::kDown}) {
    scroll_.OnKey(code, input.IsKeyDown(code));
  }
  left_latch_ = input.IsButtonDown(kLeftButton);
}

bool PlayFieldController::FrameMove() {
  const float delta = GetApp()->GetDelta();
  const IntPoint pointer = GetCursor()->GetPoint();
  StageWorld* world = GetWorld();

  scroll_.Step(*world, delta);
  click_timer_ = std::min(click_timer_ + delta, kClickTimerCap);
  // The panel is answered before the placement, so a tool chosen this frame is used by this
  // frame's placement.
  AnswerPanel(pointer);

  const std::optional<size_t> tool = ToolIndex(world->GetSelectedKind());
  // This is false while no tool index matches the selected kind, so the preview then keeps its
  // normal tint.
  no_uses_left_ = tool && world->GetToolUses()[*tool].remaining == 0;

  // A held left button tries a placement every frame, which is how a drag covers every cell the
  // pointer crosses.
  if (left_latch_) PlaceAt(pointer);
  // Holding both keys undoes once per frame, not once per press.
  if (control_ && z_) world->Undo();
  return HitSprite::FrameMove();
}

void PlayFieldController::AnswerPanel(IntPoint pointer) {
  const std::optional<int> button = ToolPanel::ButtonAt(pointer);
  // A held button is accepted again each kPanelRepeat seconds, because the timer restarts on every
  // accepted press. For example, holding it for one second gives about five presses.
  if (!button || !left_latch_ || click_timer_ < kPanelRepeat) return;
  click_timer_ = 0.0f;
  tool_chosen_ = true;
  // The new code depends on both the button and the code chosen before.
  tool_code_ = ToolPanel::CodeAfterPress(*button, tool_code_);
  const CellKind kind = TileToKind(tool_code_);
  GetWorld()->SetSelectedKind(kind);
  // The one-way tile's code is also passed on, since several codes map to that one kind.
  if (kind == CellKind::kOneWay) GetWorld()->SetOneWayCode(tool_code_);
}

void PlayFieldController::PlaceAt(IntPoint pointer) {
  StageWorld* world = GetWorld();
  // The screen point is turned into field coordinates with the current scroll before the cell is
  // looked up.
  const plat::PointF field =
      FieldPoint({static_cast<float>(pointer.x), static_cast<float>(pointer.y)}, world->GetScroll());
  const auto x = static_cast<int>(field.x);
  const auto y = static_cast<int>(field.y);
  // When the world refuses the placement, no sound plays.
  if (!world->PlaceTool(x, y, world->KindAt(x, y))) return;
  if (const std::optional<int> sound = ToolPanel::PlacementSound(TileToKind(tool_code_))) {
    GetSound()->PlaySound(*sound);
  }
}

void PlayFieldController::Render() {
  // Before the first accepted panel press there is nothing to preview.
  if (!tool_chosen_) return;
  StageWorld* world = GetWorld();
  // Every frame may place on the cell placed last, as long as the tool allows it.
  world->SetLastPlacedX(-1);
  world->SetLastPlacedY(-1);

  const IntPoint pointer = GetCursor()->GetPoint();
  const IntPoint corner = PointedCellCorner(pointer, world->GetScroll());
  position_ = {static_cast<float>(corner.x) + draw_offset_.x, static_cast<float>(corner.y) + draw_offset_.y, 0.0f};

  SetTexture("image\\map.dds");
  source_rect_ = CellPieceRect(tool_code_, kAtlasColumns);
  // The tint marks a tool whose uses have run out.
  color_ = no_uses_left_ ? kUsedUpColor : kPreviewColor;
  Sprite::Render();

  // The cell frame is drawn over the tile, at the same position.
  SetTexture("image\\cur.dds");
  source_rect_.Set(0, 0, kCell, kCell);
  color_ = kOpaqueWhite;
  Sprite::Render();
}

void PlayFieldController::OnKey(int32_t kind, int32_t code) {
  // Esc quits on key-down only, and its key-up is never latched.
  if (kind == kKeyDown && code == plat::key::kEscape) {
    GetApp()->GetHandle().PostQuit();
    return;
  }
  // Other event kinds change no latch and no scroll state.
  if (kind != kKeyDown && kind != kKeyUp) return;
  const bool held = kind == kKeyDown;
  scroll_.OnKey(code, held);
  // Only Enter, left Ctrl and Z have latches; other keys only scroll.
  if (bool* latch = KeyLatch(code)) *latch = held;
}

// This returns the flag for one of the three latched keys, or null so callers skip the others.
bool* PlayFieldController::KeyLatch(int32_t code) {
  switch (code) {
    case plat::key::kReturn:
      return &enter_;
    case plat::key::kLeftControl:
      return &control_;
    case plat::key::kZ:
      return &z_;
    default:
      return nullptr;
  }
}

void PlayFieldController::OnMouse(int32_t, int32_t, int32_t, uint32_t buttons) {
  const bool left = ButtonByte(buttons, kLeftButton) == kPressed;
  // Together these two branches amount to left_latch_ = left.
  if (left && !left_latch_) {
    left_latch_ = true;
  } else if (!left) {
    left_latch_ = false;
  }
  // This is not latched, so each poll that sees the right button pressed undoes again.
  if (ButtonByte(buttons, kRightButton) == kPressed) GetWorld()->Undo();
}
