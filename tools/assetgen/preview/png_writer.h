#pragma once

#include <filesystem>

#include "tools/assetgen/paint/canvas.h"

namespace assetgen {

// Writes the canvas as a PNG for review, enlarged by a whole factor, over a checkerboard that shows where
// it is transparent. Returns false when the file cannot be written.
bool WritePreviewPng(const std::filesystem::path& path, const Canvas& canvas, int zoom);

}  // namespace assetgen
