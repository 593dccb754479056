#pragma once

#include <imgui.h>

#include <functional>

#include "platform/editor_shell.h"

namespace plat::sdl {

// A scroll bar with arrows, a track and a fixed-size thumb. Arrows step by lines and the track by pages,
// both repeating while held; dragging the thumb tracks its position, and letting it go ends the scroll.
// The bar only asks: the thumb shows at the position its owner sets.
class ViewScrollBar {
 public:
  static constexpr float kThickness = 17.0f;

  explicit ViewScrollBar(ScrollBar bar) : bar_(bar) {}

  void Set(int range, int position) {
    range_ = range;
    position_ = position;
  }
  // Draws the bar from `at` (window coordinates) along `length`; each request goes to `request`.
  void Draw(ImVec2 at, float length, const std::function<void(ScrollRequest, int thumb)>& request);

 private:
  ScrollBar bar_;
  int range_ = 0;
  int position_ = 0;
  int dragged_to_ = -1;  // the thumb position last asked for while dragging
  float grab_offset_ = 0;
};

}  // namespace plat::sdl
