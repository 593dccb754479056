#pragma once

#include <SDL.h>

#include <optional>

#include "platform/geometry.h"
#include "platform/renderer.h"
#include "platform/sdl/render/frame_path.h"
#include "platform/sdl/render/software_triangles.h"

namespace plat::sdl {

class SdlTexture;

// The part of a texture to draw and the corners it covers before the transform.
struct Quad {
  const SdlTexture& texture;
  Rect source;
  PointF top_left;
  PointF bottom_right;
};

// The quad of the source rectangle's part inside the texture, placed with its top left corner at (x, y) and
// moved along with the part, so that every texel stays where it would have been; none when no texel is left.
std::optional<Quad> QuadInside(const SdlTexture& texture, float x, float y, const Rect& source);

// Whether the quad's pixels are exactly the whole frame's, unscaled.
bool CoversFrame(const Quad& quad, const Affine2D& transform, int frame_width, int frame_height);

// Whether the quad's corners lie near enough for the whole pixels and fixed-point edges they are cut to:
// a corner further out than a million pixels would overflow them. No picture of the programs comes near.
bool WithinReach(const Quad& quad, const Affine2D& transform);

// Where an upright quad (moved, scaled or mirrored only) lands. The quad must lie within reach.
UprightPlace PlaceUpright(const Quad& quad, const Affine2D& transform);

// A turned quad's two triangles, the texture's corners given as fractions of its size.
TurnedCorners CornersOf(const Quad& quad, const Affine2D& transform, SDL_Color color);

}  // namespace plat::sdl
