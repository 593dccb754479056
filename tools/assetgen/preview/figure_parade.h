#pragma once

#include <functional>
#include <string>

#include "tools/assetgen/paint/canvas.h"
#include "tools/assetgen/paint/geometry.h"

namespace assetgen {

// Finds a painted picture by file name (nothing when it is missing).
using PictureLookup = std::function<const Canvas*(const std::string&)>;

// Every character kind put together from its six parts the way the game places, turns and scales them: one
// row per kind, the four walking directions with the limbs swung one way and then the other.
Canvas RenderFigureParade(const PictureLookup& pictures, float scale);

// Draws one character kind (0 to 9: kinds 1, 2, 5 to 12) with its figure point at `at`, walking in a
// direction (0 down, 1 up, 2 left, 3 right) with its limbs swung by the angle (degrees).
void DrawFigure(Canvas& target, const PictureLookup& pictures, int kind, int direction, float swing, Vec2 at,
                float scale);

}  // namespace assetgen
