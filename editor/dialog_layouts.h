#pragma once

#include "platform/editor_shell.h"

// The map view's place in the main dialog: 32 by 25 cells of 24 pixels at (10, 25).
inline constexpr plat::Rect kViewRect{10, 25, 10 + 32 * 24, 25 + 25 * 24};

// The new-map dialog: its size edits, OK and Cancel.
plat::DialogLayout NewMapDialogLayout();
