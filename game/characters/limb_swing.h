#pragma once

// The swing of a walking figure's limbs: an angle in degrees that moves by a step in its direction and
// turns back once it has passed the largest swing either way, stopping on it.
class LimbSwing {
 public:
  static constexpr float kMaxSwing = 10.0f;

  // Moves the angle by `step` degrees in the current direction; beyond 10 or -10 it is held there and the
  // direction turns. Exactly on 10 or -10 it keeps going for one more step.
  void Advance(float step);

  float GetAngle() const { return angle_; }
  int GetDirection() const { return direction_; }

 private:
  float angle_ = 0.0f;
  int direction_ = 1;
};
