/*
 * Builds and combines signed-distance shapes. Each Shape holds a distance function and a box;
 * combinators capture copies of their operands in a new function and work out a new box, so a tree
 * of shapes is evaluated per point when painted. Distances are negative inside and measured in
 * pixels, and boxes must hold the region, since painting visits only the box plus a margin.
 */
#include "tools/assetgen/paint/shape.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Shape Shape::Union(const Shape& other) const {
  // The nearer of the two distances, so a point is inside when it is inside either.
  return Shape([a = *this, b = other](Vec2 p) { return std::min(a(p), b(p)); }, bounds_.United(other.bounds_));
}

Shape Shape::SmoothUnion(const Shape& other, float width) const {
  return Shape(
      [a = *this, b = other, width](Vec2 p) {
        const float da = a(p), db = b(p);
        // h weighs the two distances by how close they are; where they differ by more than width
        // it is 0 or 1 and the plain minimum comes back. At the seam the last term pulls the
        // distance down by up to width / 4, filling the crease, so the box grows by width.
        const float h = std::clamp(0.5f + 0.5f * (db - da) / width, 0.0f, 1.0f);
        return db + (da - db) * h - width * h * (1 - h);
      },
      bounds_.United(other.bounds_).Grown(width));
}

Shape Shape::Subtract(const Shape& other) const {
  // Inside a and outside b; the result can only be smaller than a, so a's box suffices.
  return Shape([a = *this, b = other](Vec2 p) { return std::max(a(p), -b(p)); }, bounds_);
}

Shape Shape::Intersect(const Shape& other) const {
  // Disjoint operands give an inverted box, which leaves no pixels to visit.
  return Shape([a = *this, b = other](Vec2 p) { return std::max(a(p), b(p)); }, bounds_.Intersected(other.bounds_));
}

Shape Shape::Grown(float amount) const {
  // Shrinking keeps the original box, which still holds the smaller region.
  return Shape([a = *this, amount](Vec2 p) { return a(p) - amount; }, bounds_.Grown(std::max(amount, 0.0f)));
}

Shape Shape::Moved(Vec2 offset) const {
  // Evaluating at p - offset moves the shape by +offset.
  return Shape([a = *this, offset](Vec2 p) { return a(p - offset); }, bounds_.Moved(offset));
}

Shape Shape::Rotated(float angle, Vec2 centre) const {
  // The box around the four turned corners holds the turned box and so the shape; a quarter turn
  // of a 10 by 4 box gives 4 by 10.
  Box turned{1e9f, 1e9f, -1e9f, -1e9f};
  for (Vec2 corner : {Vec2{bounds_.left, bounds_.top}, Vec2{bounds_.right, bounds_.top},
                      Vec2{bounds_.left, bounds_.bottom}, Vec2{bounds_.right, bounds_.bottom}}) {
    const Vec2 q = Rotate(corner, angle, centre);
    turned = turned.United({q.x, q.y, q.x, q.y});
  }
  // Turning the point back by -angle finds where it was before the shape turned.
  return Shape([a = *this, angle, centre](Vec2 p) { return a(Rotate(p, -angle, centre)); }, turned);
}

Shape Shape::Scaled(float factor, Vec2 about) const {
  const Box scaled{about.x + (bounds_.left - about.x) * factor, about.y + (bounds_.top - about.y) * factor,
                   about.x + (bounds_.right - about.x) * factor, about.y + (bounds_.bottom - about.y) * factor};
  // The point is mapped back by 1 / factor and the distance multiplied by factor to stay in
  // pixels: with factor 2, a point 10 pixels from about is read 5 pixels out, and a distance of 1
  // there becomes 2.
  return Shape([a = *this, factor, about](Vec2 p) { return a(about + (p - about) * (1 / factor)) * factor; }, scaled);
}

Shape Shape::Mirrored(float axis) const {
  return Shape(
      [a = *this, axis](Vec2 p) {
        // Reflects the point across x = axis; the old right edge becomes the new left.
        return a({2 * axis - p.x, p.y});
      },
      {2 * axis - bounds_.right, bounds_.top, 2 * axis - bounds_.left, bounds_.bottom});
}

Shape Circle(Vec2 centre, float radius) {
  return Shape([centre, radius](Vec2 p) { return Length(p - centre) - radius; }, Box::Around(centre, radius, radius));
}

