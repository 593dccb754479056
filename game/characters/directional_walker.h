#pragma once

#include "game/characters/walking_character.h"

// A walking figure that faces its direction of motion and swings its limbs while it walks. On arrival it
// stands on the point it held before its last step.
class DirectionalWalker : public WalkingCharacter {
 public:
  // The step, then the pose, the swing and the pose's animation.
  bool FrameMove() override;
  // Shows the current pose; a walking pose advances the swing once more each time.
  void ApplyPose();
  Pose GetPose() const { return pose_; }

 private:
  void DecidePose();
  void Walk(Pose pose);
  void StandStill();

  Pose pose_ = Pose::kNone;
};
