/*
 * The run's creature is built from part ids 13 to 18 at half scale, walks each frame, and halts
 * with straight limbs where it arrived.
 */
#include "game/characters/soda_creature.h"

namespace {

constexpr float kCreatureScale = 0.5f;

}  // namespace

bool SodaCreature::Init() {
  InitFigure({13, 14, 15, 16, 17, 18});
  scale_ = kCreatureScale;
  return true;
}

bool SodaCreature::FrameMove() {
  if (!HasParts()) return true;
  WalkingCharacter::FrameMove();
  pose_ = IsArrived() ? Pose::kHalted : MotionPose();
  AdvanceSwing();
  if (pose_ == Pose::kHalted) {
    StraightenLimbs();
  } else {
    TakeWalkingPose(pose_);
  }
  return true;
}
