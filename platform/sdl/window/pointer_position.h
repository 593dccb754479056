#pragma once

#include "platform/geometry.h"

struct SDL_Window;

namespace plat::sdl {

// The pointer in the window's client pixels. Over the window it is the position SDL's own pointer events
// keep current; elsewhere the desktop's, which some X servers refresh only on certain pointer events.
// (0, 0) without a window.
PointF PointerInWindow(SDL_Window* window);

}  // namespace plat::sdl
