/*
 * Deterministic randomness for generated assets: a seeded sequence generator and lattice noise
 * that depends only on its seed and coordinates, so the same inputs give the same output every
 * run. ValueNoise blends hashed lattice values smoothly between grid points, and FractalNoise sums
 * it over finer octaves.
 */
#include "tools/assetgen/paint/noise.h"

#include <cmath>

namespace assetgen {

namespace {

uint32_t Mix32(uint32_t value) {
  value ^= value >> 16;
  value *= 0x7FEB352Du;
  value ^= value >> 15;
  value *= 0x846CA68Bu;
  value ^= value >> 16;
  return value;
}

int Wrap(int value, int period) {
  // A period of zero or less means no wrapping; negative remainders are shifted up, so Wrap(-1, 4)
  // is 3 and the tile joins across zero.
  if (period <= 0) return value;
  const int wrapped = value % period;
  return wrapped < 0 ? wrapped + period : wrapped;
}

float Fade(float t) { return t * t * (3 - 2 * t); }

}  // namespace

uint64_t Rng::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

float Rng::Uniform(float low, float high) {
  // The top 24 bits, which a float holds exactly, over 2^24 give a fraction in [0, 1).
  return low + (high - low) * static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24);
}

int Rng::Below(int count) { return static_cast<int>(Next() % static_cast<uint64_t>(count)); }

float LatticeValue(uint32_t seed, int x, int y) {
  const uint32_t h = Mix32(seed * 0x9E3779B9u ^ Mix32(static_cast<uint32_t>(x) * 0x85EBCA6Bu ^
                                                      Mix32(static_cast<uint32_t>(y) * 0xC2B2AE35u)));
  // As in Uniform, the top 24 bits scaled into [0, 1).
  return static_cast<float>(h >> 8) / static_cast<float>(1 << 24);
}

float ValueNoise(uint32_t seed, Vec2 point, int period) {
  const int x0 = static_cast<int>(std::floor(point.x)), y0 = static_cast<int>(std::floor(point.y));
  // Fade flattens the weights near each lattice point, so the noise shows no creases along lattice
  // lines.
  const float tx = Fade(point.x - x0), ty = Fade(point.y - y0);
  auto at = [&](int x, int y) { return LatticeValue(seed, Wrap(x, period), Wrap(y, period)); };
  const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
  const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
  return top + (bottom - top) * ty;
}

float FractalNoise(uint32_t seed, Vec2 point, int octaves, int period) {
  float sum = 0, weight = 0, strength = 1, scale = 1;
  for (int octave = 0; octave < octaves; ++octave) {
    // The period scales with the point, so every octave repeats over the same distance in the
    // caller's units; offset seeds keep octaves from sharing lattice values.
    sum += ValueNoise(seed + octave * 101u, point * scale, period * static_cast<int>(scale)) * strength;
    weight += strength;
    strength *= 0.5f;
    scale *= 2;
  }
  // Dividing by the total strength keeps the result in [0, 1); three octaves weigh 1 + 0.5 + 0.25
  // = 1.75.
  return sum / weight;
}

}  // namespace assetgen
