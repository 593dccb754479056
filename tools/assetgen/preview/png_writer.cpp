/*
 * Writes a canvas as an RGB PNG through stb_image_write. The canvas is enlarged by an integer zoom
 * with nearest-pixel sampling and composited over a grey checkerboard, so transparency shows.
 */
#include "tools/assetgen/preview/png_writer.h"

#include <stb_image_write.h>

#include <cmath>
#include <vector>

namespace assetgen {

namespace {

constexpr int kCheckerCell = 8;
const Color kCheckerLight = Color::Hex(0xC8C8D0), kCheckerDark = Color::Hex(0x9A9AA6);

// Clamped to 0 to 1 and then rounded: 0.5 becomes 128.
uint8_t Byte(float value) { return static_cast<uint8_t>(std::lround(Clamp01(value) * 255)); }

}  // namespace

bool WritePreviewPng(const std::filesystem::path& path, const Canvas& canvas, int zoom) {
  const int width = canvas.Width() * zoom, height = canvas.Height() * zoom;
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Checker cells are 8 output pixels whatever the zoom.
      const bool light = ((x / kCheckerCell) + (y / kCheckerCell)) % 2 == 0;
      const Color back = light ? kCheckerLight : kCheckerDark;
      const Color front = canvas.Get(x / zoom, y / zoom);
      // The front colour at full alpha is mixed in by its own alpha, so a = 0 shows only the
      // checker.
      const Color shown = Mix(back, front.WithAlpha(1), front.a);
      uint8_t* out = &rgb[(static_cast<size_t>(y) * width + x) * 3];
      out[0] = Byte(shown.r);
      out[1] = Byte(shown.g);
      out[2] = Byte(shown.b);
    }
  }
  // The row stride is width × 3 bytes; a nonzero result means success.
  return stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}

}  // namespace assetgen
