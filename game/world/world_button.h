#pragma once

#include <array>
#include <memory>

#include "framework/graphics/hit_sprite.h"
#include "framework/graphics/int_rect.h"
#include "game/world/help_tooltip.h"

// A picture on the world screen that lights up and shows its help while the pointer rests on its middle.
// Frame 0 is the normal picture, frame 1 the lit one, both of one size.
class WorldButton : public HitSprite {
 public:
  // The hover test: true while the pointer lies in the middle 40 % of the picture in each direction.
  bool FrameMove() override;
  void Release() override;

  HelpTooltip& GetTooltip() { return *tooltip_; }

 protected:
  // Takes the two frames (x, y, width and height in the sheet), shows frame 0 and cuts the tooltip's row.
  void SetUp(const IntRect& normal, const IntRect& lit, int tooltip_row);

 private:
  std::array<IntRect, 2> frames_{};
  std::unique_ptr<HelpTooltip> tooltip_;
};
