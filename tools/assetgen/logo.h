#pragma once

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/text_renderer.h"

namespace assetgen {

// The game's name over a little tunnel mound, shown on black while the game loads.
Canvas MakeLogo(const TextRenderer& text);

}  // namespace assetgen
