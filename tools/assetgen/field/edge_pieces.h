#pragma once

#include "tools/assetgen/field/edge_codes.h"
#include "tools/assetgen/paint/canvas.h"

namespace assetgen {

// The rim of a paper cell along its open sides: tunnel floor bitten into the paper's border, a dark outline
// and a lit lip (north, west), a shaded band (east) or a wall face (south). Transparent elsewhere.
Canvas EdgePiece(int open_sides, int variant);

// The rim around a single diagonal tunnel cell touching the paper cell's corner.
Canvas CornerPiece(Corner corner, int variant);

}  // namespace assetgen
