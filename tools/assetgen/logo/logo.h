#pragma once

#include "tools/assetgen/paint/canvas.h"
#include "tools/assetgen/paint/text_renderer.h"

namespace assetgen {

// The game's name over a little tunnel mound, shown on black while the game loads.
Canvas MakeLogo(const TextRenderer& text);

}  // namespace assetgen
