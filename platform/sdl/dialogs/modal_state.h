#pragma once

#include <functional>

struct SDL_Window;

namespace plat::sdl {

// Shared by the SDL services: while a dialog runs its own loop, the game's input is not acquired and the
// system pointer shows; when one closes, the game window takes the keyboard back.
struct ModalState {
  int open_dialogs = 0;
  int closed_dialogs = 0;  // counts every dialog that has closed
  // Draws the program's window again from its last frame, when a dialog's loop sees it uncovered: no frame
  // of the program runs meanwhile, and without it the window would keep the picture of what covered it.
  std::function<void()> repaint_program;
  // The game's window while it exists: the dialogs that belong to it open over it.
  SDL_Window* program_window = nullptr;
  bool DialogOpen() const { return open_dialogs > 0; }
};

}  // namespace plat::sdl
