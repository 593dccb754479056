#pragma once

#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "platform/sdl/dialogs/modal_state.h"
#include "platform/sdl/dialogs/typed_file_name.h"

namespace plat::sdl {

// The open and save pickers: the folder's sub-folders and matching files above a name field that has the
// keyboard. Up and Down walk the list into the field, a click picks, a double click or Enter confirms (see
// ResolveTypedName); Esc, the close box and a quit request cancel. A request to stay in its folder lists no
// folders and opens none. The process's current folder never changes. Returns the file chosen with the
// folder it lies in, or nothing.
std::optional<PickedFile> RunFilePicker(ModalState& modal, const FileDialogRequest& request, PickPurpose purpose);

}  // namespace plat::sdl
