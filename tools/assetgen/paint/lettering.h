#pragma once

#include <string_view>

#include "tools/assetgen/paint/paint.h"
#include "tools/assetgen/paint/text_renderer.h"

namespace assetgen {

// How a piece of text is painted: a top-to-bottom gradient fill, a dark outline and an optional drop shadow.
struct TextStyle {
  Face face = Face::kBold;
  int size = 16;
  Color top, bottom;  // fill gradient over the ink's height
  Color outline;
  float outline_width = 2;
  Color shadow{};  // alpha 0 for none
  Vec2 shadow_offset{1, 2};
};

enum class Align { kLeft, kCentre, kRight };

// Paints the text so that its ink box is aligned horizontally on anchor.x and centred vertically on
// anchor.y. Returns the ink box on the canvas (without outline).
Box Letter(Canvas& canvas, const TextRenderer& text, std::string_view line, Vec2 anchor, Align align,
           const TextStyle& style);

// The tight box of the non-transparent pixels of a mask (empty box for an empty mask).
Box InkBox(const Canvas& mask);

// An outline mask: the mask's ink grown by the width, with a soft edge.
Canvas Dilated(const Canvas& mask, float width);

// Paints a mask onto the canvas at (x, y): shadow, outline and gradient fill, as the style says.
// gradient_top and gradient_bottom are the canvas rows over which the fill's gradient runs.
void PaintMask(Canvas& canvas, const Canvas& mask, int x, int y, const TextStyle& style, float gradient_top,
               float gradient_bottom);

}  // namespace assetgen
