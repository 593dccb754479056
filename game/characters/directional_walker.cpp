/*
 * Each frame the walker steps, picks a pose from whether it has arrived and which way it is
 * moving, advances the limb swing and then shows that pose.
 */
#include "game/characters/directional_walker.h"

bool DirectionalWalker::FrameMove() {
  if (!HasParts()) return true;
  WalkingCharacter::FrameMove();
  DecidePose();
  AdvanceSwing();
  ApplyPose();
  return true;
}

void DirectionalWalker::ApplyPose() {
  if (!HasParts()) return;
  switch (pose_) {
    case Pose::kWalkingLeft:
    case Pose::kWalkingRight:
    case Pose::kWalkingUp:
    case Pose::kWalkingDown:
      Walk(pose_);
      return;
    case Pose::kStanding:
      StandStill();
      return;
    case Pose::kNone:
    case Pose::kHalted:
      return;
  }
}

void DirectionalWalker::DecidePose() {
  if (IsArrived()) {
    pose_ = Pose::kStanding;
    // This undoes the final step, so the standing figure rests where it was one frame earlier.
    position_ = previous_;
  } else {
    pose_ = MotionPose();
  }
}

void DirectionalWalker::Walk(Pose pose) {
  AdvanceSwing();
  TakeWalkingPose(pose);
}

void DirectionalWalker::StandStill() { StraightenLimbs(); }
