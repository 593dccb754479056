#pragma once

#include <cstdint>

struct SDL_Renderer;

namespace plat::sdl {

// The format for a texture that is copied whole onto the renderer's output: the window's own when that is
// RGB888 (ARGB in memory, the alpha byte unused), so that the copy needs no conversion; ARGB8888 otherwise.
uint32_t OutputCopyFormat(SDL_Renderer* renderer);

}  // namespace plat::sdl
