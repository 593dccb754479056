#pragma once

#include "platform/editor_shell.h"

// The editor's dialogs as data: controls with their ids, texts and places, the menu and the colour legend.

// The map view's place in the main dialog: 32 by 25 cells of 24 pixels at (10, 25).
inline constexpr plat::Rect kViewRect{10, 25, 10 + 32 * 24, 25 + 25 * 24};

plat::DialogLayout MainDialogLayout();
plat::DialogLayout NewMapDialogLayout();
