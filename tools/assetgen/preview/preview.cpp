/*
 * Writes the review PNGs for a painted set into one folder. Each picture is written on its own at
 * a zoom chosen from its size, and then the composites built from the set follow. Pictures are
 * looked up by name with Find, which returns a pointer into the caller's vector, so the lookup
 * handed to the figure and screen renderers holds only while images lives. Writing stops at the
 * first file that fails, which leaves error set and the later files unwritten.
 */
#include "tools/assetgen/preview/preview.h"

#include <system_error>

#include "tools/assetgen/preview/figure_parade.h"
#include "tools/assetgen/preview/png_writer.h"
#include "tools/assetgen/preview/sample_map.h"
#include "tools/assetgen/preview/screen_mockups.h"

namespace assetgen {

namespace {

// Small pictures are enlarged so that their pixels can be judged.
int ZoomFor(const Canvas& canvas) {
  // The longer side decides: a 48 by 32 picture gets 4, a 200 by 100 one gets 2, and anything over
  // 256 is written at 1.
  const int side = std::max(canvas.Width(), canvas.Height());
  return side <= 64 ? 4 : side <= 256 ? 2 : 1;
}

// Linear search. With duplicate names the first match wins, and a name that is not in the set
// gives nullptr.
const Canvas* Find(const std::vector<PaintedImage>& images, const std::string& name) {
  for (const PaintedImage& image : images) {
    if (image.name == name) return &image.canvas;
  }
  return nullptr;
}

// The small pictures side by side, each enlarged twice, in the order of the set.
Canvas ContactSheet(const std::vector<PaintedImage>& images) {
  // A cell of 264 holds a picture of at most 128 enlarged to 256, plus the 4-pixel margin added to
  // left and top.
  constexpr int kCell = 264, kColumns = 5, kZoom = 2;
  std::vector<const Canvas*> small;
  for (const PaintedImage& image : images) {
    if (image.canvas.Width() <= 128 && image.canvas.Height() <= 128) small.push_back(&image.canvas);
  }
  // Rounds up: seven small pictures need two rows, which gives a 1320 by 528 sheet.
  const int rows = (static_cast<int>(small.size()) + kColumns - 1) / kColumns;
  Canvas sheet(kCell * kColumns, kCell * rows);
  for (size_t i = 0; i < small.size(); ++i) {
    const Canvas& picture = *small[i];
    const int left = static_cast<int>(i % kColumns) * kCell + 4, top = static_cast<int>(i / kColumns) * kCell + 4;
    for (int y = 0; y < picture.Height() * kZoom; ++y) {
      // Nearest-neighbour enlargement, where each source pixel fills a 2 by 2 block.
      for (int x = 0; x < picture.Width() * kZoom; ++x) sheet.Set(left + x, top + y, picture.Get(x / kZoom, y / kZoom));
    }
  }
  return sheet;
}

}  // namespace

bool WritePreviews(const std::filesystem::path& folder, const std::vector<PaintedImage>& images,
                   const TextRenderer& text, std::string& error) {
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (failure) {
    error = "cannot create " + folder.string() + ": " + failure.message();
    return false;
  }
  // Sets error only when a write fails, and reports success as error still being empty.
  auto write = [&](const std::string& name, const Canvas& canvas, int zoom) {
    const std::filesystem::path path = folder / (name + ".png");
    if (!WritePreviewPng(path, canvas, zoom)) error = "cannot write " + path.string();
    return error.empty();
  };
  for (const PaintedImage& image : images) {
    if (!write(image.name, image.canvas, ZoomFor(image.canvas))) return false;
  }
  // The sample map needs the tile atlas, so it is skipped when the set has no picture of that
  // name.
  if (const Canvas* atlas = Find(images, "map.dds")) {
    if (!write("sample_map", RenderSampleMap(*atlas), 3)) return false;
  }
  if (!write("contact_small", ContactSheet(images), 1)) return false;
  const PictureLookup pictures = [&](const std::string& name) { return Find(images, name); };
  if (!write("figures_full_size", RenderFigureParade(pictures, 1), 1)) return false;
  if (!write("figures_field_size", RenderFigureParade(pictures, 0.35f), 3)) return false;
  if (!write("screen_play_edit", MockPlayScreen(pictures, text, false), 1)) return false;
  if (!write("screen_play_cleared", MockPlayScreen(pictures, text, true), 1)) return false;
  if (!write("screen_result", MockResultScreen(pictures), 1)) return false;
  if (!write("screen_ranking", MockRankingScreen(pictures), 1)) return false;
  if (!write("screen_world", MockWorldScreen(pictures, false), 1)) return false;
  if (!write("screen_world_winter", MockWorldScreen(pictures, true), 1)) return false;
  return true;
}

}  // namespace assetgen
