/*
 * Turns signed-distance shapes into antialiased pixels. Each drawing function visits the pixels of
 * the shape's bounds, grown by whatever reaches past the edge, samples the distance at each
 * pixel's centre, turns it into coverage and blends a colour with it. Paint adds ramp shading, a
 * rim and an outline.
 */
#include "tools/assetgen/paint/paint.h"

#include <cmath>

namespace assetgen {

namespace {

// Calls visit(x, y, centre of the pixel) for every pixel of the canvas that the box touches.
template <typename Visit>
void ForPixels(const Canvas& canvas, const Box& box, Visit visit) {
  // Floor and ceiling take in pixels only partly inside the box; clipping to the canvas keeps
  // every visit in range.
  const int left = std::max(0, static_cast<int>(std::floor(box.left)));
  const int top = std::max(0, static_cast<int>(std::floor(box.top)));
  const int right = std::min(canvas.Width(), static_cast<int>(std::ceil(box.right)));
  const int bottom = std::min(canvas.Height(), static_cast<int>(std::ceil(box.bottom)));
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) visit(x, y, Vec2{x + 0.5f, y + 0.5f});
  }
}

// Coverage runs from 1 to 0 across one pixel centred on the edge: distance -0.5 gives 1, 0 gives
// 0.5 and 0.5 gives 0.
float Coverage(float distance) { return Clamp01(0.5f - distance); }

}  // namespace

Color Ramp::At(float t) const {
  t = Clamp01(t);
  // t of 0.25 gives the halfway mix of light and mid; 0.75 the halfway mix of mid and dark.
  return t < 0.5f ? Mix(light, mid, t * 2) : Mix(mid, dark, t * 2 - 1);
}

void Paint(Canvas& canvas, const Shape& shape, const Look& look) {
  const Box& box = shape.Bounds();
  const Vec2 centre = box.Centre();
  // At least one pixel, so thin shapes do not divide by zero.
  const float half_width = std::max(box.Width() / 2, 1.0f), half_height = std::max(box.Height() / 2, 1.0f);
  const Vec2 light = Normalized(look.light);
  ForPixels(canvas, box.Grown(look.outline_width + 1), [&](int x, int y, Vec2 p) {
    const float distance = shape(p);
    // total covers the shape plus its outline, inner only the shape: a pixel 1 unit outside with
    // outline width 2 has total 1 and inner 0, so it takes the outline colour, while deep inside
    // both are 1 and the fill shows.
    const float total = Coverage(distance - look.outline_width);
    if (total <= 0) return;
    const float inner = Coverage(distance);
    const Vec2 u{(p.x - centre.x) / half_width, (p.y - centre.y) / half_height};
    // u runs from -1 to 1 across the box; points toward the light have a positive dot product and
    // a tone below 0.5, so that side leans to the light tone, and Ramp::At clamps tones outside 0
    // to 1.
    float tone = 0.5f - 0.5f * Dot(u, light) * look.shading;
    // Inside, -distance is the depth: at the edge the rim adds 0.35 toward shadow, fading to
    // nothing at rim pixels deep.
    if (look.rim > 0) tone += 0.35f * (1 - SmoothStep(0, look.rim, -distance));
    const Color fill = look.ramp.At(tone);
    const Color color = total > 0 ? Mix(look.outline, fill, inner / total) : fill;
    canvas.Blend(x, y, color, total);
  });
}

void Fill(Canvas& canvas, const Shape& shape, Color color) {
  ForPixels(canvas, shape.Bounds().Grown(1),
            [&](int x, int y, Vec2 p) { canvas.Blend(x, y, color, Coverage(shape(p))); });
}

void FillWith(Canvas& canvas, const Shape& shape, const std::function<Color(Vec2)>& color_at) {
  ForPixels(canvas, shape.Bounds().Grown(1), [&](int x, int y, Vec2 p) {
    const float coverage = Coverage(shape(p));
    if (coverage > 0) canvas.Blend(x, y, color_at(p), coverage);
  });
}

void Stroke(Canvas& canvas, const Shape& shape, Color color, float width) {
  ForPixels(canvas, shape.Bounds().Grown(width + 1), [&](int x, int y, Vec2 p) {
    const float distance = shape(p);
    // The second term removes the shape's own coverage, leaving the band: at distance 1 with width
    // 2 both terms are 1, inside the shape the second is 0.
    canvas.Blend(x, y, color, std::min(Coverage(distance - width), 1 - Coverage(distance)));
  });
}

void Glow(Canvas& canvas, const Shape& shape, Color color, float radius) {
  // Twice the radius: the distance of some shapes (ellipses) is only estimated away from their edge.
  ForPixels(canvas, shape.Bounds().Grown(2 * radius + 1), [&](int x, int y, Vec2 p) {
    const float distance = shape(p);
    // Squared so the halo fades softly: halfway out the alpha is 0.25.
    const float falloff = distance <= 0 ? 1 : 1 - Clamp01(distance / radius);
    canvas.Blend(x, y, color, falloff * falloff);
  });
}

}  // namespace assetgen
