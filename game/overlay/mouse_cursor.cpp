/*
 * Each frame, FrameMove reads the window's cursor position into point_, advances a back-and-forth
 * animation and picks the source rectangle from a grid of eight picture rows by four frames. The
 * row follows the tool code of an editing tool source, and is the plain pointer otherwise.
 * EmitEventEffects works from that same stored point: it turns a placed tool's kind or a shot into
 * effect messages at the pointed map cell, the screen cell or the pointer, and posts them through
 * the dispatcher, each with its own start delay.
 */
#include "game/overlay/mouse_cursor.h"

#include <cmath>
#include <memory>

#include "framework/audio/sound_manager.h"
#include "framework/scene/effect_message.h"
#include "game/effects/effect_factory.h"
#include "game/field/field_geometry.h"
#include "game/field/stage_world.h"
#include "platform/input.h"
#include "stagemap/cell_kind.h"

namespace {

constexpr const char* kPicture = "image\\mouse.dds";
constexpr int kPictureSize = 32;
constexpr int kHitSize = 16;
constexpr uint32_t kTranslucentWhite = 0xD2FFFFFF;
constexpr float kFrameStep = 0.15f;  // seconds; frames 0 and 3 show twice as long

constexpr int kCell = StageWorld::kCellSize;
constexpr int kHalfCell = kCell / 2;

}  // namespace

MouseCursor::MouseCursor(plat::Window& window, plat::Random& random, const FrameTimer& timer,
                         MessageDispatcher& dispatcher)
    : window_(window), random_(random), timer_(timer), dispatcher_(dispatcher) {}

bool MouseCursor::Init() {
  for (int row = 0; row < kRows; ++row) {
    for (int frame = 0; frame < kFrames; ++frame) {
      // Picture row r holds frames 0 to 3 from left to right, so rect r*4+f is row r, frame f; row
      // 2, frame 1 starts at pixel (32, 64).
      rects_[row * kFrames + frame].Set(frame * kPictureSize, row * kPictureSize, kPictureSize, kPictureSize);
    }
  }
  frame_rects_ = rects_;
  SetTexture(kPicture);
  source_rect_ = rects_[0];
  drawn_width_ = kHitSize;
  drawn_height_ = kHitSize;
  draw_offset_ = {};
  Sprite::Init();
  scale_ = 1.0f;
  color_ = kTranslucentWhite;
  return true;
}

void MouseCursor::Release() { Sprite::Release(); }

bool MouseCursor::FrameMove() {
  // Frame pixels are whole: a pointer just left of or above the window reads as -1, never 0.
  const plat::PointF mouse = window_.CursorPosition();
  point_ = {static_cast<int>(std::floor(mouse.x)), static_cast<int>(std::floor(mouse.y))};
  position_ = {static_cast<float>(point_.x), static_cast<float>(point_.y), 0.0f};

  StepAnimation(timer_.GetDelta());
  // Without a source, or while it is not editing, row 0 is shown whatever tool the source holds.
  const bool editing = tool_source_ && tool_source_->IsEditing();
  const int row = editing ? PictureRow(tool_source_->GetToolCode()) : 0;
  source_rect_ = frame_rects_[row * kFrames + frame_];
  return HitSprite::FrameMove();
}

void MouseCursor::StepAnimation(float delta) {
  clock_ += delta;
  if (frame_ == 0 || frame_ == kFrames - 1) clock_ -= delta * 0.5f;
  if (last_step_ + kFrameStep < clock_) {
    frame_ += forward_ ? 1 : -1;
    last_step_ = clock_;
  }
  // The direction turns after the step, so a frame that has just reached 3 steps back to 2 next,
  // and one that has reached 0 steps on to 1.
  if (frame_ >= kFrames - 1) forward_ = false;
  if (frame_ <= 0) forward_ = true;
}

void MouseCursor::Render() { Sprite::Render(); }

void MouseCursor::OnKey(int32_t kind, int32_t code) {
  if (kind == kKeyDown && code == plat::key::kEscape) window_.PostQuit();
}

void MouseCursor::OnMouse(int32_t, int32_t, int32_t, uint32_t) {}

