/*
 * Converts the app window's float cursor position to whole pixels.
 */
#include "game/world/world_pointer.h"

#include "game/game_app.h"

IntPoint WorldPointer() {
  const plat::PointF pointer = GetApp()->GetHandle().CursorPosition();
  return {static_cast<int>(pointer.x), static_cast<int>(pointer.y)};
}
