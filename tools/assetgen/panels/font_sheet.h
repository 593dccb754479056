#pragma once

#include "tools/assetgen/paint/canvas.h"
#include "tools/assetgen/paint/text_renderer.h"

namespace assetgen {

// The bitmap font (digits, small and capital letters in 18 by 18 cells from x 272) and the three banners of
// the play screen (level cleared, run failed, stage cleared).
Canvas MakeTextSheet(const TextRenderer& text);

}  // namespace assetgen