int MouseCursor::PictureRow(int tool_code) {
  // The mine's second picture names no cell of a map, but shows the mine as well.
  const CellKind kind = tool_code == kMineSecondTile ? CellKind::kMine : TileToKind(tool_code);
  switch (kind) {
    case CellKind::kEmpty:
      return 1;  // dig
    case CellKind::kStone:
      return 2;
    case CellKind::kFilth:
      return 3;
    case CellKind::kFood:
      return 4;
    case CellKind::kMine:
      return 5;
    case CellKind::kOneWay:
      return 6;  // whatever its direction
    case CellKind::kMud:
      return 7;
    default:
      return 0;
  }
}

void MouseCursor::EmitEventEffects(int event_kind) {
  // Without a world the scroll is zero, so the pointed cell is found as if the map were not
  // scrolled.
  const plat::PointF scroll = GetWorld() ? GetWorld()->GetScroll() : plat::PointF{};
  // The centre of the 24-pixel screen square under the mouse, and the centre on the map of the cell under it.
  const IntPoint corner = ScreenCellCorner(point_);
  const Vec3 screen_cell{static_cast<float>(corner.x + kHalfCell), static_cast<float>(corner.y + kHalfCell), 0.0f};
  const IntPoint pointed = PointedCellCorner(point_, scroll);
  const plat::PointF field =
      FieldPoint({static_cast<float>(pointed.x + kHalfCell), static_cast<float>(pointed.y + kHalfCell)}, scroll);
  const Vec3 map_cell{field.x, field.y, 0.0f};
  // Shot effects sit at the pointer moved by half a cell on each axis, not snapped to any cell.
  const Vec3 muzzle{static_cast<float>(point_.x + kHalfCell), static_cast<float>(point_.y + kHalfCell), 0.0f};

  switch (event_kind) {
    case static_cast<int>(CellKind::kEmpty):  // dig
      // Dig: two fires starting 0 and 0.01 s in and four clouds starting 0, 0.2, 0.4 and 0.6 s in,
      // each at its own random spot around the cell.
      for (int i = 0; i < 2; ++i) PostEffect(effect_type::kFire, Jittered(map_cell), 1.0f, 0.01f * i);
      for (int i = 0; i < 4; ++i) PostEffect(effect_type::kCloud, Jittered(map_cell), 0.2f, 0.2f * i);
      break;
    case static_cast<int>(CellKind::kStone):
      // Two puffs 10 pixels left and right of the cell's centre, both starting half a second in,
      // and a zoom at double scale from the start.
      PostEffect(effect_type::kCloudPuff, {map_cell.x - 10, map_cell.y, 0}, 0.2f, 0.5f);
      PostEffect(effect_type::kCloudPuff, {map_cell.x + 10, map_cell.y, 0}, 0.2f, 0.5f);
      PostEffect(effect_type::kZoomIn, map_cell, 2.0f);
      break;
    case static_cast<int>(CellKind::kMud):
      PostEffect(effect_type::kLand, map_cell, 0.2f);
      break;
    case static_cast<int>(CellKind::kFood):
      PostEffect(effect_type::kFood, screen_cell, 1.0f);
      break;
    case static_cast<int>(CellKind::kFilth):
      PostEffect(effect_type::kDoong, map_cell, 1.0f);
      break;
    case static_cast<int>(CellKind::kMine):
      for (int i = 0; i < 4; ++i) PostEffect(effect_type::kMine, map_cell, 1.0f, 0.5f * i);
      break;
    case kShotEvent:
      if (SoundManager* sounds = GetSound()) {
        // Stopping before playing starts the shot sound again from its beginning for every shot.
        sounds->StopSound(kSoundShot);
        sounds->PlaySound(kSoundShot);
      }
      PostEffect(effect_type::kGun, muzzle, 0.8f);
      for (int i = 0; i < 2; ++i) PostEffect(effect_type::kCloud, Jittered(muzzle), 0.15f, 0.2f * i);
      break;
    default:
      break;
  }
}

Vec3 MouseCursor::Jittered(Vec3 point) {
  const auto offset = [this] { return static_cast<float>(random_.Next() % 30 - 15); };
  const float dy = offset();
  const float dx = offset();
  return {point.x + dx, point.y + dy, point.z};
}

// The start delay travels inside the message as its time; the post to the dispatcher itself
// carries no delay.
void MouseCursor::PostEffect(int32_t type, Vec3 position, float scale, float start_delay) {
  auto message = std::make_unique<EffectMessage>();
  message->SetPosition(position.x, position.y, position.z);
  message->SetTime(start_delay);
  message->SetScale(scale);
  message->SetEffectType(type);
  dispatcher_.Post(std::move(message), 0.0f);
}
