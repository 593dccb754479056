/*
 * Records arrow keys as held flags that Step reads each frame to scroll the world, so key events
 * and frames may interleave in any order; ReleaseAll drops every flag.
 */
#include "game/field/arrow_scroll.h"

#include <algorithm>

#include "game/field/stage_world.h"
#include "platform/input.h"

void ArrowScroll::OnKey(int32_t code, bool held) {
  switch (code) {
    case plat::key::kUp:
      held_[kUp] = held;
      break;
    case plat::key::kDown:
      held_[kDown] = held;
      break;
    case plat::key::kLeft:
      held_[kLeft] = held;
      break;
    case plat::key::kRight:
      held_[kRight] = held;
      break;
    default:
      break;
  }
}

void ArrowScroll::Step(StageWorld& world, float delta) {
  static constexpr std::array<std::array<float, 2>, kArrowCount> kMoves = {{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
  const float step = delta * speed_;
  bool moved = true;
  bool any_held = false;
  for (int arrow = 0; arrow < kArrowCount; ++arrow) {
    if (!held_[arrow]) continue;
    any_held = true;
    moved = world.Scroll(kMoves[arrow][0] * step, kMoves[arrow][1] * step);
  }
  // moved starts true, so a frame with no arrow held leaves the speed as it is. From 50, 25 moving
  // frames reach the 800 cap.
  if (!moved) {
    speed_ = std::max(speed_ - kSlowDown, kSlowest);
  } else if (any_held) {
    speed_ = std::min(speed_ + kSpeedUp, kFastest);
  }
}
