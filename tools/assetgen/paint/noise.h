#pragma once

#include <cstdint>

#include "tools/assetgen/paint/geometry.h"

namespace assetgen {

// A small seeded generator (SplitMix64): the same seed always gives the same pictures and sounds.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}

  uint64_t Next();
  // Uniform in [low, high).
  float Uniform(float low, float high);
  // Uniform in [0, count).
  int Below(int count);

 private:
  uint64_t state_;
};

// A pseudo-random value in [0, 1) for a lattice point.
float LatticeValue(uint32_t seed, int x, int y);

// Smooth value noise in [0, 1) with features about one unit apart. With a period, the noise repeats every
// period units on both axes, so a tile filled with it joins its copies seamlessly.
float ValueNoise(uint32_t seed, Vec2 point, int period = 0);

// Several octaves of value noise, each twice as fine and half as strong; result in [0, 1).
float FractalNoise(uint32_t seed, Vec2 point, int octaves, int period = 0);

}  // namespace assetgen
