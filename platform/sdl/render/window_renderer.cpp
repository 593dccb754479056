#include "platform/sdl/render/window_renderer.h"

#include <SDL.h>

#include "platform/sdl/render/renderer_choice.h"

namespace plat::sdl {
namespace {

constexpr uint32_t kRendererChoices[] = {
    SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC,
    SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE,
    SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE,
};

}  // namespace

RendererPtr MakeWindowRenderer(SDL_Window* window) {
  for (const uint32_t flags : kRendererChoices) {
    if (RendererPtr renderer = MakeProcessRenderer(window, flags)) return renderer;
  }
  return nullptr;
}

}  // namespace plat::sdl
