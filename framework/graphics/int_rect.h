#pragma once

#include <utility>

#include "platform/geometry.h"

// An integer rectangle with exclusive right and bottom edges. Width and height are stored beside the edges
// and every operation sets them together.
struct IntRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width = 0;
  int height = 0;

  void Set(int x, int y, int new_width, int new_height);
  // Copies the edges and derives width and height from them, whatever the other's size fields say.
  void Assign(const IntRect& other);
  std::pair<int, int> GetSize() const { return {width, height}; }
  // Whether the point lies inside: left <= x < right and top <= y < bottom.
  bool Contains(int x, int y) const { return left <= x && x < right && top <= y && y < bottom; }
  plat::Rect ToRect() const { return {left, top, right, bottom}; }
};
