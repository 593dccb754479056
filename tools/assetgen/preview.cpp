/*
 * Writes PNG previews into a folder, stopping at the first failure with a message in error. Each
 * painted image is written at a zoom picked by its size. A sample map is then rendered when the
 * map.dds atlas is present, and two figure parades are built from the images, looked up by file
 * name.
 */
#include "tools/assetgen/preview.h"

#include <system_error>

#include "tools/assetgen/figure_parade.h"
#include "tools/assetgen/png_writer.h"
#include "tools/assetgen/sample_map.h"

namespace assetgen {

namespace {

// Small pictures are enlarged so that their pixels can be judged.
int ZoomFor(const Canvas& canvas) {
  const int side = std::max(canvas.Width(), canvas.Height());
  // Sides up to 64 get ×4, and sides up to 256 get ×2: a 200 by 40 canvas is written at 400 by 80.
  return side <= 64 ? 4 : side <= 256 ? 2 : 1;
}

// Linear search where the first match wins; nullptr when absent, which DrawPart skips.
const Canvas* Find(const std::vector<PaintedImage>& images, const std::string& name) {
  for (const PaintedImage& image : images) {
    if (image.name == name) return &image.canvas;
  }
  return nullptr;
}

}  // namespace

bool WritePreviews(const std::filesystem::path& folder, const std::vector<PaintedImage>& images, std::string& error) {
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (failure) {
    error = "cannot create " + folder.string() + ": " + failure.message();
    return false;
  }
  auto write = [&](const std::string& name, const Canvas& canvas, int zoom) {
    const std::filesystem::path path = folder / (name + ".png");
    if (!WritePreviewPng(path, canvas, zoom)) error = "cannot write " + path.string();
    // error is only set on failure, so an empty error means every write so far succeeded.
    return error.empty();
  };
  for (const PaintedImage& image : images) {
    if (!write(image.name, image.canvas, ZoomFor(image.canvas))) return false;
  }
  if (const Canvas* atlas = Find(images, "map.dds")) {
    if (!write("sample_map", RenderSampleMap(*atlas), 3)) return false;
  }
  const PictureLookup pictures = [&](const std::string& name) { return Find(images, name); };
  if (!write("figures_full_size", RenderFigureParade(pictures, 1), 1)) return false;
  if (!write("figures_field_size", RenderFigureParade(pictures, 0.35f), 3)) return false;
  return true;
}

}  // namespace assetgen
