/*
 * Turns a texture part and an affine transform into what the frame paths draw. QuadInside clips
 * the source rectangle to the texture and places the part's corners. CoversFrame and WithinReach
 * test the quad. Its transformed corners then give either an upright place with mirroring flags,
 * which PlaceUpright computes for a quad within reach, or six vertices for a turned quad.
 */
#include "platform/sdl/render/quad_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/render/sdl_texture.h"

namespace plat::sdl {
namespace {

SDL_FPoint ToSdl(PointF point) { return {point.x, point.y}; }

}  // namespace

std::optional<Quad> QuadInside(const SdlTexture& texture, float x, float y, const Rect& source) {
  const Rect part{std::max(source.left, 0), std::max(source.top, 0), std::min(source.right, texture.Width()),
                  std::min(source.bottom, texture.Height())};
  if (part.Width() <= 0 || part.Height() <= 0) return std::nullopt;
  // The corner moves by what the clip cut off: source.left -3 with x 10 gives part.left 0 and
  // top_left.x 13.
  const PointF top_left{x + static_cast<float>(part.left - source.left), y + static_cast<float>(part.top - source.top)};
  return Quad{texture,
              part,
              top_left,
              {top_left.x + static_cast<float>(part.Width()), top_left.y + static_cast<float>(part.Height())}};
}

bool CoversFrame(const Quad& quad, const Affine2D& transform, int frame_width, int frame_height) {
  const PointF at = Apply(transform, quad.top_left);
  // Only a pure translation that puts the corner at the origin counts, and only when the part is
  // exactly the frame's size.
  return transform.m11 == 1 && transform.m12 == 0 && transform.m21 == 0 && transform.m22 == 1 && at.x == 0 &&
         at.y == 0 && quad.source.Width() == frame_width && quad.source.Height() == frame_height;
}

bool WithinReach(const Quad& quad, const Affine2D& transform) {
  constexpr float kFarthest = 1 << 20;
  const PointF& a = quad.top_left;
  const PointF& b = quad.bottom_right;
  for (const PointF corner : {a, b, PointF{a.x, b.y}, PointF{b.x, a.y}}) {
    const PointF at = Apply(transform, corner);
    // Written as a negation, so that a NaN corner also counts as out of reach.
    if (!(std::abs(at.x) <= kFarthest && std::abs(at.y) <= kFarthest)) return false;
  }
  return true;
}

UprightPlace PlaceUpright(const Quad& quad, const Affine2D& transform) {
  const PointF a = Apply(transform, quad.top_left);
  const PointF b = Apply(transform, quad.bottom_right);
  // The smaller corner gives the left and top whichever way the quad is mirrored. A negative
  // diagonal entry marks a mirror, and the casts cut towards zero.
  return {{static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y)),
           static_cast<int>(std::abs(b.x - a.x)), static_cast<int>(std::abs(b.y - a.y))},
          transform.m11 < 0,
          transform.m22 < 0};
}

// Two triangles that share no vertex: SDL's software renderer takes two that share an edge and cover an
// upright rectangle for a plain copy, which loses a quarter turn.
TurnedCorners CornersOf(const Quad& quad, const Affine2D& transform, SDL_Color color) {
  const auto width = static_cast<float>(quad.texture.Width());
  const auto height = static_cast<float>(quad.texture.Height());
  // Texture coordinates as fractions of the whole texture's size: a left edge of 16 in a width of
  // 64 gives 0.25.
  const SDL_FPoint uv0{static_cast<float>(quad.source.left) / width, static_cast<float>(quad.source.top) / height};
  const SDL_FPoint uv1{static_cast<float>(quad.source.right) / width, static_cast<float>(quad.source.bottom) / height};
  const PointF& a = quad.top_left;
  const PointF& b = quad.bottom_right;
  const SDL_Vertex top_left{ToSdl(Apply(transform, a)), color, uv0};
  const SDL_Vertex top_right{ToSdl(Apply(transform, {b.x, a.y})), color, {uv1.x, uv0.y}};
  const SDL_Vertex bottom_left{ToSdl(Apply(transform, {a.x, b.y})), color, {uv0.x, uv1.y}};
  const SDL_Vertex bottom_right{ToSdl(Apply(transform, b)), color, uv1};
  // The first triangle is top-left, top-right, bottom-left; the second is top-right, bottom-right,
  // bottom-left.
  return {top_left, top_right, bottom_left, top_right, bottom_right, bottom_left};
}

}  // namespace plat::sdl
