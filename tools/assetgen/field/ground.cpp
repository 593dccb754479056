/*
 * Paints the two repeating ground textures of the play field, tunnel floor and paper, one cell of
 * kTileSize pixels at a time. Each colour function takes a point in cell coordinates and builds
 * the colour from noise that repeats once per tile, so tiles placed side by side meet without a
 * seam. Paper also takes a variant, which shifts its noise seed and picks a different set of
 * fibres. PaintFloor and PaintPaper sample these functions at every pixel centre through
 * PaintTile. FloorAt is also exported on its own.
 */
#include "tools/assetgen/field/ground.h"

#include <cmath>

#include "tools/assetgen/paint/noise.h"
#include "tools/assetgen/paint/palette.h"

namespace assetgen {

namespace {

constexpr int kNoisePeriod = 4;  // noise cells per tile, so the texture repeats every tile
// Six pixels, so local coordinates divided by this run from 0 to 4 across one tile, which is
// exactly one noise period.
constexpr float kNoiseCell = static_cast<float>(kTileSize) / kNoisePeriod;

// Short fibres pressed into the paper, different for each variant and kept off the tile's border.
float FibreAt(Vec2 local, int variant) {
  // The generator is re-seeded with the variant on each call, so every pixel of a variant works
  // out the same three fibres. Starts lie between 4 and 19 and lengths are at most 4.5, so the
  // farthest end reaches about 21.5, short of 24.
  Rng rng(500 + variant);
  float strength = 0;
  for (int i = 0; i < 3; ++i) {
    const Vec2 start{rng.Uniform(4, 17), rng.Uniform(4, 19)};
    // Odd-numbered fibres are turned a quarter turn, so the three do not all run the same way.
    const float angle = rng.Uniform(-0.6f, 0.6f) + (i % 2) * kPi / 2;
    const Vec2 end = start + Vec2{std::cos(angle), std::sin(angle)} * rng.Uniform(2.5f, 4.5f);
    const Vec2 along = end - start;
    // Projects the point onto the fibre segment and clamps it to the ends. Strength is 1 within
    // 0.1 pixels of the segment and fades to 0 at 1.1 pixels.
    const float t = std::clamp(Dot(local - start, along) / Dot(along, along), 0.0f, 1.0f);
    strength = std::max(strength, Clamp01(1.1f - Length(local - (start + along * t))));
  }
  return strength;
}

template <typename ColorAt>
void PaintTile(Canvas& canvas, int left, int top, ColorAt color_at) {
  for (int y = 0; y < kTileSize; ++y) {
    for (int x = 0; x < kTileSize; ++x) canvas.Set(left + x, top + y, color_at(Vec2{x + 0.5f, y + 0.5f}));
  }
}

}  // namespace

Color FloorAt(Vec2 local) {
  const float n = FractalNoise(11, local * (1 / kNoiseCell), 2, kNoisePeriod);
  // The grain comes from the pixel's whole-number cell coordinates, so it is constant across each
  // pixel and repeats with the tile.
  const float grit = LatticeValue(12, static_cast<int>(local.x), static_cast<int>(local.y));
  // Noise below 0.5 leans toward the dark tunnel tone and noise above it toward the light one. For
  // example, n = 0.2 mixes 0.42 of the way to dark.
  Color color = n < 0.5f ? Mix(palette::kTunnel.mid, palette::kTunnel.dark, (0.5f - n) * 1.4f)
                         : Mix(palette::kTunnel.mid, palette::kTunnel.light, (n - 0.5f) * 1.2f);
  // Only pixels with an extreme lattice value, above 0.96 or below 0.04, get a lighter or darker
  // speck.
  if (grit > 0.96f) color = Shade(color, 0.08f);
  if (grit < 0.04f) color = Shade(color, -0.12f);
  return color;
}

Color PaperAt(Vec2 local, int variant) {
  const float n = FractalNoise(31 + variant, local * (1 / kNoiseCell), 2, kNoisePeriod);
  const Color base = Mix(palette::kPaper.light, palette::kPaper.mid, 0.25f + n * 0.35f);
  // Fibres darken the base by at most 30 percent toward dark paper, at full fibre strength.
  return Mix(base, palette::kPaper.dark, FibreAt(local, variant) * 0.3f);
}

void PaintFloor(Canvas& canvas, int left, int top) { PaintTile(canvas, left, top, FloorAt); }

void PaintPaper(Canvas& canvas, int left, int top, int variant) {
  PaintTile(canvas, left, top, [variant](Vec2 local) { return PaperAt(local, variant); });
}

}  // namespace assetgen
