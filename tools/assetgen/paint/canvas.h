#pragma once

#include <vector>

#include "platform/images/image.h"
#include "tools/assetgen/paint/color.h"

namespace assetgen {

// A picture being painted: premultiplied floating-point RGBA, composited with "source over".
class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Lays the colour over the pixel with the given coverage (0 to 1); pixels outside are ignored.
  void Blend(int x, int y, Color color, float coverage = 1);
  // Replaces the pixel.
  void Set(int x, int y, Color color);
  Color Get(int x, int y) const;

  void Fill(Color color);
  // Makes the rectangle fully transparent.
  void Clear(int x, int y, int width, int height);
  // Lays the other canvas over this one with its top-left corner at (x, y), scaled in opacity.
  void Draw(const Canvas& source, int x, int y, float opacity = 1);
  // Multiplies every pixel's colour by the tint (alpha included), as a tinted sprite is drawn.
  void Tint(Color tint);

  Canvas Cropped(int x, int y, int width, int height) const;
  Canvas FlippedHorizontally() const;

  // The picture as 8-bit straight ARGB; fully transparent pixels come out as 0.
  plat::Image ToImage() const;

 private:
  struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;
  };
  Pixel& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace assetgen
