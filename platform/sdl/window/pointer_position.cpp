/*
 * Gives the pointer relative to the window's client area. It uses SDL's window-relative state
 * while the window has mouse focus, and otherwise the desktop position minus the window's
 * position.
 */
#include "platform/sdl/window/pointer_position.h"

#include <SDL.h>

namespace plat::sdl {

PointF PointerInWindow(SDL_Window* window) {
  if (!window) return {};
  int x = 0;
  int y = 0;
  if (SDL_GetMouseFocus() == window) {
    SDL_GetMouseState(&x, &y);
    return {static_cast<float>(x), static_cast<float>(y)};
  }
  int window_x = 0;
  int window_y = 0;
  SDL_GetGlobalMouseState(&x, &y);
  SDL_GetWindowPosition(window, &window_x, &window_y);
  return {static_cast<float>(x - window_x), static_cast<float>(y - window_y)};
}

}  // namespace plat::sdl
