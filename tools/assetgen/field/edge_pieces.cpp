#include "tools/assetgen/field/edge_pieces.h"

#include <cmath>
#include <optional>

#include "tools/assetgen/field/ground.h"
#include "tools/assetgen/paint/noise.h"
#include "tools/assetgen/paint/palette.h"

namespace assetgen {

namespace {

constexpr float kBite = 1.5f;   // how far the floor reaches into the paper where pieces meet
constexpr float kInk = 1.3f;    // width of the outline along the bitten border
constexpr float kRounding = 3;  // radius of the rounded outer corners

enum class Band { kLit, kShade, kFace };

struct Feature {
  float distance;  // from the bitten border into the paper (negative: floor)
  Band band;
};

Band BandOf(EdgeSide side) {
  switch (side) {
    case kNorth:
    case kWest:
      return Band::kLit;
    case kEast:
      return Band::kShade;
    case kSouth:
      return Band::kFace;
  }
  return Band::kLit;
}

// How far the floor bites into the paper along a side: kBite at both ends of the side, ragged between.
float BiteAlong(EdgeSide side, int variant, float t) {
  const float n = ValueNoise(900 + side * 17 + variant * 131, {t / 4.5f, 0.5f});
  return kBite + std::sin(kPi * t / kTileSize) * 2.6f * (n - 0.35f);
}

Feature SideFeature(EdgeSide side, int variant, Vec2 p) {
  const float size = kTileSize;
  switch (side) {
    case kNorth:
      return {p.y - BiteAlong(side, variant, p.x), BandOf(side)};
    case kSouth:
      return {size - p.y - BiteAlong(side, variant, p.x), BandOf(side)};
    case kWest:
      return {p.x - BiteAlong(side, variant, p.y), BandOf(side)};
    case kEast:
      return {size - p.x - BiteAlong(side, variant, p.y), BandOf(side)};
  }
  return {1e9f, Band::kLit};
}

// Near the cell's top or bottom edge the corner continues the vertical neighbour's east or west band;
// near its left or right edge the horizontal neighbour's north or south band.
// The scoop grows toward the diagonal with the variant, keeping kBite where it meets the neighbours' rims.
Feature CornerFeature(Corner corner, int variant, Vec2 p) {
  const bool east = corner == Corner::kNorthEast || corner == Corner::kSouthEast;
  const bool north = corner == Corner::kNorthEast || corner == Corner::kNorthWest;
  const Vec2 point{east ? float(kTileSize) : 0.0f, north ? 0.0f : float(kTileSize)};
  const Vec2 d = p - point;
  const Band band = std::abs(d.x) > std::abs(d.y) ? BandOf(east ? kEast : kWest) : BandOf(north ? kNorth : kSouth);
  const float diagonal = std::sin(2 * std::atan2(std::abs(d.y), std::abs(d.x)));
  return {Length(d) - kBite - 0.45f * variant * diagonal * diagonal, band};
}

// Joins two features, rounding the paper's corner where both are near.
Feature Nearer(Feature a, Feature b) {
  const float h = Clamp01(0.5f + 0.5f * (b.distance - a.distance) / kRounding);
  const float joined = b.distance + (a.distance - b.distance) * h - kRounding * h * (1 - h);
  return {joined, a.distance < b.distance ? a.band : b.band};
}

// The band's colour and opacity at a distance from the bitten border.
Color BandColor(Band band, float u) {
  switch (band) {
    case Band::kLit:
      return palette::kHighlight.WithAlpha(0.85f * (1 - SmoothStep(2.8f, 4.3f, u)));
    case Band::kShade:
      return palette::kPaper.dark.WithAlpha(0.8f * (1 - SmoothStep(2.6f, 4.2f, u)));
    case Band::kFace: {
      const Color face = Mix(Shade(palette::kPaper.dark, -0.25f), palette::kPaper.dark, SmoothStep(kInk, 5, u));
      const Color lip = Shade(palette::kPaper.dark, -0.1f);
      return u < 5.2f ? face : lip.WithAlpha(0.7f * (1 - SmoothStep(5.6f, 6.6f, u)));
    }
  }
  return {};
}

Canvas RimPiece(int open_sides, std::optional<Corner> corner, int variant) {
  Canvas piece(kTileSize, kTileSize);
  for (int y = 0; y < kTileSize; ++y) {
    for (int x = 0; x < kTileSize; ++x) {
      const Vec2 p{x + 0.5f, y + 0.5f};
      std::optional<Feature> nearest;
      for (EdgeSide side : {kNorth, kSouth, kWest, kEast}) {
        if ((open_sides & side) == 0) continue;
        const Feature feature = SideFeature(side, variant, p);
        nearest = nearest ? Nearer(*nearest, feature) : feature;
      }
      if (corner) {
        const Feature feature = CornerFeature(*corner, variant, p);
        if (!nearest || feature.distance < nearest->distance) nearest = feature;
      }
      if (!nearest) continue;
      const float u = nearest->distance;
      piece.Blend(x, y, BandColor(nearest->band, u));
      piece.Blend(x, y, palette::kInk, Clamp01(0.5f - (u - kInk)));
      piece.Blend(x, y, FloorAt(p), Clamp01(0.5f - u));
    }
  }
  return piece;
}

}  // namespace

Canvas EdgePiece(int open_sides, int variant) { return RimPiece(open_sides, std::nullopt, variant); }

Canvas CornerPiece(Corner corner, int variant) { return RimPiece(0, corner, variant); }

}  // namespace assetgen
