#pragma once

#include "tools/assetgen/paint/canvas.h"

namespace assetgen {

// The game's mouse pointer: eight pictures (the plain pointer, then one per tool) in rows, four frames of a
// gentle pulse in each. The pointer's tip is the top-left pixel of every frame.
Canvas MakeCursorSheet();

}  // namespace assetgen
