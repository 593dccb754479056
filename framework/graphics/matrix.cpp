/*
 * Builds identity and scale-then-rotate matrices in row-major storage and extracts the 2-D affine
 * part that the renderer uses.
 */
#include "framework/graphics/matrix.h"

#include <algorithm>
#include <cmath>

namespace {

// kRC is row R, column C: index (R - 1) * 4 + (C - 1); e.g. k41 = 12 holds the x translation.
constexpr int k11 = 0, k12 = 1, k21 = 4, k22 = 5, k33 = 10, k41 = 12, k42 = 13, k44 = 15;

}  // namespace

Matrix4 Matrix4::Identity() {
  Matrix4 identity;
  identity.m[k11] = identity.m[k22] = identity.m[k33] = identity.m[k44] = 1.0f;
  return identity;
}

Matrix4 Matrix4::ScaleThenRotate(float scale, Vec2 centre, float radians) {
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  Matrix4 result = Identity();
  result.m[k11] = scale * cosine;
  result.m[k12] = scale * sine;
  result.m[k21] = -scale * sine;
  result.m[k22] = scale * cosine;
  // With scale 1, this keeps the centre fixed: x' = cx·cos − cy·sin + cx(1 − cos) + cy·sin = cx,
  // and y likewise.
  result.m[k41] = centre.x * (1.0f - cosine) + centre.y * sine;
  result.m[k42] = centre.y * (1.0f - cosine) - centre.x * sine;
  return result;
}

plat::Affine2D Matrix4::Affine() const { return {m[k11], m[k12], m[k21], m[k22], m[k41], m[k42]}; }

bool Matrix4::IsFinite() const {
  return std::all_of(m.begin(), m.end(), [](float value) { return std::isfinite(value); });
}