Shape Ellipse(Vec2 centre, float radius_x, float radius_y) {
  return Shape(
      [centre, radius_x, radius_y](Vec2 p) {
        const Vec2 d = p - centre;
        const float k0 = Length({d.x / radius_x, d.y / radius_y});
        const float k1 = Length({d.x / (radius_x * radius_x), d.y / (radius_y * radius_y)});
        // At the centre both lengths are zero and the smaller radius is the exact depth; elsewhere
        // k0 (k0 - 1) / k1 estimates the distance, closest near the edge.
        if (k1 <= 0) return -std::min(radius_x, radius_y);
        return k0 * (k0 - 1) / k1;
      },
      Box::Around(centre, radius_x, radius_y));
}

Shape RoundedBox(const Box& box, float radius) {
  return Shape(
      [centre = box.Centre(), half = Vec2{box.Width() / 2, box.Height() / 2}, radius](Vec2 p) {
        // q folds the point into one quadrant, measured from a corner of the box shrunk by radius;
        // Length(outside) gives the rounded distance outside and the min term the negative depth
        // inside.
        const Vec2 q{std::abs(p.x - centre.x) - half.x + radius, std::abs(p.y - centre.y) - half.y + radius};
        const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
      },
      box);
}

Shape Capsule(Vec2 a, Vec2 b, float radius_a, float radius_b) {
  const float reach = std::max(radius_a, radius_b);
  const Box bounds{std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach, std::max(a.x, b.x) + reach,
                   std::max(a.y, b.y) + reach};
  return Shape(
      [a, b, radius_a, radius_b](Vec2 p) {
        const Vec2 ab = b - a;
        const float length_squared = Dot(ab, ab);
        // t is the nearest point's place along the segment, clamped to its ends; a zero-length
        // segment acts as a circle at a. The radius follows t, so halfway between radii 2 and 6 it
        // is 4.
        const float t = length_squared > 0 ? std::clamp(Dot(p - a, ab) / length_squared, 0.0f, 1.0f) : 0.0f;
        return Length(p - (a + ab * t)) - (radius_a + (radius_b - radius_a) * t);
      },
      bounds);
}

Shape Polygon(std::vector<Vec2> points) {
  Box bounds{1e9f, 1e9f, -1e9f, -1e9f};
  for (Vec2 q : points) bounds = bounds.United({q.x, q.y, q.x, q.y});
  return Shape(
      [points = std::move(points)](Vec2 p) {
        // Squared distances to the nearest edge are compared and rooted once at the end; each edge
        // runs from points[i] back to points[j], which starts at the last corner so the outline
        // closes.
        float nearest = Dot(p - points[0], p - points[0]);
        bool inside = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
          const Vec2 edge = points[j] - points[i];
          const Vec2 w = p - points[i];
          const float t = std::clamp(Dot(w, edge) / Dot(edge, edge), 0.0f, 1.0f);
          const Vec2 off = w - edge * t;
          nearest = std::min(nearest, Dot(off, off));
          const bool up = p.y >= points[i].y, below_next = p.y < points[j].y;
          const float side = Cross(edge, w);
          // An edge crossing the point's row on one side flips inside, an even-odd count of
          // crossings.
          if ((up && below_next && side > 0) || (!up && !below_next && side <= 0)) inside = !inside;
        }
        return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
      },
      bounds);
}

Shape Ring(Vec2 centre, float radius, float thickness) {
  const float reach = radius + thickness / 2;
  // Distance to the circle of the given radius minus half the thickness, so the band straddles
  // that circle.
  return Shape([centre, radius, half = thickness / 2](Vec2 p) { return std::abs(Length(p - centre) - radius) - half; },
               Box::Around(centre, reach, reach));
}

Shape Star(Vec2 centre, int points, float outer_radius, float inner_radius, float turn) {
  std::vector<Vec2> corners;
  for (int i = 0; i < points * 2; ++i) {
    // Corners alternate outer and inner, kPi / points apart: five points make ten corners 36
    // degrees apart, and angle 0 lies straight up because y grows downward and the y term is -cos.
    const float angle = turn + kPi * i / points;
    const float radius = i % 2 == 0 ? outer_radius : inner_radius;
    corners.push_back(centre + Vec2{std::sin(angle) * radius, -std::cos(angle) * radius});
  }
  return Polygon(std::move(corners));
}

}  // namespace assetgen
