#pragma once

#include "tools/assetgen/paint/canvas.h"
#include "tools/assetgen/paint/text_renderer.h"

namespace assetgen {

// The world screen's landscape: sky, hills, a meadow with a plaza where the crowd walks and paths to the
// places where the stage objects stand.
Canvas MakeWorldBackground();

// The seven world objects (five stages, the ranking board and the picked map), each in a normal and a
// highlighted frame at the places the world screen cuts them from.
Canvas MakeWorldObjects(const TextRenderer& text);

// The sign board with the game's name: dressed for winter (December and January) or for the rest of the year.
Canvas MakeSignBoard(const TextRenderer& text, bool winter);

}  // namespace assetgen
