#pragma once

#include <functional>
#include <string>

#include "tools/assetgen/canvas.h"

namespace assetgen {

// Finds a painted picture by file name (nothing when it is missing).
using PictureLookup = std::function<const Canvas*(const std::string&)>;

// Every character kind put together from its six parts the way the game places, turns and scales them: one
// row per kind, the four walking directions with the limbs swung one way and then the other.
Canvas RenderFigureParade(const PictureLookup& pictures, float scale);

}  // namespace assetgen
