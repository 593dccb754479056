#pragma once

#include <optional>

#include "framework/graphics/int_rect.h"
#include "framework/graphics/matrix.h"
#include "framework/vector.h"

// Where a scaled and rotated sprite is drawn: the quad's unscaled top left corner (rounded up) and the
// transform that scales it about the origin and turns it about the rotation centre.
struct TransformedPlacement {
  Vec2 position;
  Matrix4 transform;
};

// The placement of a sprite at `position` showing `source`, turned by `radians` about position + pivot
// offset and scaled by `scale` with its centre at position - centre offset * scale. Nothing when the scale is
// 0 or the result is not finite, since such a quad has no place on screen.
std::optional<TransformedPlacement> PlaceTransformed(Vec3 position, const IntRect& source, Vec3 pivot_offset,
                                                     float radians, Vec3 centre_offset, float scale);
