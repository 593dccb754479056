#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "tools/assetgen/paint/canvas.h"

namespace assetgen {

enum class Face {
  kBold,     // a plain bold sans serif for labels and small letters
  kRounded,  // a rounded heavy face for titles and banners
};

// Renders lines of text into coverage masks with the system's TrueType fonts.
class TextRenderer {
 public:
  // Opens the fonts; returns nothing and sets the error when a font cannot be loaded.
  static std::unique_ptr<TextRenderer> Open(std::string& error);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The text as white ink whose alpha is the coverage, one line high (ascent plus descent).
  Canvas Mask(std::string_view text, Face face, int pixel_size) const;
  // Distance from the top of a mask to the baseline.
  int Ascent(Face face, int pixel_size) const;

 private:
  TextRenderer() = default;
  struct Font;
  const Font& FontFor(Face face, int pixel_size) const;

  mutable std::map<std::pair<Face, int>, std::unique_ptr<Font>> fonts_;
};

}  // namespace assetgen
