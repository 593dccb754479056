/*
 * Wraps one walking character that the player can click to hurt. Create accepts only the kinds in
 * kCreatureKinds and resets the hit count. Each FrameMove moves the character, sets the facing
 * from its walking pose, counts a click under the cursor as a hit and returns false on the killing
 * hit; otherwise it runs down the flash that a hit starts. The other methods forward to the
 * character and do nothing, or give a default, when there is none.
 */
#include "game/characters/clickable_creature.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/characters/character_kinds.h"
#include "game/field/stage_world.h"
#include "game/game_app.h"
#include "game/overlay/mouse_cursor.h"

namespace {

// kHead33, kHeadElite and kHeadFuneral are left out, so Create refuses them.
constexpr std::array kCreatureKinds = {character_kind::kData,   character_kind::kLady,    character_kind::kHead32,
                                       character_kind::kHead31, character_kind::kFuneral, character_kind::kElite,
                                       character_kind::kSoda};

ClickableCreature::Facing FacingOf(Pose motion) {
  switch (motion) {
    case Pose::kWalkingLeft:
      return ClickableCreature::kFacingLeft;
    case Pose::kWalkingRight:
      return ClickableCreature::kFacingRight;
    case Pose::kWalkingUp:
      return ClickableCreature::kFacingUp;
    // Every other pose faces down.
    default:
      return ClickableCreature::kFacingDown;
  }
}

}  // namespace

ClickableCreature::ClickableCreature() = default;

ClickableCreature::~ClickableCreature() = default;

bool ClickableCreature::Create(int kind, float x, float y, float z) {
  if (std::find(kCreatureKinds.begin(), kCreatureKinds.end(), kind) == kCreatureKinds.end()) return false;
  character_ = CreateCharacter(kind, x, y, z);
  hits_left_ = kHitsToKill;
  return true;
}

bool ClickableCreature::FrameMove(bool clicked) {
  // Without a character the creature counts as still alive.
  if (!character_) return true;
  character_->FrameMove();
  facing_ = FacingOf(character_->MotionPose());
  if (clicked && IsUnderCursor()) {
    flash_time_ = kFlashTime;
    --hits_left_;
    // hits_left_ starts at kHitsToKill, so the kHitsToKill-th click under the cursor returns
    // false, before any tint is drawn.
    if (hits_left_ <= 0) return false;
  }
  // The flash time keeps falling below zero between hits; only a hit sets it back to kFlashTime.
  flash_time_ -= GetApp()->GetDelta();
  // Once the flash is over the colour is left alone: the last, nearly white tint stays until the next hit.
  if (flash_time_ > 0.0f) TintForFlash();
  return true;
}

void ClickableCreature::Release() {
  if (!character_) return;
  character_->Release();
  character_.reset();
}

void ClickableCreature::Render() {
  if (character_) character_->Render();
}

Vec3 ClickableCreature::GetPosition() const { return character_ ? character_->GetPosition() : Vec3{}; }

void ClickableCreature::SetTarget(float x, float y, float z) {
  if (character_) character_->SetTarget(x, y, z);
}

bool ClickableCreature::IsArrived() const { return character_ && character_->IsArrived(); }

void ClickableCreature::SetArrived(bool arrived) {
  if (character_) character_->SetArrived(arrived);
}

bool ClickableCreature::IsUnderCursor() const {
  const MouseCursor* cursor = GetCursor();
  if (!cursor) return false;
  const IntRect& cursor_hit_rect = cursor->GetHitRect();
  // The character's hit rectangle lies on the unscrolled field, so the cursor is moved there.
  plat::PointF scroll{};
  // With no world the scroll stays zero and the cursor rectangle is used where it is.
  if (const StageWorld* world = GetWorld()) scroll = world->GetScroll();
  IntRect on_field;
  // Only the corner moves, truncated to whole pixels; the size stays the cursor's.
  on_field.Set(static_cast<int>(cursor_hit_rect.left - scroll.x), static_cast<int>(cursor_hit_rect.top - scroll.y),
               cursor_hit_rect.width, cursor_hit_rect.height);
  return character_->ContainsRectCenter(on_field);
}

void ClickableCreature::TintForFlash() {
  // faded runs from 255 at a fresh hit down toward 0: at half of kFlashTime it is 127.5, giving
  // shade 127.
  const float faded = flash_time_ / kFlashTime * 100.0f * 2.55f;
  const auto shade = static_cast<uint32_t>(static_cast<uint8_t>(static_cast<int>(255.0f - faded)));
  // The top two bytes stay 0xFF and the low two both take shade, so a fresh hit gives 0xFFFF0000
  // and shade 255 gives all 0xFF.
  character_->SetColor(0xFFFF0000u | shade << 8 | shade);
}
