#pragma once

struct SDL_Renderer;

namespace plat::sdl {

// Whether the renderer draws through an OpenGL that rasterises on the processor (Mesa's llvmpipe and
// softpipe, as in virtual and remote X servers). There SDL's own software renderer draws the same frames
// for a fraction of the processor time: the OpenGL spreads each small frame over a pool of threads.
bool DrawsWithSoftwareGl(SDL_Renderer* renderer);

}  // namespace plat::sdl
