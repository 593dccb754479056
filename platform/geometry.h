#pragma once

#include <cstdint>

namespace plat {

// A 2-D affine map in the row-vector convention: (x, y) -> (x*m11 + y*m21 + dx, x*m12 + y*m22 + dy).
struct Affine2D {
  float m11 = 1, m12 = 0;
  float m21 = 0, m22 = 1;
  float dx = 0, dy = 0;

  static Affine2D Identity() { return {}; }
  bool IsIdentity() const { return m11 == 1 && m12 == 0 && m21 == 0 && m22 == 1 && dx == 0 && dy == 0; }
};

struct PointF {
  float x = 0, y = 0;
};

inline PointF Apply(const Affine2D& m, PointF p) {
  return {p.x * m.m11 + p.y * m.m21 + m.dx, p.x * m.m12 + p.y * m.m22 + m.dy};
}

// A rectangle with exclusive right and bottom edges.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

}  // namespace plat
