/*
 * Keeps the edges and the stored size consistent whichever way the rectangle is set.
 */
#include "framework/graphics/int_rect.h"

// e.g. Set(2, 3, 4, 5) gives right 6 and bottom 8.
void IntRect::Set(int x, int y, int new_width, int new_height) {
  left = x;
  top = y;
  right = x + new_width;
  bottom = y + new_height;
  width = new_width;
  height = new_height;
}

void IntRect::Assign(const IntRect& other) {
  left = other.left;
  top = other.top;
  right = other.right;
  bottom = other.bottom;
  width = right - left;
  height = bottom - top;
}
