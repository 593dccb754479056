#pragma once

namespace plat::sdl {

// Shared by the SDL services: while a dialog runs its own loop, the game's input is not acquired and the
// system pointer shows.
struct ModalState {
  int open_dialogs = 0;
  bool DialogOpen() const { return open_dialogs > 0; }
};

}  // namespace plat::sdl
