#pragma once

#include "tools/assetgen/paint/canvas.h"

namespace assetgen {

// The lower tile atlas: 20 tiles of 24 pixels a row, tile code t at column t mod 20, row t div 20.
Canvas MakeTileAtlas();

// The cell frame drawn around the cell under the cursor.
Canvas MakeCellFrame();

}  // namespace assetgen
