/*
 * Cuts a 256 by 128 board from the corner of its sheet, places it near the top of the screen and
 * picks its texture by the month.
 */
#include "game/world/sign_board.h"

#include "game/game_app.h"

namespace {

bool IsWinterMonth(int month) { return month == 12 || month == 1; }

}  // namespace

bool SignBoard::Init() {
  HitSprite::Init();
  source_rect_.Set(0, 0, 256, 128);
  SetPosition(180.0f, -5.0f, 0.0f);
  SetTexture(IsWinterMonth(GetApp()->GetLocalMonth()) ? "image\\Sighboard.dds" : "image\\Normalboard.dds");
  return true;
}
