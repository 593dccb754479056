#pragma once

#include "framework/graphics/hit_sprite.h"

// A small picture of help that follows the mouse pointer while the pointer rests on its world-screen object.
// Hidden until its object shows it.
class HelpTooltip : public HitSprite {
 public:
  static constexpr int kWidth = 128;
  static constexpr int kHeight = 64;

  HelpTooltip() { visible_ = false; }

  using HitSprite::Init;
  // Cuts the tooltip of one object, a row of the help sheet.
  void Init(int row);
  // Moves beside the pointer, to its left or above it where the tooltip would leave the screen.
  bool FrameMove() override;
  // Draws only while shown.
  void Render() override;
  bool IsVisible() const { return visible_; }
};
