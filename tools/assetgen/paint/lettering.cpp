/*
 * Places and paints text: a renderer supplies a coverage mask, InkBox finds where its ink really
 * is, Letter positions the mask by that box, and PaintMask lays down shadow, outline and fill.
 * Outline and shadow both come from Dilated, which grows the mask into a larger canvas padded on
 * every side, so they are stamped shifted back by that padding.
 */
#include "tools/assetgen/paint/lettering.h"

#include <cmath>

namespace assetgen {

Box InkBox(const Canvas& mask) {
  // Starts inverted so the first inked pixel's box replaces it; if no pixel passes, left stays
  // above right and an all-zero box is returned.
  Box box{1e9f, 1e9f, -1e9f, -1e9f};
  for (int y = 0; y < mask.Height(); ++y) {
    for (int x = 0; x < mask.Width(); ++x) {
      // Alpha of 0.05 or less counts as empty, which keeps faint antialiasing fringes out of the
      // box.
      if (mask.Get(x, y).a > 0.05f) box = box.United({float(x), float(y), x + 1.0f, y + 1.0f});
    }
  }
  return box.left > box.right ? Box{} : box;
}

Canvas Dilated(const Canvas& mask, float width) {
  // One pixel past the rounded-up width leaves room for the soft edge; width 2 gives a reach of 3
  // and a canvas 6 pixels wider and taller.
  const int reach = static_cast<int>(std::ceil(width)) + 1;
  Canvas grown(mask.Width() + 2 * reach, mask.Height() + 2 * reach);
  for (int y = 0; y < grown.Height(); ++y) {
    for (int x = 0; x < grown.Width(); ++x) {
      float alpha = 0;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          // Weight falls from 1 to 0 across the outline's edge: with width 2, offsets at distance
          // 1 weigh 1, at 2 weigh 0.5 and at 3 weigh 0. Taking the maximum, not a sum, keeps
          // overlapping strokes from darkening.
          const float weight = Clamp01(width + 0.5f - std::sqrt(float(dx * dx + dy * dy)));
          if (weight > 0) alpha = std::max(alpha, mask.Get(x - reach + dx, y - reach + dy).a * weight);
        }
      }
      grown.Set(x, y, Color{1, 1, 1, alpha});
    }
  }
  return grown;
}

void PaintMask(Canvas& canvas, const Canvas& mask, int x, int y, const TextStyle& style, float gradient_top,
               float gradient_bottom) {
  const Canvas outline = Dilated(mask, style.outline_width);
  // Equals the reach Dilated padded with, so stamping the outline at (x - reach, y - reach) lines
  // it up with the mask.
  const int reach = (outline.Width() - mask.Width()) / 2;
  auto stamp = [&](const Canvas& alpha, int left, int top, auto colour_at_row) {
    for (int row = 0; row < alpha.Height(); ++row) {
      for (int column = 0; column < alpha.Width(); ++column) {
        canvas.Blend(left + column, top + row, colour_at_row(top + row), alpha.Get(column, row).a);
      }
    }
  };
  // Layers go back to front, shadow, then outline, then fill, each blended over the last.
  if (style.shadow.a > 0) {
    stamp(outline, x - reach + static_cast<int>(style.shadow_offset.x),
          y - reach + static_cast<int>(style.shadow_offset.y), [&](int) { return style.shadow; });
  }
  if (style.outline_width > 0) stamp(outline, x - reach, y - reach, [&](int) { return style.outline; });
  // At least one row, so a flat ink box does not divide by zero; each row's colour is taken at its
  // middle.
  const float span = std::max(gradient_bottom - gradient_top, 1.0f);
  stamp(mask, x, y, [&](int row) { return Mix(style.top, style.bottom, Clamp01((row + 0.5f - gradient_top) / span)); });
}

Box Letter(Canvas& canvas, const TextRenderer& text, std::string_view line, Vec2 anchor, Align align,
           const TextStyle& style) {
  const Canvas mask = text.Mask(line, style.face, style.size);
  const Box ink = InkBox(mask);
  float left = anchor.x - ink.left;
  // Example: anchor.x 100 and ink from 3 to 43 gives left 97 for left, 77 for centre and 57 for
  // right alignment.
  if (align == Align::kCentre) left = anchor.x - ink.Centre().x;
  if (align == Align::kRight) left = anchor.x - ink.right;
  // Rounding to whole pixels keeps the mask on the pixel grid, so its edges stay as rendered.
  const int x = static_cast<int>(std::lround(left));
  const int y = static_cast<int>(std::lround(anchor.y - ink.Centre().y));
  PaintMask(canvas, mask, x, y, style, y + ink.top, y + ink.bottom);
  return ink.Moved({float(x), float(y)});
}

}  // namespace assetgen
