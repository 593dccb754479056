#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/assetgen/paint/canvas.h"
#include "tools/assetgen/paint/text_renderer.h"

namespace assetgen {

struct PaintedImage {
  std::string name;  // file name under image/
  Canvas canvas;
};

// One file of the data folder, by its path relative to the folder's root ('/' separated).
struct DataFile {
  std::string path;
  std::vector<uint8_t> bytes;
  bool keep_existing = false;  // the player's own file: written only where none exists yet
};

// Paints every picture of the set.
std::vector<PaintedImage> PaintImages(const TextRenderer& text);

// Every file of the data folder, in a fixed order: images (and the editor's copies), sounds, music, the
// stage maps and the player file. Throws when a level source cannot be read.
std::vector<DataFile> BuildDataSet(const std::vector<PaintedImage>& images);

// Writes the files under the root, creating the folders the programs expect (data/ stays empty for the
// editor's own maps). Returns false and sets the error on the first failure.
bool WriteDataSet(const std::filesystem::path& root, const std::vector<DataFile>& files, std::string& error);

}  // namespace assetgen
