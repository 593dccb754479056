#include "platform/sdl/testing/window_events.h"

#include <SDL.h>

namespace plat::sdl::testing {
namespace {

// Window ids are handed out from 1 up and never reused within a run.
constexpr Uint32 kHighestWindowId = 256;

SDL_Window* WindowTitled(std::string_view title) {
  for (Uint32 id = 1; id <= kHighestWindowId; ++id) {
    SDL_Window* window = SDL_GetWindowFromID(id);
    if (window && title == SDL_GetWindowTitle(window)) return window;
  }
  return nullptr;
}

}  // namespace

bool ClickCloseBox(std::string_view title) {
  SDL_Window* window = WindowTitled(title);
  if (!window) return false;
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  close.window.windowID = SDL_GetWindowID(window);
  return SDL_PushEvent(&close) == 1;
}

}  // namespace plat::sdl::testing
