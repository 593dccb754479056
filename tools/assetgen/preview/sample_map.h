#pragma once

#include "tools/assetgen/paint/canvas.h"

namespace assetgen {

// A small map using every kind of cell, tiled from the atlas with the same edge rules as the game, so that
// the rims of the paper can be checked for seams.
Canvas RenderSampleMap(const Canvas& atlas);

}  // namespace assetgen
