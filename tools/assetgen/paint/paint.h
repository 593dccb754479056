#pragma once

#include <functional>

#include "tools/assetgen/paint/canvas.h"
#include "tools/assetgen/paint/shape.h"

namespace assetgen {

// Three tones of one material: lit, middle and shadowed.
struct Ramp {
  Color light, mid, dark;

  // t = 0 gives the lit tone, 0.5 the middle one, 1 the shadow.
  Color At(float t) const;
};

// How a shape is painted: soft shading from the light direction, a darker rim inside the edge and a dark
// outline around it, the one look that every picture of the set shares.
struct Look {
  Ramp ramp;
  Color outline;
  float outline_width = 2;
  float shading = 1;          // strength of the lit-to-shadowed gradient across the shape's box
  float rim = 3;              // width of the shadowed band just inside the edge (0 for none)
  Vec2 light{-0.45f, -0.9f};  // where the light comes from
};

void Paint(Canvas& canvas, const Shape& shape, const Look& look);
// A flat fill with an anti-aliased edge.
void Fill(Canvas& canvas, const Shape& shape, Color color);
// A fill whose colour is given per point (textures, gradients); the edge is anti-aliased.
void FillWith(Canvas& canvas, const Shape& shape, const std::function<Color(Vec2)>& color_at);
// A band of the given width just outside the shape's edge.
void Stroke(Canvas& canvas, const Shape& shape, Color color, float width);
// A soft halo fading out over the radius around the shape (and the shape itself filled).
void Glow(Canvas& canvas, const Shape& shape, Color color, float radius);

}  // namespace assetgen
