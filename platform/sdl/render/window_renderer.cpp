#include "platform/sdl/render/window_renderer.h"

#include <SDL.h>

#include "platform/sdl/render/software_gl.h"

namespace plat::sdl {
namespace {

constexpr uint32_t kRendererChoices[] = {
    SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC,
    SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE,
    SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE,
};

}  // namespace

RendererPtr MakeWindowRenderer(SDL_Window* window) {
  // The software renderer's frames reach the window best straight through the window system, not through
  // yet another renderer; a setting in the environment still has its say.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  for (const uint32_t flags : kRendererChoices) {
    RendererPtr renderer(SDL_CreateRenderer(window, -1, flags));
    if (!renderer) continue;
    // Both programs redraw everything every frame: there an OpenGL on the processor loses to the software
    // renderer that comes last, and spreads each frame over as many threads as there are cores.
    if ((flags & SDL_RENDERER_SOFTWARE) == 0 && DrawsWithSoftwareGl(renderer.get())) continue;
    return renderer;
  }
  return nullptr;
}

}  // namespace plat::sdl
