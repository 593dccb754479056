#pragma once

#include <functional>
#include <vector>

#include "tools/assetgen/paint/geometry.h"

namespace assetgen {

// A filled region given by its signed distance (negative inside, in pixels) and a box that holds it.
class Shape {
 public:
  using Distance = std::function<float(Vec2)>;

  Shape(Distance distance, Box bounds) : distance_(std::move(distance)), bounds_(bounds) {}

  float operator()(Vec2 point) const { return distance_(point); }
  const Box& Bounds() const { return bounds_; }

  Shape Union(const Shape& other) const;
  // A union whose seam is rounded over the given width, for organic blobs.
  Shape SmoothUnion(const Shape& other, float width) const;
  Shape Subtract(const Shape& other) const;
  Shape Intersect(const Shape& other) const;
  // The region grown (or shrunk, for a negative amount) by the amount, corners rounded.
  Shape Grown(float amount) const;
  Shape Moved(Vec2 offset) const;
  // Turned clockwise by the angle (radians) about the centre.
  Shape Rotated(float angle, Vec2 centre) const;
  // Enlarged (or reduced) by the factor about the point.
  Shape Scaled(float factor, Vec2 about) const;
  // Mirrored about the vertical line x = axis.
  Shape Mirrored(float axis) const;

 private:
  Distance distance_;
  Box bounds_;
};

Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, float radius_x, float radius_y);
Shape RoundedBox(const Box& box, float radius);
// A stroke from a to b whose radius changes evenly from one end to the other.
Shape Capsule(Vec2 a, Vec2 b, float radius_a, float radius_b);
inline Shape Capsule(Vec2 a, Vec2 b, float radius) { return Capsule(a, b, radius, radius); }
Shape Polygon(std::vector<Vec2> points);
Shape Ring(Vec2 centre, float radius, float thickness);
// A star with the given number of points between the outer and inner radius, first point straight up.
Shape Star(Vec2 centre, int points, float outer_radius, float inner_radius, float turn = 0);

}  // namespace assetgen
