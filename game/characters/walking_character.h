#pragma once

#include <array>
#include <memory>

#include "framework/graphics/hit_sprite.h"
#include "framework/vector.h"
#include "game/characters/limb_swing.h"
#include "game/characters/pose_sprite.h"

// What a walking figure shows. The numbers are the ones the game keeps: a walker that has arrived stands
// (kStanding), the creature halts where it is (kHalted).
enum class Pose {
  kNone = 0,
  kWalkingLeft = 1,
  kWalkingRight = 2,
  kWalkingUp = 3,
  kWalkingDown = 4,
  kHalted = 5,
  kStanding = 6
};

// A figure of six body parts that walks in a straight line to a target point at 60 pixels a second and
// reports when it is there. Its position is the point it walks; the figure is drawn beside it, moved by its
// first part's draw offset. On the play field positions are before scrolling and the figure is
// drawn with the stage world's scroll.
//
// To walk it: SetTarget, SetArrived(false), then FrameMove every frame until IsArrived. While the arrived
// flag is set it does not move, not even toward a new target. To put it somewhere at once: SetPosition,
// SetPrevPosition and SetTarget with the same point.
class WalkingCharacter : public HitSprite {
 public:
  static constexpr int kPartCount = 6;
  // Pixels a second of walking, and degrees a second of the limb swing.
  static constexpr float kSpeed = 60.0f;

  WalkingCharacter();
  ~WalkingCharacter() override;

  // Scale 0.35 and a 40 by 40 hit rectangle; the kinds then make the six parts.
  bool Init() override;
  void Release() override {}
  // One step toward the target, with the parts placed where the figure is to be drawn.
  bool FrameMove() override;
  // The parts from back to front: the legs, the first arm, the body, the second arm, the head.
  void Render() override;

  // Puts the parts at the figure point and hands them the scale and colour. On screen: ignore the scroll.
  void PlaceParts(bool on_screen);

  void SetKind(int kind) { kind_ = kind; }
  int GetKind() const { return kind_; }
  void SetTarget(float x, float y, float z) { target_ = {x, y, z}; }
  Vec3 GetTarget() const { return target_; }
  void SetPrevPosition(float x, float y, float z) { previous_ = {x, y, z}; }
  Vec3 GetPrevPosition() const { return previous_; }
  void SetArrived(bool arrived) { arrived_ = arrived; }
  bool IsArrived() const { return arrived_; }
  float GetScale() const { return scale_; }
  float GetSwingAngle() const { return swing_.GetAngle(); }
  // The walking direction from the previous position to the target; ties go to the vertical poses.
  Pose MotionPose() const;
  // Part 1 (head) to part 6; null before Init.
  const PoseSprite* GetPart(int number) const { return parts_[number - 1].get(); }

 protected:
  // Init, then the six parts cut by their part ids, part 1 first.
  bool InitFigure(const std::array<int, kPartCount>& part_ids);
  bool HasParts() const { return parts_[0] != nullptr; }

  // Moves the swing by the frame's share of 60 degrees a second, bouncing at 10 and -10.
  void AdvanceSwing();
  // The frame, pivots and turns of one of the four walking poses, at the current swing.
  void TakeWalkingPose(Pose pose);
  // Head and limbs straight; the frame and pivots stay.
  void StraightenLimbs();

  Vec3 previous_;

 private:
  PoseSprite& Part(int number) { return *parts_[number - 1]; }

  int kind_ = 0;
  std::array<std::unique_ptr<PoseSprite>, kPartCount> parts_;
  LimbSwing swing_;
  bool arrived_ = false;
  Vec3 target_;
};
