#pragma once

#include <string_view>

struct SDL_Window;

namespace plat::sdl {

// SDL writes an X11 window's WM_NAME in the locale's 8-bit encoding, in which Hangul is lost for tools that
// find windows by WM_NAME; this writes it again as UTF-8. Does nothing on other video drivers.
void NameX11Window(SDL_Window* window, std::string_view title);

}  // namespace plat::sdl
