#pragma once

#include <algorithm>
#include <cstdint>

namespace assetgen {

// A straight (not premultiplied) colour, each channel 0 to 1.
struct Color {
  float r = 0, g = 0, b = 0, a = 0;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

inline float Lerp(float from, float to, float t) { return from + (to - from) * t; }

inline Color Mix(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// Moves the colour toward white (amount > 0) or black (amount < 0), keeping its alpha.
inline Color Shade(Color color, float amount) {
  const Color target = amount > 0 ? Color{1, 1, 1, color.a} : Color{0, 0, 0, color.a};
  return Mix(color, target, amount > 0 ? amount : -amount);
}

// Hermite step between two edges, as shaders use it for soft transitions.
inline float SmoothStep(float edge0, float edge1, float x) {
  const float t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

}  // namespace assetgen
