#pragma once

#include <string>

#include "platform/dialogs.h"
#include "platform/sdl/dialogs/modal_state.h"

namespace plat::sdl {

// A one-line text entry under the request's prompt lines, with its confirm button beside them: the typed
// text, cut to the request's number of characters, when Enter or the button confirms it. There is no
// cancel: Esc and the close box do nothing. Only a quit request ends it otherwise, with the text typed so far.
std::string RunTextEntry(ModalState& modal, const TextEntryRequest& request);

}  // namespace plat::sdl
