/*
 * Finds SDL windows by title and acts on them from outside. The lookup checks window ids 1 through
 * 256 in order and takes the first match. The found window is then either sent a close event or
 * measured.
 */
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
  // SDL_PushEvent returns 1 only when the event was queued. A filtered event (0) or an error
  // (negative) gives false.
  return SDL_PushEvent(&close) == 1;
}

std::optional<WindowFacts> DescribeWindow(std::string_view title) {
  SDL_Window* window = WindowTitled(title);
  if (!window) return std::nullopt;
  WindowFacts facts;
  int border_top = 0;
  int border_left = 0;
  SDL_GetWindowBordersSize(window, &border_top, &border_left, nullptr, nullptr);
  SDL_GetWindowPosition(window, &facts.left, &facts.top);
  // The position is the client corner, so the borders are subtracted. For example, client at (10,
  // 30) with left 2 and top 24 gives the outer corner (8, 6). If the border query fails, the
  // borders stay 0.
  facts.left -= border_left;
  facts.top -= border_top;
  SDL_GetWindowSize(window, &facts.client_width, &facts.client_height);
  const Uint32 flags = SDL_GetWindowFlags(window);
  facts.borderless = (flags & SDL_WINDOW_BORDERLESS) != 0;
  facts.resizable = (flags & SDL_WINDOW_RESIZABLE) != 0;
  // Both bits of the desktop flag must be set, so exclusive full screen alone reads as false.
  facts.fullscreen = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  return facts;
}

}  // namespace plat::sdl::testing
