/*
 * Finds where a scaled, rotated sprite quad is drawn: its unscaled top left corner, rounded up,
 * and a scale-then-rotate matrix, or nothing for a scale of 0 or a non-finite placement.
 */
#include "framework/graphics/sprite_transform.h"

#include <cmath>

std::optional<TransformedPlacement> PlaceTransformed(Vec3 position, const IntRect& source, Vec3 pivot_offset,
                                                     float radians, Vec3 centre_offset, float scale) {
  if (scale == 0.0f) return std::nullopt;
  const float half_width = source.width * 0.5f;
  const float half_height = source.height * 0.5f;
  const Vec2 rotation_centre{position.x + pivot_offset.x, position.y + pivot_offset.y};
  // The quad is placed so that scaling about the origin brings its centre where it belongs.
  const float inverse_scale = 1.0f / scale;
  // Example: x 100, width 64, centre offset 0, scale 2 gives (100 - 64) / 2 = 18; scaling 18..82
  // by 2 gives 36..164, centred on 100.
  const float x = (position.x - (half_width * scale + centre_offset.x * scale)) * inverse_scale;
  const float y = (position.y - (half_height * scale + centre_offset.y * scale)) * inverse_scale;

  TransformedPlacement placement{{std::ceil(x), std::ceil(y)},
                                 Matrix4::ScaleThenRotate(scale, rotation_centre, radians)};
  if (!std::isfinite(placement.position.x) || !std::isfinite(placement.position.y) || !placement.transform.IsFinite()) {
    return std::nullopt;
  }
  return placement;
}
