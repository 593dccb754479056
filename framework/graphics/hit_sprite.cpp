/*
 * Refreshes the hit rectangle after each base FrameMove and tests rectangle centres against it.
 */
#include "framework/graphics/hit_sprite.h"

bool HitSprite::FrameMove() {
  Sprite::FrameMove();
  PlaceHitRect();
  return true;
}

void HitSprite::PlaceHitRect() {
  // e.g. position (100, 50) drawn at 32x16 gives left 84, top 42, right 116 and bottom 58.
  hit_rect_.Set(static_cast<int>(position_.x - drawn_width_ * 0.5), static_cast<int>(position_.y - drawn_height_ * 0.5),
                drawn_width_, drawn_height_);
}

bool HitSprite::ContainsRectCenter(const IntRect& rect) const {
  const int x = static_cast<int>(rect.left + (rect.right - rect.left) * 0.5);
  const int y = static_cast<int>(rect.top + (rect.bottom - rect.top) * 0.5);
  return hit_rect_.Contains(x, y);
}
