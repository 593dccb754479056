#pragma once

#include "platform/sdl/window/sdl_handles.h"

namespace plat::sdl {

// The renderer to draw on the window with: the first of accelerated with vsync, accelerated and software, each
// able to draw into textures, that the process's choice of graphics card or processor allows (see
// renderer_choice.h); null when SDL makes none.
RendererPtr MakeWindowRenderer(SDL_Window* window);

}  // namespace plat::sdl
