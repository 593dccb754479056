#include "platform/sdl/window/window_icon.h"

#include <SDL.h>

namespace plat::sdl {

void SetWindowIcon(SDL_Window* window, const Image& icon) {
  if (!window || icon.width <= 0 || icon.height <= 0) return;
  if (icon.pixels.size() < static_cast<size_t>(icon.width) * static_cast<size_t>(icon.height)) return;
  // SDL copies the pixels when it sets the icon, so the surface may borrow them.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(icon.pixels.data()), icon.width, icon.height, 32,
                                         icon.width * static_cast<int>(sizeof(uint32_t)), SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace plat::sdl
