#pragma once

#include "tools/assetgen/paint/canvas.h"
#include "tools/assetgen/paint/text_renderer.h"

namespace assetgen {

// The result board laid over the play field at the end of a stage: a title, seven level rows and the total.
Canvas MakeResultBoard(const TextRenderer& text);

// The full-screen ranking: a title and four stage bands with three places each.
Canvas MakeRankingView(const TextRenderer& text);

// The world screen's seven tooltips, one per row of 64 pixels.
Canvas MakeTooltips(const TextRenderer& text);

}  // namespace assetgen
