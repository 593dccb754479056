#pragma once

#include "framework/graphics/texture_manager.h"
#include "game/overlay/portrait_widget.h"
#include "game/overlay/ranking_board.h"
#include "support/game_harness.h"

// What the game application's tests share: a started game over fakes (support/game_harness.h) and the
// check that every manager the application makes is there.
namespace game_app_test {

inline bool ManagersExist() {
  return GetGraphics() && GetGraphics()->GetDevice() && GetInput() && GetTextureManager() && GetMusic() &&
         GetCursor() && GetEffectManager() && GetWorld() && GetPortrait() && GetSound() && GetRanking();
}

}  // namespace game_app_test
