// assetgen: writes the default data folder of the game and the editor.
//   assetgen <data folder> [--preview <folder>]
#include <cstdio>
#include <exception>
#include <string>

#include "tools/assetgen/data_set.h"
#include "tools/assetgen/preview/preview.h"

int main(int argc, char** argv) {
  std::string data_folder, preview_folder;
  // Takes one data folder and an optional --preview with its folder. A second folder, any other
  // flag, or a --preview with nothing after it clears the folder and stops the loop, so the usage
  // message is shown. For example, 'out --preview' ends with no data folder.
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--preview" && i + 1 < argc) {
      preview_folder = argv[++i];
    } else if (data_folder.empty() && argument.rfind("--", 0) != 0) {
      data_folder = argument;
    } else {
      data_folder.clear();
      break;
    }
  }
  if (data_folder.empty()) {
    std::fprintf(stderr, "usage: %s <data folder> [--preview <folder>]\n", argv[0]);
    return 2;
  }
  try {
    std::string error;
    // The renderer is opened before painting, because both the lettered pictures and the previews
    // use it.
    const auto text = assetgen::TextRenderer::Open(error);
    if (!text) {
      std::fprintf(stderr, "assetgen: %s\n", error.c_str());
      return 1;
    }
    // The pictures are painted once and used both for the data set and for the previews.
    const auto images = assetgen::PaintImages(*text);
    // Previews are written only when a preview folder was given and the data set was written
    // first.
    if (!assetgen::WriteDataSet(data_folder, assetgen::BuildDataSet(images), error) ||
        (!preview_folder.empty() && !assetgen::WritePreviews(preview_folder, images, *text, error))) {
      std::fprintf(stderr, "assetgen: %s\n", error.c_str());
      return 1;
    }
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "assetgen: %s\n", failure.what());
    return 1;
  }
  return 0;
}
