#pragma once

#include "game/characters/walking_character.h"

// The run phase's enemy: a larger figure whose limbs swing half as fast as a walker's and which halts where
// its last step left it.
class SodaCreature : public WalkingCharacter {
 public:
  bool Init() override;
  bool FrameMove() override;
  Pose GetPose() const { return pose_; }

 private:
  Pose pose_ = Pose::kNone;
};
