#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/assetgen/data_set.h"

namespace assetgen {

// Writes PNG contact sheets for review into the folder: every picture, a sample map tiled with the atlas,
// the characters put together from their parts, and mock-ups of the screens.
bool WritePreviews(const std::filesystem::path& folder, const std::vector<PaintedImage>& images,
                   const TextRenderer& text, std::string& error);

}  // namespace assetgen
