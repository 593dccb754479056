#pragma once

#include "platform/images/image.h"

struct SDL_Window;

namespace plat::sdl {

// Gives the window the picture as its icon. Nothing happens for a missing window or a picture without all its
// pixels.
void SetWindowIcon(SDL_Window* window, const Image& icon);

}  // namespace plat::sdl
