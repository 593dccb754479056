#include "game/world/help_tooltip.h"

#include "game/overlay/mouse_cursor.h"

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
// Beside the pointer, or pulled back left or up where the tooltip would run off the screen.
constexpr int kGap = 20;
constexpr int kPullLeft = 100;
constexpr int kPullUp = 50;

}  // namespace

void HelpTooltip::Init(int row) {
  HitSprite::Init();
  source_rect_.Set(0, kHeight * row, kWidth, kHeight);
  SetTexture("image\\Help.dds");
}

bool HelpTooltip::FrameMove() {
  HitSprite::FrameMove();
  const IntPoint pointer = GetCursor()->GetPoint();
  const int x = pointer.x + kWidth > kScreenWidth ? pointer.x - kPullLeft : pointer.x + kGap;
  const int y = pointer.y + kHeight > kScreenHeight ? pointer.y - kPullUp : pointer.y + kGap;
  SetPosition(static_cast<float>(x), static_cast<float>(y), 0.0f);
  return true;
}

void HelpTooltip::Render() {
  if (visible_) HitSprite::Render();
}
