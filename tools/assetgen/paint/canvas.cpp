/*
 * Holds an RGBA float image in premultiplied form. Set and the blending calls store colour already
 * scaled by alpha, and Get and ToImage divide it back out. Blend composites a straight colour with
 * a coverage, while Draw composites another canvas whose pixels are already premultiplied. Writes
 * that fall outside the canvas are dropped.
 */
#include "tools/assetgen/paint/canvas.h"

#include <cmath>

namespace assetgen {

namespace {

// Clamps to 0..1 and rounds, so 0.5 gives 128.
uint32_t ToByte(float value) { return static_cast<uint32_t>(std::lround(Clamp01(value) * 255)); }

}  // namespace

Canvas::Canvas(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

// Works as source-over on premultiplied pixels. A colour of alpha 1 at coverage 0.25 adds a
// quarter of itself and keeps 75% of the old pixel. Zero or negative coverage changes nothing.
void Canvas::Blend(int x, int y, Color color, float coverage) {
  if (!Contains(x, y) || coverage <= 0) return;
  const float alpha = color.a * Clamp01(coverage);
  Pixel& pixel = At(x, y);
  const float keep = 1 - alpha;
  pixel.r = color.r * alpha + pixel.r * keep;
  pixel.g = color.g * alpha + pixel.g * keep;
  pixel.b = color.b * alpha + pixel.b * keep;
  pixel.a = alpha + pixel.a * keep;
}

void Canvas::Set(int x, int y, Color color) {
  if (!Contains(x, y)) return;
  // Replaces the pixel, storing colour times alpha: {1, 0.5, 0, 0.5} is kept as {0.5, 0.25, 0,
  // 0.5}.
  At(x, y) = {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

Color Canvas::Get(int x, int y) const {
  if (!Contains(x, y)) return {};
  const Pixel& pixel = At(x, y);
  // A transparent pixel returns the default Color instead of dividing by zero.
  if (pixel.a <= 0) return {};
  return {pixel.r / pixel.a, pixel.g / pixel.a, pixel.b / pixel.a, pixel.a};
}

void Canvas::Fill(Color color) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) Set(x, y, color);
  }
}

void Canvas::Clear(int x, int y, int width, int height) {
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) {
      if (Contains(column, row)) At(column, row) = {};
    }
  }
}

void Canvas::Draw(const Canvas& source, int x, int y, float opacity) {
  for (int row = 0; row < source.height_; ++row) {
    for (int column = 0; column < source.width_; ++column) {
      const int tx = x + column, ty = y + row;
      // Parts of the source outside this canvas are skipped, so the source may hang over the
      // edges.
      if (!Contains(tx, ty)) continue;
      const Pixel& from = source.At(column, row);
      Pixel& to = At(tx, ty);
      // The source is already premultiplied, so only opacity scales its channels; keep is the
      // share the destination retains.
      const float keep = 1 - from.a * opacity;
      to.r = from.r * opacity + to.r * keep;
      to.g = from.g * opacity + to.g * keep;
      to.b = from.b * opacity + to.b * keep;
      to.a = from.a * opacity + to.a * keep;
    }
  }
}

void Canvas::Tint(Color tint) {
  // Scales colour by the tint times the tint's alpha, and scales alpha by the tint's alpha, all on
  // the premultiplied values.
  for (Pixel& pixel : pixels_)
    pixel = {pixel.r * tint.r * tint.a, pixel.g * tint.g * tint.a, pixel.b * tint.b * tint.a, pixel.a * tint.a};
}

Canvas Canvas::Cropped(int x, int y, int width, int height) const {
  Canvas part(width, height);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      // Areas outside the source stay as the new canvas's initial pixels.
      if (Contains(x + column, y + row)) part.At(column, row) = At(x + column, y + row);
    }
  }
  return part;
}

Canvas Canvas::FlippedHorizontally() const {
  Canvas flipped(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) flipped.At(width_ - 1 - x, y) = At(x, y);
  }
  return flipped;
}

plat::Image Canvas::ToImage() const {
  plat::Image image;
  image.width = width_;
  image.height = height_;
  image.pixels.reserve(pixels_.size());
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Color color = Get(x, y);
      const uint32_t alpha = ToByte(color.a);
      // Packs alpha, red, green and blue from the top byte down. A pixel whose alpha rounds to 0
      // becomes 0 whatever its colour.
      image.pixels.push_back(alpha == 0 ? 0
                                        : alpha << 24 | ToByte(color.r) << 16 | ToByte(color.g) << 8 | ToByte(color.b));
    }
  }
  return image;
}

}  // namespace assetgen
