#pragma once

#include "tools/assetgen/paint/canvas.h"
#include "tools/assetgen/paint/text_renderer.h"

namespace assetgen {

// The play screen's side panel (texture x 96 to 256 shows at screen x 480 to 640; x 58 to 95 stays clear
// over the play field): title, stage and level slots, the three scores, the seven tool buttons, the
// portrait window and the name plate. The edit panel also holds the tool gauge strip below the panel.
Canvas MakeEditPanel(const TextRenderer& text);
// The same panel while the creature runs: tools dimmed, a RUN plate.
Canvas MakeRunPanel(const TextRenderer& text);

}  // namespace assetgen
