#pragma once

namespace plat::sdl {

// Shared by the SDL services: while a dialog runs its own loop, the game's input is not acquired and the
// system pointer shows; when one closes, the game window takes the keyboard back.
struct ModalState {
  int open_dialogs = 0;
  int closed_dialogs = 0;  // counts every dialog that has closed
  bool DialogOpen() const { return open_dialogs > 0; }
};

}  // namespace plat::sdl
