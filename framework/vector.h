#pragma once

// Plain float vectors for positions, offsets and directions in screen pixels.
struct Vec2 {
  float x = 0;
  float y = 0;
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
};
