/*
 * Picks the frame textures' format: the window's RGB888 when it uses that, otherwise, or with no
 * window, ARGB8888.
 */
#include "platform/sdl/render/output_format.h"

#include <SDL.h>

namespace plat::sdl {

uint32_t OutputCopyFormat(SDL_Renderer* renderer) {
  SDL_Window* const window = SDL_RenderGetWindow(renderer);
  if (window && SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888) return SDL_PIXELFORMAT_RGB888;
  return SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace plat::sdl
