/*
 * Small 2D vector maths and axis-aligned boxes on which shapes, painting and lettering build; all
 * values are floats in canvas pixels, with y growing downward. Boxes are plain values whose
 * methods return new boxes rather than change themselves.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace assetgen {

struct Vec2 {
  float x = 0, y = 0;

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
};

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Positive when b lies clockwise of a on screen, because y points down; zero for parallel vectors.
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
// A zero vector has no direction, so it comes back as the zero vector instead of dividing by zero.
inline Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > 0 ? v * (1 / length) : Vec2{};
}

constexpr float kPi = 3.14159265358979f;
inline float Radians(float degrees) { return degrees * kPi / 180; }

// Turns the point by the angle (radians, clockwise on screen, where y grows downward) about a centre.
inline Vec2 Rotate(Vec2 point, float angle, Vec2 centre = {}) {
  // With angle kPi / 2 about the origin, (1, 0) goes to (0, 1), one step down on screen.
  const float c = std::cos(angle), s = std::sin(angle);
  const Vec2 d = point - centre;
  return centre + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
}

// An axis-aligned box in canvas coordinates; right and bottom are exclusive.
struct Box {
  float left = 0, top = 0, right = 0, bottom = 0;

  // Example: centre (10, 20) with halves 4 and 2 gives left 6, top 18, right 14, bottom 22.
  static Box Around(Vec2 centre, float half_width, float half_height) {
    return {centre.x - half_width, centre.y - half_height, centre.x + half_width, centre.y + half_height};
  }
  static Box At(float x, float y, float width, float height) { return {x, y, x + width, y + height}; }

  float Width() const { return right - left; }
  float Height() const { return bottom - top; }
  Vec2 Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  Box Grown(float by) const { return {left - by, top - by, right + by, bottom + by}; }
  Box Moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
  // Takes the outer edges of both, so a box started with left and top of 1e9 and right and bottom
  // of -1e9 becomes the other box on the first union.
  Box United(const Box& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  // Disjoint boxes give right below left or bottom above top, so Width or Height turns negative.
  Box Intersected(const Box& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
};

}  // namespace assetgen
