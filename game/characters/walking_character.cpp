#include "game/characters/walking_character.h"

#include <cmath>

#include "game/field/stage_world.h"
#include "game/game_app.h"

namespace {

constexpr float kFigureScale = 0.35f;
constexpr int kHitSize = 40;
// How far the figure point lies from the position, in parts of the first part's draw offset.
constexpr float kFigureShiftX = 0.6f;
constexpr float kFigureShiftY = 0.5f;

// A pivot in screen pixels: x = scaled_x * scale + fixed_x, y = scaled_y * scale.
struct LimbPivot {
  float scaled_x;
  float fixed_x;
  float scaled_y;
};

// Parts 3 to 6 (the arms, then the legs) of one walking pose: their pivots and which way each turns with
// the swing.
struct WalkingPose {
  int frame;
  std::array<LimbPivot, 4> pivots;
  std::array<float, 4> turns;
};

// By pose number 1 to 4: left, right, up, down.
constexpr WalkingPose kWalkingPoses[] = {
    {PoseSprite::kFrameLeft, {{{-1, 0, 0}, {1, 0, 0}, {-10, 0, 50}, {0, 0, 50}}}, {1, -1, -1, 1}},
    // The second leg turns about a point 10 pixels to the right whatever the scale.
    {PoseSprite::kFrameRight, {{{1, 0, 0}, {-1, 0, 0}, {10, 0, 50}, {0, 10, 50}}}, {-1, 1, 1, -1}},
    {PoseSprite::kFrameUp, {{{-50, 0, 0}, {50, 0, 0}, {10, 0, 50}, {10, 0, 50}}}, {1, 1, 1, -1}},
    {PoseSprite::kFrameDown, {{{-50, 0, 15}, {50, 0, 15}, {-2, 0, 45}, {-2, 0, 45}}}, {1, 1, 1, 1}},
};

constexpr int kFirstLimb = 3;
// Drawing order, back to front.
constexpr int kRenderOrder[] = {5, 6, 3, 2, 4, 1};

float FrameDelta() { return GetApp()->GetDelta(); }

}  // namespace

WalkingCharacter::WalkingCharacter() = default;

WalkingCharacter::~WalkingCharacter() = default;

bool WalkingCharacter::Init() {
  Sprite::Init();
  scale_ = kFigureScale;
  drawn_width_ = kHitSize;
  drawn_height_ = kHitSize;
  // A character that never steps can still be hit where it stands.
  PlaceHitRect();
  return true;
}

bool WalkingCharacter::InitFigure(const std::array<int, kPartCount>& part_ids) {
  WalkingCharacter::Init();
  for (int index = 0; index < kPartCount; ++index) {
    parts_[index] = std::make_unique<PoseSprite>();
    parts_[index]->Setup(part_ids[index]);
  }
  return true;
}

bool WalkingCharacter::FrameMove() {
  if (!HasParts()) return true;
  if (position_.x == target_.x && position_.y == target_.y) {
    arrived_ = true;
    PlaceParts(false);
    return true;
  }
  const float dx = target_.x - position_.x;
  const float dy = target_.y - position_.y;
  const float distance = std::sqrt(dx * dx + dy * dy);
  const float travel_time = distance / kSpeed;
  if (arrived_) return true;
  if (std::abs(std::trunc(dx)) / travel_time < 1.0f && std::abs(std::trunc(dy)) / travel_time < 1.0f) {
    arrived_ = true;
    return true;
  }
  previous_ = position_;
  const float delta = FrameDelta();
  if (kSpeed * delta >= distance) {
    // A long frame would step past the target and back again forever; it ends on the target instead.
    position_.x = target_.x;
    position_.y = target_.y;
  } else {
    position_.x += dx / travel_time * delta;
    position_.y += dy / travel_time * delta;
  }
  PlaceParts(false);
  HitSprite::FrameMove();
  return true;
}

void WalkingCharacter::Render() {
  if (!HasParts()) return;
  for (int number : kRenderOrder) Part(number).Render();
}

void WalkingCharacter::PlaceParts(bool on_screen) {
  if (!HasParts()) return;
  for (auto& part : parts_) part->SetScale(scale_);
  Vec3 figure = position_;
  const StageWorld* world = GetWorld();
  if (world && world->IsLoaded() && !on_screen) {
    figure.x += world->GetScroll().x;
    figure.y += world->GetScroll().y;
  }
  const Vec3 offset = Part(1).GetDrawOffset();
  figure.y += offset.y * scale_ * kFigureShiftY;
  figure.x -= offset.x * scale_ * kFigureShiftX;
  for (auto& part : parts_) {
    part->SetPosition(figure.x, figure.y, figure.z);
    part->SetColor(color_);
  }
}

Pose WalkingCharacter::MotionPose() const {
  const float ex = target_.x - previous_.x;
  const float ey = target_.y - previous_.y;
  if (std::abs(std::trunc(ex)) > std::abs(std::trunc(ey))) return ex >= 0 ? Pose::kWalkingRight : Pose::kWalkingLeft;
  return ey >= 0 ? Pose::kWalkingDown : Pose::kWalkingUp;
}

void WalkingCharacter::AdvanceSwing() { swing_.Advance(FrameDelta() * kSpeed); }

void WalkingCharacter::TakeWalkingPose(Pose pose) {
  if (pose < Pose::kWalkingLeft || pose > Pose::kWalkingDown) return;
  const WalkingPose& walking = kWalkingPoses[static_cast<int>(pose) - static_cast<int>(Pose::kWalkingLeft)];
  for (auto& part : parts_) part->ShowFrame(walking.frame);
  for (int limb = 0; limb < 4; ++limb) {
    const LimbPivot& pivot = walking.pivots[limb];
    PoseSprite& part = Part(kFirstLimb + limb);
    part.SetPivotOffset(pivot.scaled_x * scale_ + pivot.fixed_x, pivot.scaled_y * scale_);
    part.SetRotation(walking.turns[limb] * swing_.GetAngle());
  }
  Part(1).SetRotation(swing_.GetAngle() / 2);
}

void WalkingCharacter::StraightenLimbs() {
  for (int number : {1, 3, 4, 5, 6}) Part(number).SetRotation(0.0f);
}
