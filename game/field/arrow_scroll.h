#pragma once

#include <array>
#include <cstdint>

class StageWorld;

// Scrolls the stage world while arrow keys are held, for the edit phase and the run alike. The held arrows
// move the view in the order up, down, left, right (up shows more of the map's top, left more of its left
// side); the speed grows every frame the view moves and drops every frame the last step is refused at the
// map's edge.
class ArrowScroll {
 public:
  static constexpr float kSlowest = 50.0f;  // pixels a second
  static constexpr float kFastest = 800.0f;
  static constexpr float kSpeedUp = 30.0f;   // per frame while the view moves
  static constexpr float kSlowDown = 90.0f;  // per frame while the last step is refused

  // Holds or releases the arrow of a key code; any other key is left alone.
  void OnKey(int32_t code, bool held);
  void ReleaseAll() { held_ = {}; }
  // One frame: a step of speed times delta for each held arrow; only the last step's answer sets the speed.
  void Step(StageWorld& world, float delta);

 private:
  enum Arrow { kUp, kDown, kLeft, kRight, kArrowCount };

  std::array<bool, kArrowCount> held_{};
  float speed_ = kSlowest;
};
