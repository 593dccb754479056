#pragma once

#include <array>

#include "framework/vector.h"
#include "platform/geometry.h"

// A 4x4 float matrix in the row-vector convention (a point is a row multiplied from the left), stored row by
// row. Sprites keep one as their transform; drawing uses its 2-D affine part.
struct Matrix4 {
  std::array<float, 16> m{};

  static Matrix4 Identity();
  // Scales by `scale` about the origin, then turns by `radians` about `centre` (clockwise on screen, where y
  // points down).
  static Matrix4 ScaleThenRotate(float scale, Vec2 centre, float radians);

  plat::Affine2D Affine() const;
  bool IsFinite() const;
};
