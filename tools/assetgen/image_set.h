#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/paint/canvas.h"
#include "tools/assetgen/paint/text_renderer.h"

namespace assetgen {

// One picture of the data folder: its file name under image/ (exact spelling and case) and its painter.
struct ImageAsset {
  std::string name;
  std::function<Canvas(const TextRenderer&)> paint;
};

// Every picture the game loads, in a fixed order.
const std::vector<ImageAsset>& ImageAssets();

}  // namespace assetgen
