#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/sdl/dialogs/modal_state.h"

namespace plat::sdl {

// A text above a row of buttons, with a warning sign before the text when asked; returns the index of the
// button chosen. Enter presses the focused button, at first the first one; Left, Right and Tab move the
// focus and Space presses it too. Esc, the close box and a quit request choose the last button.
size_t RunChoiceBox(ModalState& modal, std::string_view title, std::string_view text,
                    std::span<const std::string_view> labels, bool warning = false);

}  // namespace plat::sdl
