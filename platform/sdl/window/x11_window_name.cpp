/*
 * Sets an X11 window's WM_NAME property to the title as UTF8_STRING text, replacing the old value.
 * Under any other window system it does nothing.
 */
#include "platform/sdl/window/x11_window_name.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace plat::sdl {

void NameX11Window(SDL_Window* window, std::string_view title) {
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo requires the version field to be filled in first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  XChangeProperty(display, info.info.x11.window, XA_WM_NAME, utf8, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
  // Sends the request to the server now rather than leaving it buffered.
  XFlush(display);
}

}  // namespace plat::sdl
