#pragma once

#include <string>

#include "platform/sdl/dialogs/modal_state.h"

namespace plat::sdl {

// The start-up name entry: the typed text, cut to its first 19 characters, when Enter
// or the button confirms it. There is no cancel: Esc and the close box do nothing. Only a quit request
// ends it otherwise, with the text typed so far.
std::string RunNameEntry(ModalState& modal);

}  // namespace plat::sdl
