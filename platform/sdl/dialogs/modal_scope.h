#pragma once

#include <optional>
#include <string>

#include "platform/sdl/dialogs/modal_state.h"

struct SDL_Cursor;
struct SDL_Window;

namespace plat::sdl {

// Everything that holds while one dialog is open, undone when it closes: the dialog count that keeps the
// game's input released, the system pointer (shown, in its own shape), text input, the close box not ending
// the program, and the keyboard focus going back to the window that had it.
class ModalScope {
 public:
  explicit ModalScope(ModalState& modal);
  ~ModalScope();
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

 private:
  ModalState& modal_;
  int pointer_was_shown_;
  SDL_Cursor* pointer_shape_;
  bool text_input_was_active_;
  std::optional<std::string> quit_on_last_close_hint_;
  SDL_Window* focus_before_;
};

}  // namespace plat::sdl
