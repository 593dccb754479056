#pragma once

#include <span>

#include "framework/graphics/int_rect.h"
#include "framework/graphics/sprite.h"

// A sprite that can be hit: FrameMove keeps a hit rectangle of the drawn size centred on the position.
class HitSprite : public Sprite {
 public:
  bool FrameMove() override;
  // Whether the centre of the rectangle (truncated to whole pixels) lies in the hit rectangle.
  bool ContainsRectCenter(const IntRect& rect) const;
  const IntRect& GetHitRect() const { return hit_rect_; }

 protected:
  // The hit rectangle of the drawn size centred on the position as it is now.
  void PlaceHitRect();

  int drawn_width_ = 0;
  int drawn_height_ = 0;
  IntRect hit_rect_;
  // Animation frames or sheet cells; the derived class owns the storage.
  std::span<IntRect> frame_rects_;
};
