/*
 * Saves the pointer, text input, quit hint and focused window when a dialog opens, changes them
 * for it, and restores each when it closes; the counters in ModalState tell the rest of the
 * program that a dialog is open or that one has closed.
 */
#include "platform/sdl/dialogs/modal_scope.h"

#include <SDL.h>

namespace plat::sdl {

ModalScope::ModalScope(ModalState& modal)
    : modal_(modal),
      pointer_was_shown_(SDL_ShowCursor(SDL_QUERY)),
      pointer_shape_(SDL_GetCursor()),
      text_input_was_active_(SDL_IsTextInputActive() == SDL_TRUE),
      focus_before_(SDL_GetKeyboardFocus()) {
  ++modal_.open_dialogs;
  SDL_ShowCursor(SDL_ENABLE);
  if (!text_input_was_active_) SDL_StartTextInput();
  // A dialog may be the only window (the start-up question): closing it answers it, it must not quit.
  if (const char* hint = SDL_GetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE)) quit_on_last_close_hint_ = hint;
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
}

ModalScope::~ModalScope() {
  if (quit_on_last_close_hint_) {
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, quit_on_last_close_hint_->c_str());
  } else {
    // No hint was set before, so it is cleared rather than left at "0".
    SDL_ResetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE);
  }
  if (!text_input_was_active_) SDL_StopTextInput();
  SDL_SetCursor(pointer_shape_);
  SDL_ShowCursor(pointer_was_shown_);
  if (focus_before_) SDL_RaiseWindow(focus_before_);
  --modal_.open_dialogs;
  // The shell compares this count with the one it last saw to take the keyboard back once.
  ++modal_.closed_dialogs;
}

}  // namespace plat::sdl
