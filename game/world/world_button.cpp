/*
 * Drives a two-frame button. SetUp stores the frames and builds the tooltip. Each FrameMove tests
 * the pointer against the middle of the picture, swaps frames and shows or hides the tooltip.
 * Release drops the tooltip before the sprite itself.
 */
#include "game/world/world_button.h"

#include "game/overlay/mouse_cursor.h"

namespace {

// Only the middle of a picture counts: from 30 % to 70 % of its size in each direction.
constexpr float kHoverStart = 0.3f;
constexpr float kHoverEnd = 0.7f;

}  // namespace

void WorldButton::SetUp(const IntRect& normal, const IntRect& lit, int tooltip_row) {
  frames_ = {normal, lit};
  frame_rects_ = frames_;
  // Starts on the normal frame until the first hover test.
  source_rect_ = frames_[0];
  tooltip_ = std::make_unique<HelpTooltip>();
  tooltip_->Init(tooltip_row);
}

bool WorldButton::FrameMove() {
  HitSprite::FrameMove();
  const IntPoint pointer = GetCursor()->GetPoint();
  // Example: origin 100 and width 200 give edges 160 and 240, so the hover span is 80 pixels wide.
  const auto edge = [](float origin, int size, float share) { return static_cast<int>(origin + share * size); };
  const int left = edge(position_.x, source_rect_.width, kHoverStart);
  const int top = edge(position_.y, source_rect_.height, kHoverStart);
  IntRect hover;
  hover.Set(left, top, edge(position_.x, source_rect_.width, kHoverEnd) - left,
            edge(position_.y, source_rect_.height, kHoverEnd) - top);
  const bool over = hover.Contains(pointer.x, pointer.y);
  source_rect_ = frames_[over ? 1 : 0];
  if (tooltip_) {
    tooltip_->SetVisible(over);
    // The tooltip follows the pointer only while it is shown.
    if (over) tooltip_->FrameMove();
  }
  return over;
}

void WorldButton::Release() {
  frame_rects_ = {};
  if (tooltip_) tooltip_->Release();
  tooltip_.reset();
  HitSprite::Release();
}
